#pragma once
// The planner window: the player's rune counts, the filters, the words they
// give with their status, and the details of the selected word. A Unicode
// window (the wide API throughout); every change of a count or a filter
// refreshes the results at once, and the selection stays when its word is
// still listed.

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "planwin/FlowItem.h"
#include "plannerview/PlannerModel.h"
#include "plannerview/WordItemList.h"

class PlannerWindow {
public:
    explicit PlannerWindow(PlannerModel& model) : m_model(model) {}
    ~PlannerWindow();
    PlannerWindow(const PlannerWindow&) = delete;
    PlannerWindow& operator=(const PlannerWindow&) = delete;

    // Creates the window and its controls; null when Windows refuses.
    HWND Create(int showCommand);
    HWND Handle() const { return m_hwnd; }
    // Whether `msg` was a keyboard message for the window's controls (Tab,
    // mnemonics, Enter, Escape), already handled.
    bool PreTranslate(MSG* msg);

    // Opens on `work` (screen pixels) as on a monitor's work area; for
    // tests of other screens.
    void UseWorkArea(const RECT& work);
    // The scale the window now uses, in dots per inch.
    int Dpi() const { return m_dpi; }
    // The word of the selected row, or -1.
    int SelectedEntry() const;

    // What the program's argument or a dropped path names: a saves folder
    // or save files are read, anything else is opened as a hoard file.
    void OpenPaths(const std::vector<std::wstring>& paths);
    // Reads save files or folders of them and shows what was read.
    void ReadSaves(const std::vector<std::wstring>& paths);
    // Opens a hoard file into the counts; a message box names the line at
    // fault. False when it could not be read.
    bool OpenHoard(const std::wstring& path);
    // Saves the counts as a hoard file, whole or not at all; a message box
    // tells a failure.
    bool SaveHoard(const std::wstring& path);
    // Reads the counts and filters and fills the results and details again.
    void Refresh();
    // Whether the counts were changed by hand since the saves were read.
    // How long the saves must rest after a write before they are read again.
    static constexpr unsigned SETTLE_MS = 1000;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The controls in tab order: the runes and gems, the filters and the
    // tabs that show one at a time, the save-reading controls and the
    // read's message, the answer.
    void CreateControls();
    void CreateCounts();
    void CreateFilters();
    void CreateActions();
    void CreateAnswer();
    HWND AddControl(const wchar_t* className, const wchar_t* text, DWORD style, int id, DWORD exStyle = 0);
    // Places every control from the client area's size and the scale
    // (PlannerLayout.cpp): the answer (results, details, bases) first, the
    // runes, gems and filters side by side where they fit, else one at a
    // time under tabs, the read's message as many lines high as it wraps.
    void LayOut();
    void UseScale(int dpi);
    void FitToWorkArea();
    // The work area the window opens in: the monitor's, or the one set.
    RECT WorkArea() const;
    // The least size the window takes, the answer whole.
    SIZE SmallestFrame() const;
    // Sizes at the current scale, in pixels.
    int Margin() const;
    int Gap() const;
    int ControlHeight() const;
    int Pitch() const;
    int TextWidth(const std::wstring& text) const;
    int TextWidthOf(int id) const;
    int ItemWidth(const FlowItem& item) const;
    // Places `items` in lines from `left` to `right`, a label on the line of
    // its box; gives the bottom of the last line.
    int Flow(const std::vector<FlowItem>& items, int left, int top, int right, bool place) const;
    void PlaceItem(const FlowItem& item, int x, int y, int width) const;
    // The runes `perRow` to a row and the gems' grid at (left, top), or only
    // measured; their size.
    SIZE RuneGrid(int perRow, int left, int top, bool place) const;
    SIZE GemGrid(int left, int top, bool place) const;
    SIZE Actions(int columns, int left, int top, bool place) const;
    // The input panes' band at the client's width, placed from `top` or
    // only measured: all side by side, the buttons beside the runes or
    // beside the filters (false when they do not fit the width), or one at
    // a time under tabs; gives its bottom.
    bool PlaceSideBySide(int width, int top, bool actionsBesideRunes, bool place, int* bottom) const;
    int PlaceUnderTabs(int width, int top, bool place) const;
    // Where even one pane above the answer leaves it too little room: the
    // answer itself a page of the tabs, beside the runes, gems and filters.
    void PlacePages(const RECT& client);
    int TabsWidth() const;
    // The height the answer needs at the least, and its placing in `area`.
    int AnswerHeight() const;
    int AnswerHeight(int baseRows) const;
    void PlaceAnswer(const RECT& area, bool countUnderResults = false) const;
    int ListHeight(HWND list, int rows) const;
    // The read's message from `top`, wrapped to the width and as many lines
    // high as it needs while `room` lasts; gives its bottom.
    int PlaceStatus(int width, int top, int room);
    // Says `text` in the read's message, laid out again to show it whole.
    void ShowStatus(const std::wstring& text);
    int CountBoxWidth() const;
    int SpinWidth() const;
    void ShowInputPage(int page);
    // The page of the input tabs' `tab`, counting the answer's when it has one.
    void ShowTab(int tab);
    void ShowPages();
    // 0, 1: side by side; 2: the panes under tabs; 3: the answer a page too.
    void UseArrangement(int arrangement);
    void ShowPageOfMnemonic(wchar_t key);
    // The input pane (0 runes, 1 gems, 2 filters) of the control `id`, or -1.
    static int PaneOf(int id);
    // Each results column as wide as its widest cell, the cube's steps
    // whole when the list is wide enough for them.
    void FitResultColumns();
    void OnCommand(int id, int code);
    // A click of a button that acts at once; false for another control.
    bool OnButton(int id);
    void OnDpiChanged(int dpi, const RECT& suggested);
    void OnDropFiles(HDROP drop);
    LRESULT OnNotify(NMHDR* header);
    void ReadControls();
    void ReadFilters();
    // A count typed in box `id`, taken into `count`; a count past the limit
    // is refused whole and told, and the box shows `count` again.
    bool TakeCount(int id, int64_t& count);
    // Takes the gems' grid: all empty, the gems are not counted.
    void ReadGems();
    void ShowGems();
    void ShowResults();
    void FillResults();
    void ShowDetails();
    // The bases of the word `entry` (-1: none) in the bases list, each
    // column as wide as its widest cell.
    void FillBases(int entry);
    // Shows the words (false) or the player's rune word items (true).
    void ShowView(bool items);
    void FillItems();
    void SortBy(int column);
    void ShowSortArrow();
    void ShowCounts();
    // The worlds of the saves read in the World chooser, the chosen one
    // selected; with `newWorld` (a read that chose it, not one that kept
    // it), "Where you play" follows it: its game mode, and offline play.
    void ShowWorlds(bool newWorld);
    void ChooseWorld(int index);
    // Asks for a hoard file, then saves the counts to it or opens it.
    void ChooseHoardFileAnd(bool saving);
    void ChooseFolderAndRead();
    void Tell(const std::wstring& text, UINT icon);
    // Watching the folders of the saves read, without opening the saves.
    void Watch(const std::vector<std::wstring>& paths);
    void StopWatching();
    void OnWatchTimer();
    void ReadAgain();
    // The control `id`, found once: each lookup asks Windows (under Wine,
    // its server), and a refresh reads and writes some fifty controls.
    HWND Item(int id) const;

    PlannerModel& m_model;
    HWND m_hwnd = nullptr;
    mutable std::vector<std::pair<int, HWND>> m_controls;  // by id, as created
    HFONT m_font = nullptr;
    int m_unit = 13;  // the font's height in pixels: the layout's measure
    int m_dpi = 96;
    int m_digitWidth = 7;  // the widest digit's width in the font, about
    int m_lineHeight = 15;  // a line of text in the font, as an edit spaces its lines
    HDC m_measure = nullptr;  // a memory DC with the font, for text widths
    bool m_underTabs = false;  // the runes, gems and filters one at a time
    int m_inputPage = 0;       // which, under tabs
    bool m_answerTabbed = false;  // the answer is a page of the tabs too
    bool m_answerPage = true;     // and the page shown
    bool m_layingOut = false;
    bool m_statusOffered = false;
    // The widths the results' and the bases' columns want, whole.
    int m_resultsWanted = 1;
    int m_basesWanted = 1;  // whether the last layout placed "Read them"
    RECT m_workArea = {};      // set for tests; empty: the monitor's
    std::vector<PlanTableRow> m_rows;
    std::vector<std::vector<std::wstring>> m_wideRows;  // the texts the list asks for
    PlanColumn m_sortColumn = PLAN_STATUS;
    bool m_ascending = true;
    bool m_showItems = false;
    std::vector<OwnedWordItem> m_items;  // as the items list shows them
    int m_itemColumn = ITEM_WORD;
    bool m_itemAscending = true;
    bool m_building = true;  // no refresh while the controls are made or filled
    HACCEL m_keys = nullptr;  // Ctrl+O, Ctrl+S
    // What the details show now, so that a refresh rewrites only a change.
    std::wstring m_detailsText;
    int m_basesEntry = -2;
    size_t m_basesOwned = 0;
    // What the window watches: the paths last read and a change handle for
    // each folder; a write restarts the wait, so the read comes once the
    // game has done writing.
    std::vector<std::wstring> m_watchedPaths;
    std::vector<HANDLE> m_changes;
    bool m_changePending = false;
    ULONGLONG m_changedAt = 0;
    int m_retries = 0;
    bool m_typedSinceRead = false;
};

// The one place the window shows a message box; tests replace it. Gives the
// previous one.
using PlannerMessageBox = int (*)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);
PlannerMessageBox SetPlannerMessageBox(PlannerMessageBox handler);

// Wide text of UTF-8 and back, through the catalogue's one converter
// (wchar_t is UTF-16 on Windows): the Win32 edge of the window's UTF-8 texts.
std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);
