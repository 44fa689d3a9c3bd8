#include "planwin/PlannerWindow.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>

#include "catalogue/FileOpen.h"
#include "catalogue/RuneTables.h"
#include "catalogue/TextEncoding.h"
#include "planwin/PlannerIds.h"
#include "savefiles/SavePathReading.h"
#include "saves/SaveHoard.h"
#include "search/ResultTexts.h"

namespace {

const wchar_t* const WINDOW_CLASS = L"TolvanePlanner";
constexpr UINT_PTR WATCH_TIMER = 1;
constexpr UINT WATCH_TICK_MS = 200;
constexpr int MOST_RETRIES = 15;  // a save still unreadable after some 3 s more is reported
const wchar_t* const COLUMN_NAMES[PLAN_COLUMN_COUNT] = {L"Status", L"Word", L"Level", L"Runes", L"Sockets",
                                                        L"Missing, or the cube's steps"};
const int COLUMN_WIDTHS[PLAN_COLUMN_COUNT] = {6, 9, 4, 11, 5, 14};  // in units
const wchar_t* const BASE_COLUMNS[] = {L"Base", L"Kind", L"Tier", L"Item level", L"Level", L"Str", L"Dex"};
constexpr int BASE_COLUMN_COUNT = 7;
const int BASE_WIDTHS[BASE_COLUMN_COUNT] = {16, 7, 6, 5, 3, 3, 3};
// In PlanRealm's order.
const wchar_t* const REALM_CHOICES[] = {L"Any", L"Ladder", L"Non-ladder or offline"};
static_assert(static_cast<int>(PlanRealm::NonLadder) == 2, "REALM_CHOICES follows PlanRealm");
const wchar_t* const ITEM_COLUMNS[ITEM_COLUMN_COUNT] = {L"Word", L"Base", L"Place", L"Quality"};
const int ITEM_WIDTHS[ITEM_COLUMN_COUNT] = {8, 13, 17, 5};
constexpr int RUNES_PER_ROW = 9;
// The gems box's height: at most so many lines, and only as long as the
// results list keeps so many rows.
constexpr int MOST_GEMS_LINES = 7;
constexpr int FEWEST_LIST_LINES = 6;
// The count boxes take MAX_RUNE_COUNT_ITEM's digits and no more.
constexpr int COUNT_DIGITS = 6;
static_assert(MAX_RUNE_COUNT_ITEM == 999999, "COUNT_DIGITS holds the largest count");

int64_t Number(HWND edit, int64_t fallback)
{
    wchar_t text[32] = L"";
    ::GetWindowTextW(edit, text, 32);
    wchar_t* end = nullptr;
    const long long value = std::wcstoll(text, &end, 10);
    return end == text ? fallback : value;
}

const wchar_t* const HOARD_FILTER = L"Hoard files (*.txt)\0*.txt\0All files\0*.*\0";

bool IsSavePath(const std::wstring& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::path(path), error))
        return true;
    return IsSaveFileName(Utf8FromPath(std::filesystem::path(path)));
}

void AddColumns(HWND list, const wchar_t* const* names, const int* widths, int count, int unit)
{
    for (int i = 0; i < count; ++i) {
        LVCOLUMNW column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = const_cast<wchar_t*>(names[i]);
        column.cx = widths[i] * unit;
        column.iSubItem = i;
        ::SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
}

void SetColumnWidths(HWND list, const int* widths, int count, int unit)
{
    if (!list)
        return;
    for (int i = 0; i < count; ++i)
        ::SendMessageW(list, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(i), MAKELPARAM(widths[i] * unit, 0));
}

// The scale of the monitor `window` is on: GetDpiForWindow where Windows
// has it (10 and later), else the system's.
int WindowDpi(HWND window)
{
    using DpiForWindow = UINT(WINAPI*)(HWND);
    const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (dpiForWindow) {
        if (const UINT dpi = dpiForWindow(window))
            return static_cast<int>(dpi);
    }
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

void SetCell(HWND list, int row, int column, const std::wstring& text)
{
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = const_cast<wchar_t*>(text.c_str());
    ::SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void SetTextIfChanged(HWND control, const std::wstring& text)
{
    wchar_t now[256] = L"";
    ::GetWindowTextW(control, now, 256);
    if (text != now)
        ::SetWindowTextW(control, text.c_str());
}

int AddRow(HWND list, int row, const std::wstring& first, LPARAM data)
{
    LVITEMW item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = row;
    item.pszText = const_cast<wchar_t*>(first.c_str());
    item.lParam = data;
    return static_cast<int>(::SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

std::wstring Hex(HRESULT value)
{
    wchar_t text[16] = L"";
    swprintf(text, 16, L"%08lX", static_cast<unsigned long>(value));
    return text;
}

int ShowRealMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)
{
    return ::MessageBoxW(owner, text, caption, type);
}

PlannerMessageBox g_messageBox = ShowRealMessageBox;

}  // namespace

PlannerMessageBox SetPlannerMessageBox(PlannerMessageBox handler)
{
    const PlannerMessageBox previous = g_messageBox;
    g_messageBox = handler ? handler : ShowRealMessageBox;
    return previous;
}

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16");

std::wstring Wide(const std::string& utf8)
{
    const std::u16string utf16 = Utf16FromUtf8(utf8);
    return std::wstring(utf16.begin(), utf16.end());
}

std::string Utf8(const std::wstring& wide)
{
    return Utf8FromUtf16(std::u16string(wide.begin(), wide.end()));
}

std::wstring WideFrom1252(const char* text)
{
    return Wide(Utf8FromWindows1252(text));
}

PlannerWindow::~PlannerWindow()
{
    StopWatching();
    if (m_hwnd)
        ::DestroyWindow(m_hwnd);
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
    if (!m_hwnd)
        return nullptr;
    UseScale(WindowDpi(m_hwnd));
    CreateControls();
    FitToWorkArea();
    LayOut();
    ACCEL keys[] = {{FCONTROL | FVIRTKEY, 'O', IDC_PLAN_OPEN_HOARD}, {FCONTROL | FVIRTKEY, 'S', IDC_PLAN_SAVE_HOARD}};
    m_keys = ::CreateAcceleratorTableW(keys, 2);
    ::DragAcceptFiles(m_hwnd, TRUE);
    m_building = false;
    Refresh();
    ::ShowWindow(m_hwnd, showCommand);
    return m_hwnd;
}

LRESULT CALLBACK PlannerWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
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
    case WM_DPICHANGED: {
        // Moved to a screen of another scale: its font, and the size Windows
        // suggests for it.
        UseScale(HIWORD(wParam));
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        ::SetWindowPos(m_hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                       suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        LayOut();
        FillItems();    // your items' cells measured in the new font
        ShowDetails();  // the bases' names measured in the new font
        return 0;
    }
    case WM_GETMINMAXINFO: {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {std::min(WantedWidth(), 60 * m_unit), 40 * m_unit};
        return 0;
    }
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // Labels, tick boxes and group boxes on the window's face, as in a dialog.
        ::SetBkColor(reinterpret_cast<HDC>(wParam), ::GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
    case WM_NOTIFY:
        return OnNotify(reinterpret_cast<NMHDR*>(lParam));
    case WM_DROPFILES: {
        auto drop = reinterpret_cast<HDROP>(wParam);
        std::vector<std::wstring> paths;
        const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            std::wstring path(::DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
            path.resize(::DragQueryFileW(drop, i, &path[0], static_cast<UINT>(path.size())));
            paths.push_back(path);
        }
        ::DragFinish(drop);
        OpenPaths(paths);
        return 0;
    }
    case WM_TIMER:
        if (wParam == WATCH_TIMER)
            OnWatchTimer();
        return 0;
    case WM_CLOSE:
        ::DestroyWindow(m_hwnd);
        return 0;
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcW(m_hwnd, message, wParam, lParam);
    }
}

void PlannerWindow::FitToWorkArea()
{
    // The size the work wants, within the work area of the window's monitor.
    MONITORINFO monitor = {sizeof monitor, {}, {}, 0};
    if (!::GetMonitorInfoW(::MonitorFromWindow(m_hwnd, MONITOR_DEFAULTTONEAREST), &monitor))
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
    const RECT& work = monitor.rcWork;
    const int width = std::min(WantedWidth(), static_cast<int>(work.right - work.left));
    const int height = std::min(50 * m_unit, static_cast<int>(work.bottom - work.top));
    RECT frame = {};
    ::GetWindowRect(m_hwnd, &frame);
    const int left = std::clamp(static_cast<int>(frame.left), static_cast<int>(work.left),
                                static_cast<int>(work.right) - width);
    const int top = std::clamp(static_cast<int>(frame.top), static_cast<int>(work.top),
                               static_cast<int>(work.bottom) - height);
    ::SetWindowPos(m_hwnd, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int PlannerWindow::WantedWidth() const
{
    // The runes with the buttons beside them, as wide as the frame needs.
    RECT frame = {0, 0, RuneCell() * RUNES_PER_ROW + 2 * ButtonWidth() + 7 * Margin(), 100};
    ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CONTROLPARENT);
    return frame.right - frame.left;
}

int PlannerWindow::GemsHeight(int lines) const
{
    // The lines, the edit's frame and its margins above and below.
    return lines * m_lineHeight + 8;
}

int PlannerWindow::Margin() const
{
    return m_unit / 2 + 2;
}

int PlannerWindow::ButtonWidth() const
{
    return 17 * m_unit / 2;
}

int PlannerWindow::CountBoxWidth() const
{
    // The largest count whole, with the edit's frame and the up-down.
    return std::max(m_unit * 13 / 4 - SpinWidth(), m_digitWidth * COUNT_DIGITS + m_unit / 2 + 6) + SpinWidth();
}

int PlannerWindow::SpinWidth() const
{
    return m_unit + 2;
}

int PlannerWindow::RuneCell() const
{
    return 3 * m_unit + CountBoxWidth() + m_unit / 2;
}

void PlannerWindow::UseScale(int dpi)
{
    // The dialog's font at the screen's scale, and the layout's measure.
    HFONT font = ::CreateFontW(-::MulDiv(8, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                               L"MS Shell Dlg 2");
    for (const auto& control : m_controls)
        ::SendMessageW(control.second, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (m_font)
        ::DeleteObject(m_font);
    m_font = font;
    m_dpi = dpi;
    m_unit = ::MulDiv(13, dpi, 96);
    HDC dc = ::GetDC(m_hwnd);
    HGDIOBJ old = ::SelectObject(dc, m_font);
    SIZE digits = {};
    ::GetTextExtentPoint32W(dc, L"0123456789", 10, &digits);
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    m_lineHeight = metrics.tmHeight > 0 ? static_cast<int>(metrics.tmHeight) : m_unit + 2;
    ::ReleaseDC(m_hwnd, dc);
    m_digitWidth = (digits.cx + 9) / 10;
    // The columns at the new scale; the bases' names are measured again.
    SetColumnWidths(Item(IDC_PLAN_RESULTS), COLUMN_WIDTHS, PLAN_COLUMN_COUNT, m_unit);
    SetColumnWidths(Item(IDC_PLAN_BASES), BASE_WIDTHS, BASE_COLUMN_COUNT, m_unit);
    SetColumnWidths(Item(IDC_PLAN_WORD_ITEMS), ITEM_WIDTHS, ITEM_COLUMN_COUNT, m_unit);
    m_basesEntry = -2;
}

HWND PlannerWindow::Item(int id) const
{
    for (const auto& [known, control] : m_controls) {
        if (known == id)
            return control;
    }
    return ::GetDlgItem(m_hwnd, id);
}

HWND PlannerWindow::AddControl(const wchar_t* className, const wchar_t* text, DWORD style, int id, DWORD exStyle)
{
    HWND control = ::CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, m_hwnd,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                     ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    m_controls.push_back({id, control});
    return control;
}

void PlannerWindow::CreateControls()
{
    // In tab order: runes, filters, results, details.
    AddControl(WC_BUTTONW, L"&Runes you own", BS_GROUPBOX, IDC_PLAN_RUNES_GROUP);
    for (int rune = 0; rune < RUNE_COUNT; ++rune) {
        AddControl(WC_STATICW, Wide(RUNE_TABLE[rune].caption).c_str(), SS_RIGHT, IDC_PLAN_RUNE_LABEL + rune);
        AddControl(WC_EDITW, L"0", WS_TABSTOP | ES_NUMBER | ES_RIGHT | (rune == 0 ? WS_GROUP : 0),
                   IDC_PLAN_RUNE_EDIT + rune, WS_EX_CLIENTEDGE);
        HWND spin = AddControl(UPDOWN_CLASSW, L"", UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                               IDC_PLAN_RUNE_SPIN + rune);
        ::SendMessageW(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(Item(IDC_PLAN_RUNE_EDIT + rune)), 0);
        ::SendMessageW(spin, UDM_SETRANGE32, 0, static_cast<LPARAM>(MAX_RUNE_COUNT_ITEM));
        ::SendMessageW(Item(IDC_PLAN_RUNE_EDIT + rune), EM_LIMITTEXT, COUNT_DIGITS, 0);
    }
    AddControl(WC_STATICW, L"", 0, IDC_PLAN_OWNED);
    AddControl(WC_BUTTONW, L"&Clear", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, IDC_PLAN_CLEAR);
    AddControl(WC_BUTTONW, L"Read your &saves", WS_TABSTOP | BS_PUSHBUTTON, IDC_PLAN_READ_SAVES);
    AddControl(WC_BUTTONW, L"Read a &folder...", WS_TABSTOP | BS_PUSHBUTTON, IDC_PLAN_READ_FOLDER);
    AddControl(WC_BUTTONW, L"&Open hoard...", WS_TABSTOP | BS_PUSHBUTTON, IDC_PLAN_OPEN_HOARD);
    AddControl(WC_BUTTONW, L"Save &hoard...", WS_TABSTOP | BS_PUSHBUTTON, IDC_PLAN_SAVE_HOARD);
    AddControl(WC_EDITW, L"", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, IDC_PLAN_STATUS);
    AddControl(WC_BUTTONW, L"Read the&m", WS_TABSTOP | BS_PUSHBUTTON, IDC_PLAN_READ_AGAIN);
    ::ShowWindow(Item(IDC_PLAN_READ_AGAIN), SW_HIDE);
    AddControl(WC_STATICW, L"&Gems", SS_RIGHT, IDC_PLAN_GEMS_LABEL);
    // Many kinds of gem make a long line: it wraps, every gem in sight.
    HWND gems = AddControl(WC_EDITW, L"", WS_TABSTOP | WS_GROUP | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL,
                           IDC_PLAN_GEMS, WS_EX_CLIENTEDGE);
    ::SendMessageW(gems, EM_SETCUEBANNER, TRUE,
                   reinterpret_cast<LPARAM>(L"not counted: read your saves, or type chipped-topaz:2, perfect-skull:1"));

    AddControl(WC_BUTTONW, L"Filters", BS_GROUPBOX, IDC_PLAN_FILTERS_GROUP);
    for (int type = 0; type < ITEM_TYPE_COUNT; ++type) {
        HWND box = AddControl(WC_BUTTONW, Wide(ITEM_TYPE_TABLE[type].textName).c_str(),
                              WS_TABSTOP | BS_AUTOCHECKBOX | (type == 0 ? WS_GROUP : 0), IDC_PLAN_CATEGORY + type);
        ::SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
    }
    AddControl(WC_STATICW, L"Le&vel", SS_RIGHT, IDC_PLAN_LEVEL_LABEL);
    const struct { int edit, spin, value; } levels[] = {{IDC_PLAN_MIN_LEVEL, IDC_PLAN_MIN_SPIN, LOWEST_LEVEL},
                                                         {IDC_PLAN_MAX_LEVEL, IDC_PLAN_MAX_SPIN, HIGHEST_LEVEL}};
    for (const auto& [edit, spin, value] : levels) {
        if (edit == IDC_PLAN_MAX_LEVEL)
            AddControl(WC_STATICW, L"to", SS_CENTER, IDC_PLAN_TO_LABEL);
        AddControl(WC_EDITW, std::to_wstring(value).c_str(), WS_TABSTOP | WS_GROUP | ES_NUMBER | ES_RIGHT, edit,
                   WS_EX_CLIENTEDGE);
        HWND updown = AddControl(UPDOWN_CLASSW, L"", UDS_SETBUDDYINT | UDS_ARROWKEYS, spin);
        ::SendMessageW(updown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(Item(edit)), 0);
        ::SendMessageW(updown, UDM_SETRANGE32, LOWEST_LEVEL, HIGHEST_LEVEL);
        ::SendMessageW(Item(edit), EM_LIMITTEXT, 2, 0);
    }
    AddControl(WC_STATICW, L"S&ockets", SS_RIGHT, IDC_PLAN_SOCKETS_LABEL);
    HWND sockets = AddControl(WC_COMBOBOXW, L"", WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST | WS_VSCROLL, IDC_PLAN_SOCKETS);
    for (const wchar_t* choice : {L"Any", L"2", L"3", L"4", L"5", L"6"})
        ::SendMessageW(sockets, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice));
    ::SendMessageW(sockets, CB_SETCURSEL, 0, 0);
    AddControl(WC_STATICW, L"&Text", SS_RIGHT, IDC_PLAN_TEXT_LABEL);
    AddControl(WC_EDITW, L"", WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, IDC_PLAN_TEXT, WS_EX_CLIENTEDGE);
    AddControl(WC_BUTTONW, L"Use the Horadric C&ube", WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, IDC_PLAN_CUBE);
    AddControl(WC_STATICW, L"Where you &play", SS_RIGHT, IDC_PLAN_REALM_LABEL);
    HWND realm = AddControl(WC_COMBOBOXW, L"", WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST | WS_VSCROLL, IDC_PLAN_REALM);
    for (const wchar_t* choice : REALM_CHOICES)
        ::SendMessageW(realm, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice));
    ::SendMessageW(realm, CB_SETCURSEL, 0, 0);

    HWND tabs = AddControl(WC_TABCONTROLW, L"", WS_TABSTOP | WS_GROUP, IDC_PLAN_VIEW_TABS);
    for (const wchar_t* name : {L"Rune words", L"Your rune words"}) {
        TCITEMW tab = {};
        tab.mask = TCIF_TEXT;
        tab.pszText = const_cast<wchar_t*>(name);
        ::SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(::SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0)),
                       reinterpret_cast<LPARAM>(&tab));
    }
    // The rows live here, not in the list: it asks for the texts it paints,
    // so that a refresh costs a repaint, not a cell-by-cell rewrite.
    HWND results = AddControl(WC_LISTVIEWW, L"",
                              WS_TABSTOP | WS_GROUP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDATA,
                              IDC_PLAN_RESULTS, WS_EX_CLIENTEDGE);
    ::SendMessageW(results, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    AddColumns(results, COLUMN_NAMES, COLUMN_WIDTHS, PLAN_COLUMN_COUNT, m_unit);
    HWND items = AddControl(WC_LISTVIEWW, L"", WS_TABSTOP | WS_GROUP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                            IDC_PLAN_WORD_ITEMS, WS_EX_CLIENTEDGE);
    ::SendMessageW(items, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    AddColumns(items, ITEM_COLUMNS, ITEM_WIDTHS, ITEM_COLUMN_COUNT, m_unit);
    ::ShowWindow(items, SW_HIDE);
    AddControl(WC_STATICW, L"", 0, IDC_PLAN_COUNT);
    AddControl(WC_EDITW, L"", WS_TABSTOP | WS_GROUP | WS_VSCROLL | ES_MULTILINE | ES_READONLY, IDC_PLAN_DETAILS,
               WS_EX_CLIENTEDGE);
    HWND bases = AddControl(WC_LISTVIEWW, L"", WS_TABSTOP | WS_GROUP | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER,
                            IDC_PLAN_BASES, WS_EX_CLIENTEDGE);
    ::SendMessageW(bases, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    AddColumns(bases, BASE_COLUMNS, BASE_WIDTHS, BASE_COLUMN_COUNT, m_unit);
    ShowSortArrow();
}

void PlannerWindow::LayOut()
{
    if (!Item(IDC_PLAN_RESULTS))
        return;
    // The gems box as many lines high as its text wraps into at its width,
    // taken from the results list while it keeps its fewest rows.
    const int listRoom = PlaceControls(m_gemsLines);
    const int wanted = std::clamp(static_cast<int>(::SendMessageW(Item(IDC_PLAN_GEMS), EM_GETLINECOUNT, 0, 0)), 1,
                                  MOST_GEMS_LINES);
    const int spare = (listRoom - FEWEST_LIST_LINES * (m_unit * 3 / 2 + 4)) / m_lineHeight;
    const int lines = std::max(1, std::min(wanted, m_gemsLines + spare));
    if (lines != m_gemsLines) {
        m_gemsLines = lines;
        PlaceControls(m_gemsLines);
    }
    ::InvalidateRect(m_hwnd, nullptr, TRUE);
}

int PlannerWindow::PlaceControls(int gemsLines)
{
    RECT client = {};
    ::GetClientRect(m_hwnd, &client);
    const int u = m_unit, margin = u / 2 + 2, line = u * 3 / 2 + 4, edit = u + 8;
    auto place = [this](int id, int x, int y, int width, int height) {
        ::MoveWindow(Item(id), x, y, width, height, FALSE);
    };
    // Runes: nine to a row, as the game's rune tab, with the buttons beside
    // them; on a narrow screen as many to a row as fit, the buttons below.
    const int cell = RuneCell(), label = u * 3, box = CountBoxWidth(), spinWidth = SpinWidth();
    const int buttonWidth = ButtonWidth(), buttonHeight = edit + 2;
    const int width = static_cast<int>(client.right);
    const bool beside = width >= RUNES_PER_ROW * cell + 2 * buttonWidth + 7 * margin;
    const int perRow = beside ? RUNES_PER_ROW : std::clamp((width - 4 * margin) / cell, 6, 11);
    const int runeRows = (RUNE_COUNT + perRow - 1) / perRow;
    const int runesHeight = runeRows * line + u + margin;
    place(IDC_PLAN_RUNES_GROUP, margin, margin, perRow * cell + 2 * margin, runesHeight);
    for (int rune = 0; rune < RUNE_COUNT; ++rune) {
        const int x = 2 * margin + (rune % perRow) * cell, y = margin + u + (rune / perRow) * line;
        place(IDC_PLAN_RUNE_LABEL + rune, x, y + 4, label - 4, u + 2);
        place(IDC_PLAN_RUNE_EDIT + rune, x + label, y, box - spinWidth, edit);
        place(IDC_PLAN_RUNE_SPIN + rune, x + label + box - spinWidth, y, spinWidth, edit);
    }
    // The read summary wraps in the room left, and scrolls when it needs more.
    int below = margin + runesHeight;
    if (beside) {
        const int besideRunes = perRow * cell + 4 * margin, buttonsRight = besideRunes + buttonWidth + margin;
        place(IDC_PLAN_OWNED, besideRunes, margin + u, buttonWidth, u + 4);
        place(IDC_PLAN_CLEAR, buttonsRight, margin + u - 4, buttonWidth, buttonHeight);
        place(IDC_PLAN_READ_SAVES, besideRunes, margin + u + line, buttonWidth, buttonHeight);
        place(IDC_PLAN_READ_FOLDER, buttonsRight, margin + u + line, buttonWidth, buttonHeight);
        place(IDC_PLAN_OPEN_HOARD, besideRunes, margin + u + 2 * line, buttonWidth, buttonHeight);
        place(IDC_PLAN_SAVE_HOARD, buttonsRight, margin + u + 2 * line, buttonWidth, buttonHeight);
        place(IDC_PLAN_STATUS, besideRunes, margin + u + 3 * line, std::max(u, width - besideRunes - margin),
              std::max(2 * u + 4, runesHeight - u - 3 * line - buttonHeight - margin / 2));
        place(IDC_PLAN_READ_AGAIN, besideRunes, margin + runesHeight - buttonHeight, buttonWidth, buttonHeight);
    } else {
        const int ids[] = {IDC_PLAN_OWNED, IDC_PLAN_CLEAR, IDC_PLAN_READ_SAVES, IDC_PLAN_READ_FOLDER,
                           IDC_PLAN_OPEN_HOARD, IDC_PLAN_SAVE_HOARD};
        const int perLine = std::max(1, (width - margin) / (buttonWidth + margin));
        int at = 0;
        for (int id : ids) {
            const int x = margin + (at % perLine) * (buttonWidth + margin);
            const int y = below + margin / 2 + (at / perLine) * (buttonHeight + margin / 2);
            place(id, x, id == IDC_PLAN_OWNED ? y + 4 : y, buttonWidth, id == IDC_PLAN_OWNED ? u + 4 : buttonHeight);
            ++at;
        }
        below += margin / 2 + ((at + perLine - 1) / perLine) * (buttonHeight + margin / 2);
        place(IDC_PLAN_STATUS, margin, below, std::max(u, width - 3 * margin - buttonWidth), 2 * u + 4);
        place(IDC_PLAN_READ_AGAIN, width - margin - buttonWidth, below, buttonWidth, buttonHeight);
        below += 2 * u + 4;
    }

    // The gems, the width of the window, `gemsLines` high; a scroll bar
    // shows the rest.
    place(IDC_PLAN_GEMS_LABEL, margin, below + margin / 2 + 4, 3 * u, u + 2);
    place(IDC_PLAN_GEMS, margin + 3 * u + u / 2, below + margin / 2,
          std::max(u, width - 2 * margin - 3 * u - u / 2), GemsHeight(gemsLines));
    below += margin / 2 + GemsHeight(gemsLines);

    // Filters: the categories in three rows of five, then the rest.
    const int filtersTop = below + margin / 2, column = 10 * u;
    int filtersHeight = 4 * line + u + margin;
    place(IDC_PLAN_FILTERS_GROUP, margin, filtersTop, std::max(5 * column + 2 * margin, width - 2 * margin),
          filtersHeight);
    for (int type = 0; type < ITEM_TYPE_COUNT; ++type)
        place(IDC_PLAN_CATEGORY + type, 2 * margin + (type % 5) * column, filtersTop + u + (type / 5) * line,
              column - u / 2, u + 6);
    const int y = filtersTop + u + 3 * line;
    int x = 2 * margin;
    auto next = [&](int id, int across, int down, int dy = 0) {
        place(id, x, y + dy, across, down);
        x += across + u / 2;
    };
    next(IDC_PLAN_LEVEL_LABEL, 3 * u, u + 2, 4);
    next(IDC_PLAN_MIN_LEVEL, 7 * u / 2 - spinWidth, edit);
    x -= u / 2;
    next(IDC_PLAN_MIN_SPIN, spinWidth, edit);
    next(IDC_PLAN_TO_LABEL, 2 * u, u + 2, 4);
    next(IDC_PLAN_MAX_LEVEL, 7 * u / 2 - spinWidth, edit);
    x -= u / 2;
    next(IDC_PLAN_MAX_SPIN, spinWidth, edit);
    next(IDC_PLAN_SOCKETS_LABEL, 4 * u, u + 2, 4);
    next(IDC_PLAN_SOCKETS, 4 * u, 10 * u);
    next(IDC_PLAN_TEXT_LABEL, 2 * u, u + 2, 4);
    next(IDC_PLAN_TEXT, 10 * u, edit);
    next(IDC_PLAN_CUBE, 12 * u, u + 6, 2);
    // Where the player plays: beside the rest when it fits, else a row of its own.
    const int realmLabel = 15 * u / 2, realmBox = 12 * u;
    int realmY = y;
    if (x + realmLabel + u / 2 + realmBox > width - 2 * margin) {
        x = 2 * margin;
        realmY = y + line;
        filtersHeight += line;
        ::MoveWindow(Item(IDC_PLAN_FILTERS_GROUP), margin, filtersTop,
                     std::max(5 * column + 2 * margin, width - 2 * margin), filtersHeight, FALSE);
    }
    place(IDC_PLAN_REALM_LABEL, x, realmY + 4, realmLabel, u + 2);
    place(IDC_PLAN_REALM, x + realmLabel + u / 2, realmY, realmBox, 10 * u);

    // Results and details share what is left, growing with the window.
    const int top = filtersTop + filtersHeight + margin / 2;
    const int inner = width - 2 * margin, height = client.bottom - top - margin;
    const int resultsWidth = inner * 3 / 5, detailsX = margin + resultsWidth + margin;
    const int detailsWidth = client.right - detailsX - margin;
    // The words or your items, as the tabs above them say; the other list
    // takes no room.
    const int tabsHeight = line + 2, listHeight = std::max(u, height - line - tabsHeight);
    place(IDC_PLAN_VIEW_TABS, margin, top, resultsWidth, tabsHeight);
    place(m_showItems ? IDC_PLAN_WORD_ITEMS : IDC_PLAN_RESULTS, margin, top + tabsHeight, resultsWidth, listHeight);
    place(m_showItems ? IDC_PLAN_RESULTS : IDC_PLAN_WORD_ITEMS, 0, 0, 0, 0);
    place(IDC_PLAN_COUNT, margin, top + tabsHeight + listHeight + 4, resultsWidth, u + 4);
    place(IDC_PLAN_DETAILS, detailsX, top, std::max(u, detailsWidth), std::max(u, height / 2));
    place(IDC_PLAN_BASES, detailsX, top + height / 2 + margin / 2, std::max(u, detailsWidth),
          std::max(u, height - height / 2 - margin / 2));
    return height - line - tabsHeight;
}

void PlannerWindow::OnCommand(int id, int code)
{
    if (m_building)
        return;
    switch (id) {
    case IDC_PLAN_CLEAR:
        m_model.hoard.fill(0);
        m_model.ClearGems();
        m_typedSinceRead = true;
        ShowCounts();
        return;
    case IDC_PLAN_READ_AGAIN:
        ReadSaves(m_watchedPaths);
        return;
    case IDC_PLAN_READ_SAVES: {
        const std::filesystem::path folder = DefaultSavesFolderPath();
        if (folder.empty())
            Tell(L"Windows does not say where your saved games are: choose the folder with \"Read a folder...\".",
                 MB_ICONERROR);
        else
            ReadSaves({folder.wstring()});
        return;
    }
    case IDC_PLAN_READ_FOLDER:
        ChooseFolderAndRead();
        return;
    case IDC_PLAN_OPEN_HOARD:
        ChooseAndOpenHoard();
        return;
    case IDC_PLAN_SAVE_HOARD:
        ChooseAndSaveHoard();
        return;
    default:
        break;
    }
    if (id == IDCANCEL) {
        ::PostMessageW(m_hwnd, WM_CLOSE, 0, 0);
        return;
    }
    if (id == IDC_PLAN_GEMS) {
        if (code == EN_CHANGE) {
            ReadGems();
            FitGems();
        }
        return;
    }
    if (id >= IDC_PLAN_RUNE_EDIT && id < IDC_PLAN_RUNE_EDIT + RUNE_COUNT) {
        if (code == EN_MAXTEXT) {
            // A digit past the limit was refused: say so.
            ::SetWindowTextW(Item(IDC_PLAN_STATUS),
                             (L"A count is at most " + std::to_wstring(MAX_RUNE_COUNT_ITEM) + L".").c_str());
        } else if (code == EN_CHANGE) {
            // One count changed: read just that one. A count past the limit
            // (pasted, or set from outside) is refused and the old one kept.
            int64_t& count = m_model.hoard[id - IDC_PLAN_RUNE_EDIT];
            const int64_t typed = Number(Item(id), 0);
            if (typed > MAX_RUNE_COUNT_ITEM) {
                ::SetWindowTextW(Item(IDC_PLAN_STATUS), (L"A count is at most " +
                                                         std::to_wstring(MAX_RUNE_COUNT_ITEM) + L": " +
                                                         std::to_wstring(typed) + L" was not taken.").c_str());
                m_building = true;
                ::SetWindowTextW(Item(id), std::to_wstring(count).c_str());
                m_building = false;
                return;
            }
            count = typed;
            m_typedSinceRead = true;
            ShowResults();
        }
        return;
    }
    const bool change = (code == EN_CHANGE && id != IDC_PLAN_DETAILS) || (code == BN_CLICKED && id != IDOK) ||
                        code == CBN_SELCHANGE;
    if (change) {
        ReadFilters();
        ShowResults();
    }
}

LRESULT PlannerWindow::OnNotify(NMHDR* header)
{
    if (header->idFrom == IDC_PLAN_VIEW_TABS && header->code == TCN_SELCHANGE) {
        ShowView(::SendMessageW(Item(IDC_PLAN_VIEW_TABS), TCM_GETCURSEL, 0, 0) == 1);
        return 0;
    }
    if (header->idFrom == IDC_PLAN_WORD_ITEMS && header->code == LVN_COLUMNCLICK) {
        const int column = reinterpret_cast<NMLISTVIEW*>(header)->iSubItem;
        m_itemAscending = column == m_itemColumn ? !m_itemAscending : true;
        m_itemColumn = column;
        FillItems();
        return 0;
    }
    if (header->idFrom == IDC_PLAN_WORD_ITEMS && header->code == LVN_ITEMCHANGED && !m_building) {
        const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
        if ((change->uChanged & LVIF_STATE) && ((change->uNewState ^ change->uOldState) & LVIS_SELECTED))
            ShowDetails();
        return 0;
    }
    if (header->idFrom == IDC_PLAN_RESULTS && header->code == LVN_COLUMNCLICK) {
        SortBy(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
        return 0;
    }
    if (header->idFrom == IDC_PLAN_RESULTS && header->code == LVN_GETDISPINFOW) {
        LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(header)->item;
        if ((item.mask & LVIF_TEXT) && item.iItem >= 0 && item.iItem < static_cast<int>(m_wideRows.size()) &&
            item.iSubItem >= 0 && item.iSubItem < PLAN_COLUMN_COUNT)
            item.pszText = const_cast<wchar_t*>(
                m_wideRows[static_cast<size_t>(item.iItem)][static_cast<size_t>(item.iSubItem)].c_str());
        return 0;
    }
    if (header->idFrom == IDC_PLAN_RESULTS && header->code == LVN_ITEMCHANGED && !m_building) {
        const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
        if ((change->uChanged & LVIF_STATE) && ((change->uNewState ^ change->uOldState) & LVIS_SELECTED))
            ShowDetails();
    }
    return 0;
}

void PlannerWindow::ReadControls()
{
    for (int rune = 0; rune < RUNE_COUNT; ++rune)
        m_model.hoard[rune] = std::min(Number(Item(IDC_PLAN_RUNE_EDIT + rune), 0), MAX_RUNE_COUNT_ITEM);
    ReadFilters();
}

void PlannerWindow::ReadFilters()
{
    PlanFilter& filter = m_model.filter;
    filter.typeMask = 0;
    for (int type = 0; type < ITEM_TYPE_COUNT; ++type) {
        if (::SendMessageW(Item(IDC_PLAN_CATEGORY + type), BM_GETCHECK, 0, 0) == BST_CHECKED)
            filter.typeMask |= ITEM_TYPE_TABLE[type].bit;
    }
    filter.minLevel = static_cast<int32_t>(
        std::clamp<int64_t>(Number(Item(IDC_PLAN_MIN_LEVEL), LOWEST_LEVEL), LOWEST_LEVEL, HIGHEST_LEVEL));
    filter.maxLevel = static_cast<int32_t>(
        std::clamp<int64_t>(Number(Item(IDC_PLAN_MAX_LEVEL), HIGHEST_LEVEL), LOWEST_LEVEL, HIGHEST_LEVEL));
    const LRESULT sockets = ::SendMessageW(Item(IDC_PLAN_SOCKETS), CB_GETCURSEL, 0, 0);
    filter.sockets = sockets > 0 ? static_cast<int>(sockets) + 1 : 0;
    wchar_t text[256] = L"";
    ::GetWindowTextW(Item(IDC_PLAN_TEXT), text, 256);
    filter.textWords.clear();
    std::string words = Utf8(text);
    for (size_t start = 0; start < words.size();) {
        const size_t blank = std::min(words.find(' ', start), words.size());
        if (blank > start)
            filter.textWords.push_back(Windows1252FromUtf8(words.substr(start, blank - start)));
        start = blank + 1;
    }
    m_model.useCube = ::SendMessageW(Item(IDC_PLAN_CUBE), BM_GETCHECK, 0, 0) == BST_CHECKED;
    const LRESULT realm = ::SendMessageW(Item(IDC_PLAN_REALM), CB_GETCURSEL, 0, 0);
    filter.realm = realm > 0 ? static_cast<PlanRealm>(realm) : PlanRealm::Any;
}

void PlannerWindow::ReadGems()
{
    wchar_t text[4096] = L"";
    ::GetWindowTextW(Item(IDC_PLAN_GEMS), text, 4096);
    // A line break pasted in parts gems as a comma does.
    std::wstring typed = text;
    std::replace_if(typed.begin(), typed.end(), [](wchar_t c) { return c == L'\r' || c == L'\n'; }, L',');
    std::string problem;
    if (!m_model.SetGems(Utf8(typed), &problem)) {
        // Refused whole: the gems counted stay, and say which they are.
        const std::string counted = m_model.GemsText();
        ::SetWindowTextW(Item(IDC_PLAN_STATUS),
                         Wide("Gems not taken: " + problem + ". Counted: " +
                              (counted.empty() ? "none, gems not counted" : counted) + ".")
                             .c_str());
        return;
    }
    m_typedSinceRead = true;
    ShowResults();
}

void PlannerWindow::FitGems()
{
    const int lines = static_cast<int>(::SendMessageW(Item(IDC_PLAN_GEMS), EM_GETLINECOUNT, 0, 0));
    if (std::min(lines, MOST_GEMS_LINES) != m_gemsLines)
        LayOut();
}

void PlannerWindow::Refresh()
{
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

void PlannerWindow::FillResults()
{
    const int selected = SelectedEntry();
    const int selectedRow = static_cast<int>(
        ::SendMessageW(Item(IDC_PLAN_RESULTS), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    std::string countLine;
    m_rows = m_model.Rows(m_sortColumn, m_ascending, &countLine);
    m_wideRows.clear();
    for (const PlanTableRow& row : m_rows) {
        m_wideRows.emplace_back();
        for (const std::string& cell : row.cells)
            m_wideRows.back().push_back(Wide(cell));
    }
    HWND list = Item(IDC_PLAN_RESULTS);
    m_building = true;
    // Setting the count is dear (under Wine, 19 ms): only when it changes.
    if (static_cast<size_t>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)) != m_rows.size())
        ::SendMessageW(list, LVM_SETITEMCOUNT, m_rows.size(), LVSICF_NOSCROLL);
    // The selection follows its word to its new row, or goes.
    int keep = -1;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].entryIndex == selected)
            keep = static_cast<int>(i);
    }
    if (keep != selectedRow) {
        LVITEMW state = {};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
        if (keep >= 0) {
            state.state = LVIS_SELECTED | LVIS_FOCUSED;
            ::SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(keep), reinterpret_cast<LPARAM>(&state));
        }
    }
    ::InvalidateRect(list, nullptr, FALSE);
    m_building = false;
    if (!m_showItems)
        SetTextIfChanged(Item(IDC_PLAN_COUNT), Wide(countLine));
    ShowDetails();
}

int PlannerWindow::SelectedEntry() const
{
    const int row = static_cast<int>(
        ::SendMessageW(Item(IDC_PLAN_RESULTS), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(row)].entryIndex : -1;
}

void PlannerWindow::ShowView(bool items)
{
    m_showItems = items;
    ::SendMessageW(Item(IDC_PLAN_VIEW_TABS), TCM_SETCURSEL, items ? 1 : 0, 0);
    ::ShowWindow(Item(IDC_PLAN_WORD_ITEMS), items ? SW_SHOW : SW_HIDE);
    ::ShowWindow(Item(IDC_PLAN_RESULTS), items ? SW_HIDE : SW_SHOW);
    LayOut();
    FillItems();
    if (!items)
        FillResults();
}

void PlannerWindow::FillItems()
{
    if (!m_showItems)
        return;
    m_items = m_model.wordItems;
    SortWordItems(m_items, static_cast<WordItemColumn>(m_itemColumn), m_itemAscending);
    HWND list = Item(IDC_PLAN_WORD_ITEMS);
    m_building = true;
    ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    int row = 0;
    std::vector<int> widths(ITEM_WIDTHS, ITEM_WIDTHS + ITEM_COLUMN_COUNT);
    for (int& width : widths)
        width *= m_unit;
    for (const OwnedWordItem& item : m_items) {
        const std::vector<std::string> cells = WordItemCells(item);
        const int at = AddRow(list, row++, Wide(cells[0]), 0);
        for (int column = 0; column < ITEM_COLUMN_COUNT; ++column) {
            const std::wstring cell = Wide(cells[static_cast<size_t>(column)]);
            if (column > 0)
                SetCell(list, at, column, cell);
            // Each column as wide as its longest text: every cell whole.
            widths[static_cast<size_t>(column)] = std::max(
                widths[static_cast<size_t>(column)],
                static_cast<int>(::SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(cell.c_str()))) +
                    m_unit);
        }
    }
    for (int column = 0; column < ITEM_COLUMN_COUNT; ++column)
        ::SendMessageW(list, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column),
                       MAKELPARAM(widths[static_cast<size_t>(column)], 0));
    ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
    m_building = false;
    const size_t count = m_items.size();
    SetTextIfChanged(Item(IDC_PLAN_COUNT),
                     count == 0 ? std::wstring(L"No rune word item: read your saves")
                                : std::to_wstring(count) + (count == 1 ? L" rune word item" : L" rune word items") +
                                      L"; quality: where the rolls lie between the worst (0%) and the best (100%)");
    ShowDetails();
}

void PlannerWindow::ShowDetails()
{
    const int entry = m_showItems ? -1 : SelectedEntry();
    std::wstring text;
    if (m_showItems) {
        const int row = static_cast<int>(::SendMessageW(Item(IDC_PLAN_WORD_ITEMS), LVM_GETNEXTITEM,
                                                        static_cast<WPARAM>(-1), LVNI_SELECTED));
        if (row >= 0 && row < static_cast<int>(m_items.size())) {
            text = Wide(WordItemRollsText(m_items[static_cast<size_t>(row)]));
            for (size_t at = text.find(L'\n'); at != std::wstring::npos; at = text.find(L'\n', at + 2))
                text.replace(at, 1, L"\r\n");
        }
    } else if (entry >= 0) {
        text = WideFrom1252(DetailsText(m_model.catalogue.Entry(entry)).c_str());
        const std::vector<std::string> steps = m_model.CubePlanOf(entry);
        if (!steps.empty()) {
            text += L"\r\n\r\n" + Wide(m_model.CubePlanHeading());
            for (const std::string& step : steps)
                text += L"\r\n" + Wide(step);
        }
        // The player's own bases whole here, where the lines wrap; the
        // bases list names them short.
        const std::vector<std::string> yours = m_model.YourBasesOf(entry);
        for (size_t at = 0; at < yours.size(); ++at)
            text += (at == 0 ? L"\r\n\r\n" : L"\r\n") + Wide(yours[at]);
    }
    if (text != m_detailsText) {
        m_detailsText = text;
        ::SetWindowTextW(Item(IDC_PLAN_DETAILS), text.c_str());
    }
    // The bases change with the word and with the saves read.
    if (entry == m_basesEntry && m_model.owned.size() == m_basesOwned)
        return;
    m_basesEntry = entry;
    m_basesOwned = m_model.owned.size();
    HWND bases = Item(IDC_PLAN_BASES);
    ::SendMessageW(bases, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(bases, LVM_DELETEALLITEMS, 0, 0);
    if (entry < 0) {
        ::SendMessageW(bases, WM_SETREDRAW, TRUE, 0);
        return;
    }
    int row = 0, nameWidth = BASE_WIDTHS[0] * m_unit;
    for (const PlannerModel::BaseLine& line : m_model.BasesOf(entry)) {
        const BaseRecord& record = *line.record;
        const std::wstring name = Wide(PlannerModel::BaseLineShortName(line));
        const int at = AddRow(bases, row++, name, 0);
        // The name column as wide as its longest name: the marker and the place whole.
        nameWidth = std::max(nameWidth, static_cast<int>(::SendMessageW(bases, LVM_GETSTRINGWIDTHW, 0,
                                                                        reinterpret_cast<LPARAM>(name.c_str()))) +
                                            m_unit);
        const std::wstring cells[] = {Wide(KindCaption(KindOrder(record.kind))), Wide(record.tier),
                                      std::to_wstring(record.itemLevel),
                                      record.level ? std::to_wstring(record.level) : L"-",
                                      record.strength ? std::to_wstring(record.strength) : L"-",
                                      record.dexterity ? std::to_wstring(record.dexterity) : L"-"};
        for (int column = 0; column < 6; ++column)
            SetCell(bases, at, column + 1, cells[column]);
    }
    ::SendMessageW(bases, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(nameWidth, 0));
    ::SendMessageW(bases, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(bases, nullptr, TRUE);
}

void PlannerWindow::SortBy(int column)
{
    if (column < 0 || column >= PLAN_COLUMN_COUNT)
        return;
    m_ascending = column == m_sortColumn ? !m_ascending : true;
    m_sortColumn = static_cast<PlanColumn>(column);
    ShowSortArrow();
    FillResults();
}

void PlannerWindow::ShowSortArrow()
{
    HWND header = reinterpret_cast<HWND>(::SendMessageW(Item(IDC_PLAN_RESULTS), LVM_GETHEADER, 0, 0));
    for (int column = 0; column < PLAN_COLUMN_COUNT; ++column) {
        HDITEMW item = {};
        item.mask = HDI_FORMAT;
        ::SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
        item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
        if (column == m_sortColumn)
            item.fmt |= m_ascending ? HDF_SORTUP : HDF_SORTDOWN;
        ::SendMessageW(header, HDM_SETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
    }
}

bool PlannerWindow::PreTranslate(MSG* msg)
{
    if (!m_hwnd)
        return false;
    if (m_keys && ::TranslateAcceleratorW(m_hwnd, m_keys, msg))
        return true;
    return ::IsDialogMessageW(m_hwnd, msg);
}

void PlannerWindow::ShowCounts()
{
    m_building = true;
    for (int rune = 0; rune < RUNE_COUNT; ++rune)
        ::SetWindowTextW(Item(IDC_PLAN_RUNE_EDIT + rune), std::to_wstring(m_model.hoard[rune]).c_str());
    ::SetWindowTextW(Item(IDC_PLAN_GEMS), Wide(m_model.GemsHaveText()).c_str());
    m_building = false;
    FitGems();
    Refresh();
}

void PlannerWindow::Tell(const std::wstring& text, UINT icon)
{
    g_messageBox(m_hwnd, text.c_str(), L"Tolvane Planner", MB_OK | icon);
}

void PlannerWindow::OpenPaths(const std::vector<std::wstring>& given)
{
    // An empty argument ("") names nothing.
    std::vector<std::wstring> paths;
    for (const std::wstring& path : given) {
        if (!path.empty())
            paths.push_back(path);
    }
    if (paths.empty())
        return;
    if (std::all_of(paths.begin(), paths.end(), IsSavePath))
        ReadSaves(paths);
    else
        OpenHoard(paths.front());
}

void PlannerWindow::ReadSaves(const std::vector<std::wstring>& paths)
{
    const std::vector<std::wstring> named = paths;  // `paths` may be the watched ones, replaced below
    const std::string line = m_model.ReadSaves(std::vector<std::filesystem::path>(named.begin(), named.end()));
    if (m_model.lastReadSomething) {
        m_typedSinceRead = false;
        ::ShowWindow(Item(IDC_PLAN_READ_AGAIN), SW_HIDE);
        ShowCounts();
        Watch(named);
    }
    ::SetWindowTextW(Item(IDC_PLAN_STATUS), Wide(line).c_str());
    m_basesEntry = -2;  // the player's own bases may have changed
    FillItems();
    ShowDetails();
}

bool PlannerWindow::OpenHoard(const std::wstring& path)
{
    std::string problem;
    if (!m_model.OpenHoard(std::filesystem::path(path), &problem)) {
        Tell(Wide(problem), MB_ICONERROR);
        return false;
    }
    m_basesEntry = -2;
    m_typedSinceRead = true;  // not from the saves: a write of theirs must not replace it
    ShowCounts();
    FillItems();
    ::SetWindowTextW(Item(IDC_PLAN_STATUS), (L"Opened " + std::filesystem::path(path).filename().wstring()).c_str());
    return true;
}

bool PlannerWindow::SaveHoard(const std::wstring& path)
{
    ReadControls();
    std::string problem;
    if (!m_model.SaveHoard(std::filesystem::path(path), &problem)) {
        Tell(Wide(problem), MB_ICONERROR);
        return false;
    }
    ::SetWindowTextW(Item(IDC_PLAN_STATUS), (L"Saved " + std::filesystem::path(path).filename().wstring()).c_str());
    return true;
}

namespace {

// Asks for a hoard file with the system's own box; empty when cancelled or
// when the box failed, with its error in `failure` (0 for a cancel).
std::wstring ChooseHoardFile(HWND owner, bool saving, DWORD* failure)
{
    // Room for the longest path Windows takes.
    std::wstring path(32768, L'\0');
    if (saving)
        path.replace(0, 9, L"hoard.txt");
    OPENFILENAMEW choice = {};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = owner;
    choice.lpstrFilter = HOARD_FILTER;
    choice.lpstrFile = &path[0];
    choice.nMaxFile = static_cast<DWORD>(path.size());
    choice.lpstrDefExt = L"txt";
    choice.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | (saving ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    const bool chosen = saving ? ::GetSaveFileNameW(&choice) : ::GetOpenFileNameW(&choice);
    *failure = chosen ? 0 : ::CommDlgExtendedError();
    return chosen ? std::wstring(path.c_str()) : L"";
}

}  // namespace

void PlannerWindow::ChooseAndOpenHoard()
{
    DWORD failure = 0;
    const std::wstring path = ChooseHoardFile(m_hwnd, false, &failure);
    if (failure)
        Tell(L"The file chooser cannot be shown (error " + std::to_wstring(failure) + L").", MB_ICONERROR);
    else if (!path.empty())
        OpenHoard(path);
}

void PlannerWindow::ChooseAndSaveHoard()
{
    DWORD failure = 0;
    const std::wstring path = ChooseHoardFile(m_hwnd, true, &failure);
    if (failure)
        Tell(L"The file chooser cannot be shown (error " + std::to_wstring(failure) + L").", MB_ICONERROR);
    else if (!path.empty())
        SaveHoard(path);
}

void PlannerWindow::ChooseFolderAndRead()
{
    // The common item dialog, picking folders; COM is started by the program
    // (apartment-threaded) before any shell dialog.
    IFileOpenDialog* dialog = nullptr;
    HRESULT result = ::CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog));
    if (FAILED(result)) {
        Tell(L"The folder chooser cannot be shown (error 0x" + Hex(result) + L").", MB_ICONERROR);
        return;
    }
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    dialog->SetTitle(L"The folder of your saves");
    std::wstring folder;
    result = dialog->Show(m_hwnd);
    IShellItem* item = nullptr;
    if (SUCCEEDED(result) && SUCCEEDED(result = dialog->GetResult(&item))) {
        PWSTR path = nullptr;
        result = item->GetDisplayName(SIGDN_FILESYSPATH, &path);
        if (SUCCEEDED(result))
            folder = path;
        ::CoTaskMemFree(path);
        item->Release();
    }
    dialog->Release();
    if (result == HRESULT_FROM_WIN32(ERROR_CANCELLED))
        return;
    if (FAILED(result)) {
        Tell(L"The chosen folder cannot be read (error 0x" + Hex(result) + L").", MB_ICONERROR);
        return;
    }
    ReadSaves({folder});
}

void PlannerWindow::Watch(const std::vector<std::wstring>& paths)
{
    StopWatching();
    m_watchedPaths = paths;
    std::vector<std::wstring> folders;
    for (const std::wstring& path : paths) {
        std::error_code error;
        const std::filesystem::path named(path);
        const std::wstring folder =
            std::filesystem::is_directory(named, error) ? named.wstring() : named.parent_path().wstring();
        if (folder.empty() || std::find(folders.begin(), folders.end(), folder) != folders.end())
            continue;
        folders.push_back(folder);
        // A change handle opens the folder, never a save: the game keeps
        // writing and replacing its files as it likes.
        const HANDLE change = ::FindFirstChangeNotificationW(
            folder.c_str(), FALSE,
            FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE);
        if (change != INVALID_HANDLE_VALUE)
            m_changes.push_back(change);
    }
    if (!m_changes.empty() && !::SetTimer(m_hwnd, WATCH_TIMER, WATCH_TICK_MS, nullptr))
        StopWatching();  // without a timer nothing would look: read by hand as before
}

void PlannerWindow::StopWatching()
{
    if (m_hwnd)
        ::KillTimer(m_hwnd, WATCH_TIMER);
    for (HANDLE change : m_changes)
        ::FindCloseChangeNotification(change);
    m_changes.clear();
    m_changePending = false;
    m_retries = 0;
}

void PlannerWindow::OnWatchTimer()
{
    const ULONGLONG now = ::GetTickCount64();
    for (HANDLE change : m_changes) {
        if (::WaitForSingleObject(change, 0) == WAIT_OBJECT_0) {
            ::FindNextChangeNotification(change);
            m_changePending = true;
            m_changedAt = now;
        }
    }
    if (!m_changePending || now - m_changedAt < SETTLE_MS)
        return;
    m_changePending = false;
    if (m_typedSinceRead) {
        // The player's own counts stay until they ask.
        ::SetWindowTextW(Item(IDC_PLAN_STATUS), L"Your saves changed. Your counts stay as you typed them.");
        ::ShowWindow(Item(IDC_PLAN_READ_AGAIN), SW_SHOW);
        return;
    }
    ReadAgain();
}

void PlannerWindow::ReadAgain()
{
    const std::vector<std::filesystem::path> paths(m_watchedPaths.begin(), m_watchedPaths.end());
    std::string line = m_model.ReadSaves(paths, true);
    if (m_model.lastReadWaiting && m_retries < MOST_RETRIES) {
        // Written since and unreadable: half written, most likely; look again shortly.
        ++m_retries;
        m_changePending = true;
        m_changedAt = ::GetTickCount64() - SETTLE_MS + WATCH_TICK_MS;
        return;
    }
    m_retries = 0;
    if (m_model.lastReadWaiting)
        line = m_model.ReadSaves(paths);
    if (m_model.lastReadSomething)
        ShowCounts();
    ::SetWindowTextW(Item(IDC_PLAN_STATUS), (L"Read again after the game wrote: " + Wide(line)).c_str());
    m_basesEntry = -2;
    FillItems();
    ShowDetails();
}
