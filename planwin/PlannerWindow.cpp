/*
 * Runs the planner's top-level window: it registers and creates the window, routes its messages to
 * handlers, and moves values between the Win32 controls and the PlannerModel. Edits arrive as
 * WM_COMMAND in OnCommand, which reads counts or filters into the model and calls ShowResults to
 * refill the panes. The m_building flag is raised whenever this code writes to controls itself, so
 * that those writes don't come back as user edits. WindowProc turns any exception that escapes a
 * handler into a message box through g_messageBox, which SetPlannerMessageBox can replace. Wide
 * and Utf8 convert between the model's UTF-8 and the wide API's UTF-16.
 */
#include "planwin/PlannerWindow.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <cwctype>

#include "catalogue/RuneTables.h"
#include "catalogue/TextEncoding.h"
#include "planwin/PlannerIds.h"
#include "planwin/PlannerWindowParts.h"
#include "savefiles/SavePathReading.h"
#include "wincontrols/Button.h"
#include "wincontrols/Combo.h"
#include "wincontrols/Edit.h"
#include "wincontrols/ListView.h"
#include "wincontrols/Tab.h"

namespace {

int ShowRealMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)
{
    return ::MessageBoxW(owner, text, caption, type);
}

// Every message box goes through this pointer, so a replacement set with SetPlannerMessageBox sees
// each call that Tell makes.
PlannerMessageBox g_messageBox = ShowRealMessageBox;

}  // namespace

PlannerMessageBox SetPlannerMessageBox(PlannerMessageBox handler)
{
    const PlannerMessageBox previous = g_messageBox;
    // A null handler brings back the real message box, so the pointer is never null when Tell
    // calls it.
    g_messageBox = handler ? handler : ShowRealMessageBox;
    return previous;
}

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16");

std::wstring Wide(const std::string& utf8)
{
    const std::u16string utf16 = Utf16FromUtf8(utf8);
    // The UTF-16 code units are copied one for one into wchar_t, which the static_assert above
    // requires to be the same size.
    return std::wstring(utf16.begin(), utf16.end());
}

std::string Utf8(const std::wstring& wide)
{
    return Utf8FromUtf16(std::u16string(wide.begin(), wide.end()));
}

PlannerWindow::~PlannerWindow()
{
    // The folder watching stops before the window goes, since its timer belongs to m_hwnd; m_hwnd
    // is null here if WM_NCDESTROY has already run.
    StopWatching();
    if (m_hwnd)
        ::DestroyWindow(m_hwnd);
    if (m_measure)
        ::DeleteDC(m_measure);
    if (m_font)
        ::DeleteObject(m_font);
    if (m_keys)
        ::DestroyAcceleratorTable(m_keys);
}

HWND PlannerWindow::Create(int showCommand)
{
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hIcon = ::LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = WINDOW_CLASS;
    ::RegisterClassExW(&windowClass);  // a second window finds it registered

    // Made hidden first: its scale is that of the monitor it opens on.
    ::CreateWindowExW(WS_EX_CONTROLPARENT, WINDOW_CLASS, L"Tolvane Planner", WS_OVERLAPPEDWINDOW,
                      CW_USEDEFAULT, CW_USEDEFAULT, 640, 480, nullptr, nullptr, windowClass.hInstance, this);
    // CreateWindowExW's result is not kept: WindowProc stores the handle in m_hwnd during
    // WM_NCCREATE, so m_hwnd is still null only when creation failed.
    if (!m_hwnd)
        return nullptr;
    // Scale, controls, first input page and fit to the work area all come while the window is
    // still hidden, so it never shows at the default 640 by 480 size.
    UseScale(WindowDpi(m_hwnd));
    CreateControls();
    ShowInputPage(0);
    FitToWorkArea();
    // Ctrl+O and Ctrl+S become WM_COMMAND with the open and save ids, which OnButton handles just
    // like the buttons.
    ACCEL keys[] = {{FCONTROL | FVIRTKEY, 'O', IDC_PLAN_OPEN_HOARD}, {FCONTROL | FVIRTKEY, 'S', IDC_PLAN_SAVE_HOARD}};
    m_keys = ::CreateAcceleratorTableW(keys, 2);
    ::DragAcceptFiles(m_hwnd, TRUE);
    // m_building starts true, so nothing refreshes while the controls are made; the first Refresh
    // reads them all at once.
    m_building = false;
    Refresh();
    LayOut();  // with the lists' own row heights, now that they have rows
    ::ShowWindow(m_hwnd, showCommand);
    return m_hwnd;
}

LRESULT CALLBACK PlannerWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Until WM_NCCREATE stores the object in GWLP_USERDATA, this is null and messages go straight
    // to DefWindowProcW.
    auto* window = reinterpret_cast<PlannerWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        window = static_cast<PlannerWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        window->m_hwnd = hwnd;
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    }
    if (!window)
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    // No C++ exception leaves for Windows' frames: each becomes a message.
    LRESULT result = 0;
    // A handler that throws leaves result at 0 and is told to the user, rather than unwinding
    // through the system's frames.
    try {
        result = window->OnMessage(message, wParam, lParam);
    } catch (const std::bad_alloc&) {
        window->Tell(L"Tolvane Planner ran out of memory and could not finish that.", MB_ICONERROR);
    } catch (const std::filesystem::filesystem_error& error) {
        window->Tell(L"Tolvane Planner could not use " + error.path1().wstring() + L":\n" + Wide(error.what()),
                     MB_ICONERROR);
    } catch (const std::exception& error) {
        window->Tell(L"Tolvane Planner could not finish that:\n" + Wide(error.what()), MB_ICONERROR);
    }
    // After WM_NCDESTROY no message reaches the object, and the destructor no longer calls
    // DestroyWindow on a handle that is gone.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        window->m_hwnd = nullptr;
    }
    return result;
}

LRESULT PlannerWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        LayOut();
        return 0;
    case WM_DPICHANGED:
        OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_GETMINMAXINFO: {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        // The smallest frame that still holds the answer whole sets the minimum tracking size.
        limits->ptMinTrackSize = {SmallestFrame().cx, SmallestFrame().cy};
        // As large as the work area it opens on, should that be set larger
        // than the screen (tests of other screens).
        const RECT work = WorkArea();
        limits->ptMaxTrackSize.x = std::max(limits->ptMaxTrackSize.x, work.right - work.left);
        limits->ptMaxTrackSize.y = std::max(limits->ptMaxTrackSize.y, work.bottom - work.top);
        return 0;
    }
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // Labels, tick boxes and group boxes on the window's face, as in a dialog.
        ::SetBkColor(reinterpret_cast<HDC>(wParam), ::GetSysColor(COLOR_BTNFACE));
        // The returned brush paints the control's background, and SetBkColor paints behind its
        // text, both in the dialog face colour.
        return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
    case WM_NOTIFY:
        return OnNotify(reinterpret_cast<NMHDR*>(lParam));
    case WM_DROPFILES:
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    case WM_TIMER:
        if (wParam == WATCH_TIMER)
            OnWatchTimer();
        return 0;
    case WM_CLOSE:
        ::DestroyWindow(m_hwnd);
        return 0;
    // Closing this window ends the thread's message loop.
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcW(m_hwnd, message, wParam, lParam);
    }
}

// The first LayOut sizes the lists in the new font before FillItems measures its cells; the last
// LayOut places everything with the widths that come from that.
void PlannerWindow::OnDpiChanged(int dpi, const RECT& suggested)
{
    // Moved to a screen of another scale: its font, and the size Windows
    // suggests for it.
    UseScale(dpi);
    ::SetWindowPos(m_hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut();
    FillItems();    // your items' cells measured in the new font
    ShowDetails();  // the bases' names measured in the new font
    LayOut();
}

void PlannerWindow::OnDropFiles(HDROP drop)
{
    std::vector<std::wstring> paths;
    // Index 0xFFFFFFFF asks for the number of files dropped. With a null buffer, each call gives
    // the path's length without its terminator, so +1 makes room for it; the copy then returns the
    // characters written, e.g. 12 for a 12-character path, and the string is cut back to 12.
    const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        std::wstring path(::DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
        path.resize(::DragQueryFileW(drop, i, &path[0], static_cast<UINT>(path.size())));
        paths.push_back(path);
    }
    ::DragFinish(drop);
    OpenPaths(paths);
}

bool PlannerWindow::OnButton(int id)
{
    switch (id) {
    case IDC_PLAN_CLEAR:
        // Clearing zeroes every rune and the gems. It counts as typed by hand, so the counts no
        // longer stand for the saves read.
        m_model.have.runes.fill(0);
        m_model.ClearGems();
        m_typedSinceRead = true;
        ShowCounts();
        return true;
    case IDC_PLAN_READ_AGAIN:
        ReadSaves(m_watchedPaths);
        return true;
    case IDC_PLAN_READ_SAVES: {
        const std::filesystem::path folder = DefaultSavesFolderPath();
        // An empty path means the default saves folder could not be found, so the user is pointed
        // to the folder chooser.
        if (folder.empty())
            Tell(L"Windows does not say where your saved games are: choose the folder with \"Read a folder...\".",
                 MB_ICONERROR);
        else
            ReadSaves({folder.wstring()});
        return true;
    }
    case IDC_PLAN_READ_FOLDER:
        ChooseFolderAndRead();
        return true;
    case IDC_PLAN_OPEN_HOARD:
        ChooseHoardFileAnd(false);
        return true;
    case IDC_PLAN_SAVE_HOARD:
        ChooseHoardFileAnd(true);
        return true;
    default:
        return false;
    }
}

void PlannerWindow::OnCommand(int id, int code)
{
    // Writes made during m_building raise notifications too; these return here before they can be
    // taken as the user's input.
    if (m_building || OnButton(id))
        return;
    if (id == IDCANCEL) {
        ::PostMessageW(m_hwnd, WM_CLOSE, 0, 0);
        return;
    }
    // The gem boxes' ids run kind by kind, each kind with GEM_GRADE_COUNT grades, so one range
    // check covers the whole grid.
    if (id >= IDC_PLAN_GEM_EDIT && id < IDC_PLAN_GEM_EDIT + GEM_KIND_COUNT * GEM_GRADE_COUNT) {
        if (code == EN_CHANGE)
            ReadGems();
        return;
    }
    if (id >= IDC_PLAN_RUNE_EDIT && id < IDC_PLAN_RUNE_EDIT + RUNE_COUNT) {
        // One count changed: read just that one.
        if (code == EN_CHANGE && TakeCount(id, m_model.have.runes[id - IDC_PLAN_RUNE_EDIT])) {
            m_typedSinceRead = true;
            ShowResults();
        }
        return;
    }
    if (id == IDC_PLAN_WORLD) {
        if (code == CBN_SELCHANGE)
            ChooseWorld(Combo(Item(IDC_PLAN_WORLD)).Selection());
        return;
    }
    // Any other edit, tick box or combo change is a filter change. The details box's edits and the
    // OK button are not filter changes.
    const bool change = (code == EN_CHANGE && id != IDC_PLAN_DETAILS) || (code == BN_CLICKED && id != IDOK) ||
                        code == CBN_SELCHANGE;
    if (change) {
        ReadFilters();
        ShowResults();
    }
}

LRESULT PlannerWindow::OnNotify(NMHDR* header)
{
    if (header->idFrom == IDC_PLAN_INPUT_TABS && header->code == TCN_SELCHANGE) {
        ShowTab(Tab(Item(IDC_PLAN_INPUT_TABS)).Selection());
        ::InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    }
    if (header->idFrom == IDC_PLAN_VIEW_TABS && header->code == TCN_SELCHANGE) {
        ShowView(Tab(Item(IDC_PLAN_VIEW_TABS)).Selection() == 1);
        return 0;
    }
    if (header->idFrom == IDC_PLAN_WORD_ITEMS && header->code == LVN_COLUMNCLICK) {
        const int column = reinterpret_cast<NMLISTVIEW*>(header)->iSubItem;
        // A click on the current sort column flips the order, and a click on another column starts
        // ascending.
        m_itemAscending = column == m_itemColumn ? !m_itemAscending : true;
        m_itemColumn = column;
        FillItems();
        return 0;
    }
    if (header->idFrom == IDC_PLAN_WORD_ITEMS && header->code == LVN_ITEMCHANGED && !m_building) {
        if (SelectionChanged(header))
            ShowDetails();
        return 0;
    }
    if (header->idFrom == IDC_PLAN_RESULTS && header->code == LVN_COLUMNCLICK) {
        SortBy(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
        return 0;
    }
    if (header->idFrom == IDC_PLAN_RESULTS && header->code == LVN_GETDISPINFOW) {
        LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(header)->item;
        // The results list holds no texts of its own: it asks for each cell here and gets a
        // pointer into m_wideRows. That pointer stays valid until FillResults rebuilds the rows.
        if ((item.mask & LVIF_TEXT) && item.iItem >= 0 && item.iItem < static_cast<int>(m_wideRows.size()) &&
            item.iSubItem >= 0 && item.iSubItem < PLAN_COLUMN_COUNT)
            item.pszText = const_cast<wchar_t*>(
                m_wideRows[static_cast<size_t>(item.iItem)][static_cast<size_t>(item.iSubItem)].c_str());
        return 0;
    }
    if (header->idFrom == IDC_PLAN_RESULTS && header->code == LVN_ITEMCHANGED && !m_building) {
        if (SelectionChanged(header))
            ShowDetails();
    }
    return 0;
}

void PlannerWindow::ReadControls()
{
    // Here a count over MAX_RUNE_COUNT_ITEM is cut to the limit without a word, unlike TakeCount,
    // which refuses it.
    for (int rune = 0; rune < RUNE_COUNT; ++rune)
        m_model.have.runes[rune] = std::min(Number(Item(IDC_PLAN_RUNE_EDIT + rune), 0), MAX_RUNE_COUNT_ITEM);
    ReadFilters();
}

void PlannerWindow::ReadFilters()
{
    PlanFilter& filter = m_model.filter;
    filter.typeMask = 0;
    for (int type = 0; type < ITEM_TYPE_COUNT; ++type) {
        if (Button(Item(IDC_PLAN_CATEGORY + type)).IsChecked())
            filter.typeMask |= ITEM_TYPE_TABLE[type].bit;
    }
    // Clamping is done in int64_t so that a large typed number falls within
    // LOWEST_LEVEL..HIGHEST_LEVEL before it is narrowed to int32_t.
    filter.minLevel = static_cast<int32_t>(
        std::clamp<int64_t>(Number(Item(IDC_PLAN_MIN_LEVEL), LOWEST_LEVEL), LOWEST_LEVEL, HIGHEST_LEVEL));
    filter.maxLevel = static_cast<int32_t>(
        std::clamp<int64_t>(Number(Item(IDC_PLAN_MAX_LEVEL), HIGHEST_LEVEL), LOWEST_LEVEL, HIGHEST_LEVEL));
    const int sockets = Combo(Item(IDC_PLAN_SOCKETS)).Selection();
    // Selection 0 means any socket count; any other selection stands for one more socket than its
    // index, so selection 1 gives 2.
    filter.sockets = sockets > 0 ? sockets + 1 : 0;
    wchar_t text[256] = L"";
    ::GetWindowTextW(Item(IDC_PLAN_TEXT), text, 256);
    filter.textWords.clear();
    std::string words = Utf8(text);
    // Splits on single spaces and skips empty pieces: "ral  ort" gives "ral" at 0..3, an empty
    // piece at 4 that is skipped, then "ort". find's npos is cut to the size, so the last word
    // ends the loop.
    for (size_t start = 0; start < words.size();) {
        const size_t blank = std::min(words.find(' ', start), words.size());
        if (blank > start)
            filter.textWords.push_back(words.substr(start, blank - start));
        start = blank + 1;
    }
    m_model.useCube = Button(Item(IDC_PLAN_CUBE)).IsChecked();
    const int realm = Combo(Item(IDC_PLAN_REALM)).Selection();
    // Index 0 stands for Any; any other index is cast straight to the enum.
    filter.realm = realm > 0 ? static_cast<PlanRealm>(realm) : PlanRealm::Any;
    const int game = Combo(Item(IDC_PLAN_GAME)).Selection();
    filter.game = game > 0 ? static_cast<PlanGame>(game) : PlanGame::Any;
}

void PlannerWindow::ShowWorlds(bool newWorld)
{
    const Combo chooser(Item(IDC_PLAN_WORLD));
    // Refilling the combo raises CBN_SELCHANGE, which OnCommand must ignore here; ChooseWorld
    // would otherwise run again.
    m_building = true;
    chooser.ResetContent();
    int chosen = 0;
    for (size_t i = 0; i < m_model.worlds.size(); ++i) {
        chooser.AddString(Wide(WorldLine(m_model.worlds[i])));
        if (m_model.worlds[i].world == m_model.world)
            chosen = static_cast<int>(i);
    }
    // With no worlds read, a single placeholder line is shown and the chooser is greyed out.
    if (m_model.worlds.empty())
        chooser.AddString(L"No saves read");
    chooser.Select(chosen);
    ::EnableWindow(chooser.Handle(), m_model.worlds.empty() ? FALSE : TRUE);
    if (newWorld && !m_model.worlds.empty()) {
        // Saves on disk are offline characters, of their world's game mode.
        Combo(Item(IDC_PLAN_GAME)).Select(static_cast<int>(GameModeOfWorld(m_model.world)));
        Combo(Item(IDC_PLAN_REALM)).Select(static_cast<int>(PlanRealm::NonLadder));
    }
    m_building = false;
    ReadFilters();
    LayOut();  // the chooser as wide as its worlds
}

void PlannerWindow::ChooseWorld(int index)
{
    if (index < 0 || index >= static_cast<int>(m_model.worlds.size()))
        return;
    std::string held;
    // When the model refuses the world, nothing in the window changes.
    if (!m_model.ChooseWorld(m_model.worlds[static_cast<size_t>(index)].world, &held))
        return;
    // The counts are the saves' again, of the world chosen.
    m_typedSinceRead = false;
    ::ShowWindow(Item(IDC_PLAN_READ_AGAIN), SW_HIDE);
    ShowWorlds(true);
    ShowCounts();
    ShowStatus(Wide(m_model.ReadLine(held)));
    // No entry is ever -2, so the next ShowDetails is sure to refill the bases for the new world.
    m_basesEntry = -2;
    FillItems();
    ShowDetails();
}

bool PlannerWindow::TakeCount(int id, int64_t& count)
{
    const int64_t typed = Number(Item(id), 0);
    // Only counts above the limit are refused; any other typed value is taken as it stands.
    if (typed <= MAX_RUNE_COUNT_ITEM) {
        count = typed;
        return true;
    }
    // Refused whole, the count as it was, the caret after it to type on.
    ShowStatus(L"A count is at most " + std::to_wstring(MAX_RUNE_COUNT_ITEM) + L": " + std::to_wstring(typed) +
               L" was not taken.");
    // Putting the old text back raises EN_CHANGE, which m_building makes OnCommand skip. A
    // negative count shows an empty box.
    m_building = true;
    const std::wstring kept = count < 0 ? L"" : std::to_wstring(count);
    ::SetWindowTextW(Item(id), kept.c_str());
    Edit(Item(id)).SetSelection(kept.size(), kept.size());
    m_building = false;
    return false;
}

// The cube file's name of the gem in the grid's cell: "Chipped Topaz", and
// the kind's own name for the normal grade.
static std::wstring GemName(int kind, int grade)
{
    // Grade 2 is named by the kind's name alone; every other grade puts its grade name before the
    // kind.
    return grade == 2 ? std::wstring(GEM_KINDS[kind]) : std::wstring(GEM_GRADES[grade]) + L" " + GEM_KINDS[kind];
}

// Builds a new gem map from the whole grid and replaces the model's map only at the end, so one
// refused count leaves the old gems as they were.
void PlannerWindow::ReadGems()
{
    GemHoard gems;
    bool any = false;
    for (int kind = 0; kind < GEM_KIND_COUNT; ++kind) {
        for (int grade = 0; grade < GEM_GRADE_COUNT; ++grade) {
            const int id = IDC_PLAN_GEM_EDIT + kind * GEM_GRADE_COUNT + grade;
            // Empty boxes are skipped. The gems count as known only if at least one box has text
            // in it.
            if (::GetWindowTextLengthW(Item(id)) == 0)
                continue;
            const int gem = m_model.cube.FindGemByName(Utf8(GemName(kind, grade)));
            // A name the cube doesn't know gives an empty code. Its box still makes the gems
            // known, but its count isn't stored.
            const std::string code = gem >= 0 ? m_model.cube.gems[static_cast<size_t>(gem)].code : "";
            const auto known = m_model.have.gems.find(code);
            // -1: the box was empty before, the gems not counted.
            int64_t count = !m_model.have.gemsKnown ? -1 : known != m_model.have.gems.end() ? known->second : 0;
            if (!TakeCount(id, count))
                return;
            any = true;
            if (!code.empty() && count > 0)
                gems[code] = count;
        }
    }
    m_model.have.gems = gems;
    m_model.have.gemsKnown = any;
    m_typedSinceRead = true;
    ShowResults();
}

void PlannerWindow::ShowGems()
{
    for (int kind = 0; kind < GEM_KIND_COUNT; ++kind) {
        for (int grade = 0; grade < GEM_GRADE_COUNT; ++grade) {
            std::wstring text;
            // When the gems aren't known, every box is emptied; when they are, a gem with no entry
            // shows 0.
            if (m_model.have.gemsKnown) {
                const int gem = m_model.cube.FindGemByName(Utf8(GemName(kind, grade)));
                const auto count =
                    gem >= 0 ? m_model.have.gems.find(m_model.cube.gems[static_cast<size_t>(gem)].code) : m_model.have.gems.end();
                text = std::to_wstring(count == m_model.have.gems.end() ? 0 : count->second);
            }
            SetTextIfChanged(Item(IDC_PLAN_GEM_EDIT + kind * GEM_GRADE_COUNT + grade), text);
        }
    }
}

void PlannerWindow::Refresh()
{
    // Refresh re-reads every control into the model, while ShowResults only redraws from the model
    // as it is.
    if (m_building || !m_hwnd)
        return;
    ReadControls();
    ShowResults();
}

void PlannerWindow::ShowResults()
{
    if (m_building || !m_hwnd)
        return;
    SetTextIfChanged(Item(IDC_PLAN_OWNED), std::to_wstring(m_model.RunesOwned()) + L" runes owned");
    FillResults();
}


bool PlannerWindow::PreTranslate(MSG* msg)
{
    if (!m_hwnd)
        return false;
    // Accelerators come first, so Ctrl+O and Ctrl+S work from inside an edit box.
    if (m_keys && ::TranslateAcceleratorW(m_hwnd, m_keys, msg))
        return true;
    if (msg->message == WM_SYSCHAR && (m_underTabs || m_answerTabbed))
        ShowPageOfMnemonic(static_cast<wchar_t>(msg->wParam));
    return ::IsDialogMessageW(m_hwnd, msg);
}

void PlannerWindow::ShowPageOfMnemonic(wchar_t key)
{
    // A mnemonic of a pane under another tab shows its pane first, so that
    // Alt and the letter reach its control as they do side by side.
    const auto lower = [](wchar_t c) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))); };
    // Only hidden controls are searched, since a visible control's mnemonic already works.
    for (const auto& [id, control] : m_controls) {
        if (::IsWindowVisible(control))
            continue;
        wchar_t text[128] = L"";
        const int length = ::GetWindowTextW(control, text, 128);
        // A '&' that ends the text has no letter after it, so it is never matched.
        for (int i = 0; i + 1 < length; ++i) {
            if (text[i] == L'&' && lower(text[i + 1]) == lower(key)) {
                // Only panes 0 to 2 are shown; a control with no pane (-1) stops the search
                // without changing the page.
                for (int pane = 0; pane < 3; ++pane) {
                    if (PaneOf(id) == pane)
                        ShowInputPage(pane);
                }
                return;
            }
        }
    }
}

void PlannerWindow::ShowCounts()
{
    // The boxes are written under m_building so that each write isn't read back as an edit;
    // Refresh then reads them all at once.
    m_building = true;
    for (int rune = 0; rune < RUNE_COUNT; ++rune)
        ::SetWindowTextW(Item(IDC_PLAN_RUNE_EDIT + rune), std::to_wstring(m_model.have.runes[rune]).c_str());
    ShowGems();
    m_building = false;
    Refresh();
}

void PlannerWindow::Tell(const std::wstring& text, UINT icon)
{
    // Every message is an OK box with the window's caption; only the icon changes.
    g_messageBox(m_hwnd, text.c_str(), L"Tolvane Planner", MB_OK | icon);
}

