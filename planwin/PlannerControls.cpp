// The planner window's controls made, in tab order, and the font and
// measures of the screen's scale.

#include "planwin/PlannerWindow.h"

#include <commctrl.h>

#include <algorithm>

#include "catalogue/RuneTables.h"
#include "planwin/PlannerIds.h"
#include "planwin/PlannerWindowParts.h"
#include "wincontrols/Button.h"
#include "wincontrols/Combo.h"
#include "wincontrols/Edit.h"
#include "wincontrols/ListView.h"
#include "wincontrols/Tab.h"
#include "wincontrols/UpDown.h"

void PlannerWindow::UseScale(int dpi)
{
    // The dialog's font at the screen's scale, and the layout's measure.
    HFONT font = ::CreateFontW(-::MulDiv(8, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                               L"MS Shell Dlg 2");
    for (const auto& control : m_controls)
        Control(control.second).SetFont(font, false);
    if (!m_measure)
        m_measure = ::CreateCompatibleDC(nullptr);
    ::SelectObject(m_measure, font);
    if (m_font)
        ::DeleteObject(m_font);
    m_font = font;
    m_dpi = dpi;
    m_unit = ::MulDiv(13, dpi, 96);
    SIZE digits = {};
    ::GetTextExtentPoint32W(m_measure, L"0123456789", 10, &digits);
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(m_measure, &metrics);
    m_lineHeight = metrics.tmHeight > 0 ? static_cast<int>(metrics.tmHeight) : m_unit + 2;
    m_digitWidth = (digits.cx + 9) / 10;
    // The columns at the new scale; the bases' names are measured again.
    SetColumnWidths(Item(IDC_PLAN_BASES), BASE_WIDTHS, BASE_COLUMN_COUNT, m_unit);
    SetColumnWidths(Item(IDC_PLAN_WORD_ITEMS), ITEM_WIDTHS, ITEM_COLUMN_COUNT, m_unit);
    FitResultColumns();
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
    Control(control).SetFont(m_font, false);
    m_controls.push_back({id, control});
    return control;
}

namespace {

// A count box: digits only, scrolling rather than refusing a digit past its
// width, so that a count too large arrives whole to be refused and told.
constexpr DWORD COUNT_BOX = WS_TABSTOP | ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL;

void AddChoices(HWND combo, std::initializer_list<const wchar_t*> choices)
{
    for (const wchar_t* choice : choices)
        Combo(combo).AddString(choice);
    Combo(combo).Select(0);
}

// The list views: a row selected whole, and their columns.
void MakeList(HWND list, const wchar_t* const* names, const int* widths, int count, int unit)
{
    ListView(list).SetFullRowSelect();
    AddColumns(list, names, widths, count, unit);
}

void AddTabs(HWND tabs, std::initializer_list<const wchar_t*> names)
{
    for (const wchar_t* name : names)
        Tab(tabs).InsertItem(-1, name);
}

}  // namespace

void PlannerWindow::CreateControls()
{
    // In tab order: runes, gems, filters, the save-reading controls, the
    // message, results, details.
    CreateCounts();
    CreateFilters();
    CreateActions();
    CreateAnswer();
}

void PlannerWindow::CreateCounts()
{
    AddControl(WC_BUTTONW, L"&Runes you own", BS_GROUPBOX, IDC_PLAN_RUNES_GROUP);
    for (int rune = 0; rune < RUNE_COUNT; ++rune) {
        AddControl(WC_STATICW, Wide(RUNE_TABLE[rune].caption).c_str(), SS_RIGHT, IDC_PLAN_RUNE_LABEL + rune);
        HWND box = AddControl(WC_EDITW, L"0", COUNT_BOX | (rune == 0 ? WS_GROUP : 0), IDC_PLAN_RUNE_EDIT + rune,
                              WS_EX_CLIENTEDGE);
        Edit(box).Limit(COUNT_TYPED_DIGITS);
        const UpDown spin(AddControl(UPDOWN_CLASSW, L"", UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                                     IDC_PLAN_RUNE_SPIN + rune));
        spin.SetBuddy(box);
        spin.SetRange(0, MAX_RUNE_COUNT_ITEM);
    }
    AddControl(WC_BUTTONW, L"&Gems you own", BS_GROUPBOX, IDC_PLAN_GEMS_GROUP);
    for (int kind = 0; kind < GEM_KIND_COUNT; ++kind)
        AddControl(WC_STATICW, GEM_KINDS[kind], SS_CENTER, IDC_PLAN_GEM_KIND + kind);
    for (int grade = 0; grade < GEM_GRADE_COUNT; ++grade) {
        AddControl(WC_STATICW, GEM_GRADES[grade], SS_RIGHT, IDC_PLAN_GEM_GRADE + grade);
        // Row by row, as the eye reads the grid; empty: not counted.
        for (int kind = 0; kind < GEM_KIND_COUNT; ++kind) {
            Edit(AddControl(WC_EDITW, L"", COUNT_BOX | (kind == 0 && grade == 0 ? WS_GROUP : 0),
                            IDC_PLAN_GEM_EDIT + kind * GEM_GRADE_COUNT + grade, WS_EX_CLIENTEDGE))
                .Limit(COUNT_TYPED_DIGITS);
        }
    }
}

void PlannerWindow::CreateFilters()
{
    AddControl(WC_BUTTONW, L"Filters", BS_GROUPBOX, IDC_PLAN_FILTERS_GROUP);
    for (int type = 0; type < ITEM_TYPE_COUNT; ++type) {
        Button(AddControl(WC_BUTTONW, Wide(ITEM_TYPE_TABLE[type].textName).c_str(),
                          WS_TABSTOP | BS_AUTOCHECKBOX | (type == 0 ? WS_GROUP : 0), IDC_PLAN_CATEGORY + type))
            .SetChecked(true);
    }
    AddControl(WC_STATICW, L"Le&vel", SS_RIGHT, IDC_PLAN_LEVEL_LABEL);
    const struct { int edit, spin, value; } levels[] = {{IDC_PLAN_MIN_LEVEL, IDC_PLAN_MIN_SPIN, LOWEST_LEVEL},
                                                         {IDC_PLAN_MAX_LEVEL, IDC_PLAN_MAX_SPIN, HIGHEST_LEVEL}};
    for (const auto& [edit, spin, value] : levels) {
        if (edit == IDC_PLAN_MAX_LEVEL)
            AddControl(WC_STATICW, L"to", SS_CENTER, IDC_PLAN_TO_LABEL);
        AddControl(WC_EDITW, std::to_wstring(value).c_str(), WS_TABSTOP | WS_GROUP | ES_NUMBER | ES_RIGHT, edit,
                   WS_EX_CLIENTEDGE);
        const UpDown updown(AddControl(UPDOWN_CLASSW, L"", UDS_SETBUDDYINT | UDS_ARROWKEYS, spin));
        updown.SetBuddy(Item(edit));
        updown.SetRange(LOWEST_LEVEL, HIGHEST_LEVEL);
        Edit(Item(edit)).Limit(2);
    }
    AddControl(WC_STATICW, L"S&ockets", SS_RIGHT, IDC_PLAN_SOCKETS_LABEL);
    AddChoices(AddControl(WC_COMBOBOXW, L"", WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST | WS_VSCROLL, IDC_PLAN_SOCKETS),
               {L"Any", L"2", L"3", L"4", L"5", L"6"});
    AddControl(WC_STATICW, L"&Text", SS_RIGHT, IDC_PLAN_TEXT_LABEL);
    AddControl(WC_EDITW, L"", WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, IDC_PLAN_TEXT, WS_EX_CLIENTEDGE);
    AddControl(WC_BUTTONW, L"Use the Horadric C&ube", WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, IDC_PLAN_CUBE);
    // The world of the saves counted; "Where you play" follows it.
    AddControl(WC_STATICW, L"&World", SS_RIGHT, IDC_PLAN_WORLD_LABEL);
    AddChoices(AddControl(WC_COMBOBOXW, L"", WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST | WS_VSCROLL, IDC_PLAN_WORLD),
               {L"No saves read"});
    ::EnableWindow(Item(IDC_PLAN_WORLD), FALSE);
    AddControl(WC_STATICW, L"Where you &play", SS_RIGHT, IDC_PLAN_REALM_LABEL);
    AddChoices(AddControl(WC_COMBOBOXW, L"", WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST | WS_VSCROLL, IDC_PLAN_REALM),
               {REALM_CHOICES[0], REALM_CHOICES[1], REALM_CHOICES[2]});
    AddControl(WC_STATICW, L"Game mo&de", SS_RIGHT, IDC_PLAN_GAME_LABEL);
    AddChoices(AddControl(WC_COMBOBOXW, L"", WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST | WS_VSCROLL, IDC_PLAN_GAME),
               {GAME_CHOICES[0], GAME_CHOICES[1], GAME_CHOICES[2]});
    // Where the screen is small: which pane shows, below the tabs.
    AddTabs(AddControl(WC_TABCONTROLW, L"", WS_TABSTOP | WS_GROUP, IDC_PLAN_INPUT_TABS),
            {L"Runes", L"Gems", L"Filters"});
}

void PlannerWindow::CreateActions()
{
    AddControl(WC_BUTTONW, L"Read your &saves", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, IDC_PLAN_READ_SAVES);
    AddControl(WC_BUTTONW, L"Read a &folder...", WS_TABSTOP | BS_PUSHBUTTON, IDC_PLAN_READ_FOLDER);
    AddControl(WC_BUTTONW, L"&Open hoard...", WS_TABSTOP | BS_PUSHBUTTON, IDC_PLAN_OPEN_HOARD);
    AddControl(WC_BUTTONW, L"Save &hoard...", WS_TABSTOP | BS_PUSHBUTTON, IDC_PLAN_SAVE_HOARD);
    AddControl(WC_BUTTONW, L"&Clear", WS_TABSTOP | BS_PUSHBUTTON, IDC_PLAN_CLEAR);
    AddControl(WC_STATICW, L"", 0, IDC_PLAN_OWNED);
    // Its scroll bar, shown only when the text needs it, made with the box:
    // an edit control answers its bar's arrows only when it was made with one.
    AddControl(WC_EDITW, L"", ES_MULTILINE | ES_READONLY | WS_VSCROLL, IDC_PLAN_STATUS);
    AddControl(WC_BUTTONW, L"Read the&m", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, IDC_PLAN_READ_AGAIN);
    ::ShowWindow(Item(IDC_PLAN_READ_AGAIN), SW_HIDE);
}

void PlannerWindow::CreateAnswer()
{
    AddTabs(AddControl(WC_TABCONTROLW, L"", WS_TABSTOP | WS_GROUP, IDC_PLAN_VIEW_TABS),
            {L"Rune words", L"Your rune words"});
    // The rows live here, not in the list: it asks for the texts it paints,
    // so that a refresh costs a repaint, not a cell-by-cell rewrite.
    MakeList(AddControl(WC_LISTVIEWW, L"",
                        WS_TABSTOP | WS_GROUP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDATA,
                        IDC_PLAN_RESULTS, WS_EX_CLIENTEDGE),
             ResultHeadings(), COLUMN_WIDTHS, PLAN_COLUMN_COUNT, m_unit);
    HWND items = AddControl(WC_LISTVIEWW, L"", WS_TABSTOP | WS_GROUP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                            IDC_PLAN_WORD_ITEMS, WS_EX_CLIENTEDGE);
    MakeList(items, ITEM_COLUMNS, ITEM_WIDTHS, ITEM_COLUMN_COUNT, m_unit);
    ::ShowWindow(items, SW_HIDE);
    AddControl(WC_STATICW, L"", 0, IDC_PLAN_COUNT);
    AddControl(WC_EDITW, L"", WS_TABSTOP | WS_GROUP | WS_VSCROLL | ES_MULTILINE | ES_READONLY, IDC_PLAN_DETAILS,
               WS_EX_CLIENTEDGE);
    MakeList(AddControl(WC_LISTVIEWW, L"", WS_TABSTOP | WS_GROUP | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER,
                        IDC_PLAN_BASES, WS_EX_CLIENTEDGE),
             BASE_COLUMNS, BASE_WIDTHS, BASE_COLUMN_COUNT, m_unit);
    ShowSortArrow();
}
