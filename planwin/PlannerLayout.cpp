// The planner window's controls made, and placed at the screen's scale.

#include "planwin/PlannerWindow.h"

#include <commctrl.h>

#include <algorithm>

#include "catalogue/RuneTables.h"
#include "planwin/PlannerIds.h"
#include "planwin/PlannerWindowParts.h"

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

int PlannerWindow::GemsLinesWanted() const
{
    const int lines = static_cast<int>(::SendMessageW(Item(IDC_PLAN_GEMS), EM_GETLINECOUNT, 0, 0));
    return std::clamp(lines, 1, MOST_GEMS_LINES);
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
    m_gemsWanted = GemsLinesWanted();
    const int over = listRoom - FEWEST_LIST_LINES * (m_unit * 3 / 2 + 4);
    const int spare = over >= 0 ? over / m_lineHeight : -((m_lineHeight - 1 - over) / m_lineHeight);
    const int lines = std::max(1, std::min(m_gemsWanted, m_gemsLines + spare));
    if (lines != m_gemsLines) {
        m_gemsLines = lines;
        PlaceControls(m_gemsLines);
    }
    FitScrollBar(Item(IDC_PLAN_STATUS));
    FitScrollBar(Item(IDC_PLAN_GEMS));
    ::InvalidateRect(m_hwnd, nullptr, TRUE);
}

void PlannerWindow::ShowStatus(const std::wstring& text)
{
    ::SetWindowTextW(Item(IDC_PLAN_STATUS), text.c_str());
    FitScrollBar(Item(IDC_PLAN_STATUS));
}

void PlannerWindow::FitScrollBar(HWND box) const
{
    if (!box)
        return;
    // Measured without the bar, which takes width and so may add a line.
    ::ShowScrollBar(box, SB_VERT, FALSE);
    RECT inside = {};
    ::GetClientRect(box, &inside);
    const int shown = std::max(1, static_cast<int>(inside.bottom) / std::max(1, m_lineHeight));
    const int lines = static_cast<int>(::SendMessageW(box, EM_GETLINECOUNT, 0, 0));
    if (lines > shown)
        ::ShowScrollBar(box, SB_VERT, TRUE);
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

