#pragma once
// The planner window: the player's rune counts, the filters, the words they
// give with their status, and the details of the selected word. A Unicode
// window (the wide API throughout); every change of a count or a filter
// refreshes the results at once, and the selection stays when its word is
// still listed.

#include <windows.h>

#include <string>
#include <vector>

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
    bool CountsTypedSinceRead() const { return m_typedSinceRead; }
    // How long the saves must rest after a write before they are read again.
    static constexpr unsigned SETTLE_MS = 1000;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    HWND AddControl(const wchar_t* className, const wchar_t* text, DWORD style, int id, DWORD exStyle = 0);
    void LayOut();
    void UseScale(int dpi);
    void FitToWorkArea();
    // Sizes at the current scale, in pixels.
    int WantedWidth() const;
    int Margin() const;
    // Places every control, the gems box `gemsLines` high; gives the height
    // left for the results list (less than none when it lacks room).
    int PlaceControls(int gemsLines);
    // The lines the gems box's text wraps into at its width, to the most it
    // takes, and the box's height for so many.
    int GemsLinesWanted() const;
    int GemsHeight(int lines) const;
    // Lays the window out again when the gems box wants more or fewer lines.
    void FitGems();
    // Says `text` in the read summary's box.
    void ShowStatus(const std::wstring& text);
    // A scroll bar on the text box `box` only when its text wraps into more
    // lines than it shows.
    void FitScrollBar(HWND box) const;
    int ButtonWidth() const;
    int CountBoxWidth() const;
    int SpinWidth() const;
    int RuneCell() const;
    void OnCommand(int id, int code);
    LRESULT OnNotify(NMHDR* header);
    void ReadControls();
    void ReadFilters();
    // Takes the gems box; an entry that is not a gem is refused and told.
    void ReadGems();
    void ShowResults();
    void FillResults();
    void ShowDetails();
    // Shows the words (false) or the player's rune word items (true).
    void ShowView(bool items);
    void FillItems();
    void SortBy(int column);
    void ShowSortArrow();
    void ShowCounts();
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
    int m_gemsLines = 1;    // the gems box's height, in lines
    int m_gemsWanted = 1;   // the lines its text wrapped into at the last layout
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

// Wide text of UTF-8 and back, and of the catalogue's Windows-1252, through
// the catalogue's one converter (wchar_t is UTF-16 on Windows).
std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);
std::wstring WideFrom1252(const char* text);
