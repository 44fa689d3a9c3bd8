// The planner window's layout: every control placed from the client area's
// size and the scale. The answer (results, details and bases) takes the
// room; the runes, gems and filters take what they need, side by side
// where the screen is wide and tall enough, else one at a time under tabs.
// The bands of small controls are tables: a control added to a band is a
// line in its table.

#include "planwin/PlannerWindow.h"

#include <commctrl.h>

#include <algorithm>

#include "catalogue/RuneTables.h"
#include "planwin/PlannerIds.h"
#include "planwin/PlannerWindowParts.h"
#include "wincontrols/Edit.h"
#include "wincontrols/ListView.h"
#include "wincontrols/Tab.h"

namespace {

// The filters after the categories' tick boxes, in one band.
const FlowItem FILTER_FLOW[] = {
    {IDC_PLAN_LEVEL_LABEL, Fit::Label, true},   {IDC_PLAN_MIN_LEVEL, Fit::Level, true},
    {IDC_PLAN_MIN_SPIN, Fit::Spin, true},       {IDC_PLAN_TO_LABEL, Fit::Label, true},
    {IDC_PLAN_MAX_LEVEL, Fit::Level, true},     {IDC_PLAN_MAX_SPIN, Fit::Spin, false},
    {IDC_PLAN_SOCKETS_LABEL, Fit::Label, true}, {IDC_PLAN_SOCKETS, Fit::Combo, false},
    {IDC_PLAN_TEXT_LABEL, Fit::Label, true},    {IDC_PLAN_TEXT, Fit::Text, false},
    {IDC_PLAN_CUBE, Fit::Tick, false},          {IDC_PLAN_WORLD_LABEL, Fit::Label, true},
    {IDC_PLAN_WORLD, Fit::Combo, false},        {IDC_PLAN_REALM_LABEL, Fit::Label, true},
    {IDC_PLAN_REALM, Fit::Combo, false},        {IDC_PLAN_GAME_LABEL, Fit::Label, true},
    {IDC_PLAN_GAME, Fit::Combo, false},
};

// The save-reading controls, beside the runes or the tabs.
const FlowItem ACTION_FLOW[] = {
    {IDC_PLAN_READ_SAVES, Fit::Button, false}, {IDC_PLAN_READ_FOLDER, Fit::Button, false},
    {IDC_PLAN_OPEN_HOARD, Fit::Button, false}, {IDC_PLAN_SAVE_HOARD, Fit::Button, false},
    {IDC_PLAN_CLEAR, Fit::Button, false},      {IDC_PLAN_OWNED, Fit::Owned, false},
};

// The panes under the input tabs, in the tabs' order, with their group boxes.
const int PANE_GROUPS[] = {IDC_PLAN_RUNES_GROUP, IDC_PLAN_GEMS_GROUP, IDC_PLAN_FILTERS_GROUP};

std::vector<FlowItem> FilterFlow()
{
    std::vector<FlowItem> items;
    for (int type = 0; type < ITEM_TYPE_COUNT; ++type)
        items.push_back({IDC_PLAN_CATEGORY + type, Fit::Tick, false});
    items.insert(items.end(), std::begin(FILTER_FLOW), std::end(FILTER_FLOW));
    return items;
}

const std::vector<FlowItem> ACTIONS(std::begin(ACTION_FLOW), std::end(ACTION_FLOW));

// The controls of each pane, to show or hide it whole.
bool InPane(int id, int pane)
{
    if (id == PANE_GROUPS[pane])
        return true;
    if (pane == 0)
        return id >= IDC_PLAN_RUNE_EDIT && id < IDC_PLAN_RUNE_LABEL + RUNE_COUNT;
    if (pane == 1)
        return id >= IDC_PLAN_GEM_EDIT && id < IDC_PLAN_GEM_GRADE + GEM_GRADE_COUNT;
    for (const FlowItem& item : FilterFlow()) {
        if (item.id == id)
            return true;
    }
    return false;
}

// The height of a tab control's strip above its page.
int TabStrip(HWND tabs, int fallback)
{
    RECT page = {0, 0, 1000, 1000};
    Tab(tabs).AdjustRect(false, &page);
    return page.top > 0 && page.top < 1000 ? static_cast<int>(page.top) : fallback;
}

}  // namespace

SIZE PlannerWindow::Actions(int columns, int left, int top, bool place) const
{
    // `columns` to a line, each as wide as the widest item; a label with
    // its box on a line of its own when they need more.
    int widest = 0, run = 0, widestRun = 0;
    for (const FlowItem& item : ACTIONS) {
        widest = std::max(widest, ItemWidth(item));
        run += ItemWidth(item) + (item.withNext ? m_unit / 3 : 0);
        widestRun = std::max(widestRun, run);
        if (!item.withNext)
            run = 0;
    }
    const int width = std::max(columns * widest + (columns - 1) * m_unit, widestRun);
    return {width, Flow(ACTIONS, left, top, left + width, place) - top};
}

// A group box around a pane `inner` large: its caption above, a margin about.
static SIZE Grouped(SIZE inner, int margin, int caption)
{
    return {inner.cx + 2 * margin, inner.cy + caption + margin};
}

bool PlannerWindow::PlaceSideBySide(int width, int top, bool actionsBesideRunes, bool place, int* bottom) const
{
    // The runes nine to a row as the game's rune tab, fewer where that
    // leaves the gems (and the buttons) no room; the filters in a band
    // below, with the buttons beside them when not beside the runes.
    const int margin = Margin(), caption = m_lineHeight + Gap();
    const SIZE gems = Grouped(GemGrid(0, 0, false), margin, caption), actions = Actions(2, 0, 0, false);
    const int besideRunes = actionsBesideRunes ? m_unit + static_cast<int>(actions.cx) : 0;
    int perRow = 9;
    SIZE runes = {};
    for (; perRow >= 6; --perRow) {
        runes = Grouped(RuneGrid(perRow, 0, 0, false), margin, caption);
        if (margin + runes.cx + m_unit + gems.cx + besideRunes + margin <= width)
            break;
    }
    if (perRow < 6)
        return false;
    const int bandHeight =
        static_cast<int>(std::max({runes.cy, gems.cy, actionsBesideRunes ? actions.cy : LONG{0}}));
    const int filtersTop = top + bandHeight + Gap();
    const int filtersRight = width - margin - (actionsBesideRunes ? 0 : m_unit + static_cast<int>(actions.cx));
    const int filtersBottom =
        std::max(Flow(FilterFlow(), 2 * margin, filtersTop + caption, filtersRight - margin, place) + margin,
                 actionsBesideRunes ? 0 : filtersTop + static_cast<int>(actions.cy));
    *bottom = filtersBottom;
    if (!place)
        return true;
    const int gemsLeft = margin + runes.cx + m_unit;
    ::MoveWindow(Item(IDC_PLAN_RUNES_GROUP), margin, top, runes.cx, runes.cy, FALSE);
    RuneGrid(perRow, 2 * margin, top + caption, true);
    ::MoveWindow(Item(IDC_PLAN_GEMS_GROUP), gemsLeft, top, gems.cx, gems.cy, FALSE);
    GemGrid(gemsLeft + margin, top + caption, true);
    if (actionsBesideRunes)
        Actions(2, gemsLeft + gems.cx + m_unit, top + caption, true);
    else
        Actions(2, filtersRight + m_unit, filtersTop + caption, true);
    ::MoveWindow(Item(IDC_PLAN_FILTERS_GROUP), margin, filtersTop, filtersRight - margin, filtersBottom - filtersTop,
                 FALSE);
    return true;
}

int PlannerWindow::PlaceUnderTabs(int width, int top, bool place) const
{
    // The tabs at the left, the pane shown in its group box below them, the
    // buttons in a column beside; each pane as large as the largest needs,
    // so that a change of tab moves nothing else.
    const int margin = Margin(), caption = m_lineHeight + Gap();
    const SIZE actions = Actions(1, 0, 0, false);
    const int tabsWidth = std::max(10 * m_unit, width - 2 * margin - m_unit - static_cast<int>(actions.cx));
    const int strip = TabStrip(Item(IDC_PLAN_INPUT_TABS), m_lineHeight + 10), inner = tabsWidth - 2 * margin;
    int perRow = 1;
    while (perRow < 11 && RuneGrid(perRow + 1, 0, 0, false).cx <= inner)
        ++perRow;
    const int paneTop = top + strip + caption, right = margin + tabsWidth - margin;
    const int paneHeight = std::max({static_cast<int>(RuneGrid(perRow, 0, 0, false).cy),
                                     static_cast<int>(GemGrid(0, 0, false).cy), Flow(FilterFlow(), 0, 0, inner, false)});
    const int bottom = std::max(paneTop + paneHeight + margin, top + static_cast<int>(actions.cy));
    if (place) {
        ::MoveWindow(Item(IDC_PLAN_INPUT_TABS), margin, top, tabsWidth, strip, FALSE);
        for (const int group : PANE_GROUPS)
            ::MoveWindow(Item(group), margin, top + strip, tabsWidth, bottom - top - strip, FALSE);
        RuneGrid(perRow, 2 * margin, paneTop, true);
        GemGrid(2 * margin, paneTop, true);
        Flow(FilterFlow(), 2 * margin, paneTop, right, true);
        Actions(1, margin + tabsWidth + m_unit, top, true);
    }
    return bottom;
}

int PlannerWindow::TabsWidth() const
{
    // As wide as its tabs, and a little more.
    const Tab tabs(Item(IDC_PLAN_INPUT_TABS));
    RECT last = {};
    const int count = tabs.Count();
    if (count == 0 || !tabs.ItemRect(count - 1, &last))
        return 10 * m_unit * count;
    return static_cast<int>(last.right) + m_unit / 2;
}

void PlannerWindow::PlacePages(const RECT& client)
{
    // The message across the top; below it the tabs, the save-reading
    // buttons beside them in as few lines as the width lets; under the tabs
    // the page: the answer, or one pane in its group box, as wide as the
    // window.
    const int margin = Margin(), gap = Gap(), width = client.right, caption = m_lineHeight + Gap();
    const int strip = TabStrip(Item(IDC_PLAN_INPUT_TABS), m_lineHeight + 10), tabsWidth = TabsWidth();
    int columns = static_cast<int>(ACTIONS.size());
    while (columns > 1 && margin + tabsWidth + m_unit + Actions(columns, 0, 0, false).cx + margin > width)
        --columns;
    const SIZE actions = Actions(columns, 0, 0, false);
    const int band = std::max(strip, static_cast<int>(actions.cy));
    const int room = std::max(static_cast<int>(client.bottom) - 2 * margin - gap - band - AnswerHeight(),
                              MOST_MESSAGE_LINES * m_lineHeight);
    const int bandTop = PlaceStatus(width, margin, room) + gap, pageTop = bandTop + band;
    ::MoveWindow(Item(IDC_PLAN_INPUT_TABS), margin, pageTop - strip, tabsWidth, strip, FALSE);
    Actions(columns, width - margin - static_cast<int>(actions.cx), bandTop, true);
    const int right = width - margin, inner = right - 3 * margin;
    for (const int group : PANE_GROUPS)
        ::MoveWindow(Item(group), margin, pageTop, right - margin, static_cast<int>(client.bottom) - margin - pageTop,
                     FALSE);
    int perRow = 1;
    while (perRow < 11 && RuneGrid(perRow + 1, 0, 0, false).cx <= inner)
        ++perRow;
    RuneGrid(perRow, 2 * margin, pageTop + caption, true);
    GemGrid(2 * margin, pageTop + caption, true);
    Flow(FilterFlow(), 2 * margin, pageTop + caption, right - margin, true);
    PlaceAnswer({margin, pageTop, right, static_cast<LONG>(client.bottom) - margin}, true);
}

int PlannerWindow::ListHeight(HWND list, int rows) const
{
    // The list's own row and heading heights once it has them, else the
    // font's; its frame, and a sideways bar should the columns overflow.
    int row = m_lineHeight + 4;
    RECT item = {};
    if (ListView(list).ItemCount() > 0 && ListView(list).ItemRect(0, &item))
        row = std::max(row, static_cast<int>(item.bottom - item.top));
    int heading = m_lineHeight + 10;
    RECT header = {};
    if (::GetWindowRect(ListView(list).Header(), &header) &&
        header.bottom > header.top)
        heading = std::max(heading, static_cast<int>(header.bottom - header.top));
    return heading + rows * row + 4 + ::GetSystemMetrics(SM_CYHSCROLL);
}

int PlannerWindow::AnswerHeight() const { return AnswerHeight(FEWEST_BASE_ROWS); }

int PlannerWindow::AnswerHeight(int baseRows) const
{
    const int tabs = TabStrip(Item(IDC_PLAN_VIEW_TABS), m_lineHeight + 10);
    const int results = tabs + ListHeight(Item(IDC_PLAN_RESULTS), FEWEST_RESULT_ROWS);
    const int details = FEWEST_DETAIL_LINES * m_lineHeight + 10 + Gap() + ListHeight(Item(IDC_PLAN_BASES), baseRows);
    return std::max(results, details) + Gap() + m_lineHeight + 2 + Margin();
}

void PlannerWindow::PlaceAnswer(const RECT& area, bool countUnderResults) const
{
    // The results at the left, the details above their bases at the right;
    // the count line below both, or below the results alone where the
    // details want its line.
    const int margin = Margin(), gap = Gap(), countHeight = m_lineHeight + 2;
    const int width = area.right - area.left, bottom = area.bottom - countHeight - gap;
    const int rightBottom = countUnderResults ? static_cast<int>(area.bottom) : bottom;
    // The results and the bases share the width as their columns want it:
    // both whole where the window is wide enough, else the bases whole
    // (their levels and requirements in sight) while the results keep half,
    // and the bases' names whole at the least.
    HWND bases = Item(IDC_PLAN_BASES);
    const int names = ListView(bases).ColumnWidth(0) + ::GetSystemMetrics(SM_CXVSCROLL) + 8;
    const int room = width - margin;
    const int share = m_resultsWanted + m_basesWanted <= room
                          ? m_resultsWanted + (room - m_resultsWanted - m_basesWanted) / 2
                          : std::clamp(room - m_basesWanted, room / 2, room * 2 / 3);
    const int resultsWidth = std::max(room / 3, std::min(share, room - names));
    const int right = area.left + resultsWidth + margin;
    const int tabs = TabStrip(Item(IDC_PLAN_VIEW_TABS), m_lineHeight + 10);
    auto place = [this](int id, int x, int y, int w, int h) {
        ::MoveWindow(Item(id), x, y, std::max(1, w), std::max(1, h), FALSE);
    };
    place(IDC_PLAN_VIEW_TABS, area.left, area.top, resultsWidth, tabs);
    place(m_showItems ? IDC_PLAN_WORD_ITEMS : IDC_PLAN_RESULTS, area.left, area.top + tabs, resultsWidth,
          bottom - area.top - tabs);
    ::MoveWindow(Item(m_showItems ? IDC_PLAN_RESULTS : IDC_PLAN_WORD_ITEMS), 0, 0, 0, 0, FALSE);
    const int height = rightBottom - area.top;
    const int detailsLeast = FEWEST_DETAIL_LINES * m_lineHeight + 10;
    const int basesLeast = ListHeight(bases, FEWEST_BASE_ROWS);
    // The details' lines first where room is short, while the bases keep a row.
    const int details =
        std::min(std::max(detailsLeast, std::min(height * 11 / 20, height - gap - basesLeast)),
                 std::max(height * 11 / 20, height - gap - ListHeight(bases, 1)));
    place(IDC_PLAN_DETAILS, right, area.top, area.right - right, details);
    place(IDC_PLAN_BASES, right, area.top + details + gap, area.right - right, height - details - gap);
    place(IDC_PLAN_COUNT, area.left, bottom + gap, countUnderResults ? resultsWidth : width, countHeight);
}

int PlannerWindow::PlaceStatus(int width, int top, int room)
{
    // Beside the "Read them" button when it shows, never under it.
    const int margin = Margin();
    HWND again = Item(IDC_PLAN_READ_AGAIN), status = Item(IDC_PLAN_STATUS);
    const bool offered = ::IsWindowVisible(again) != FALSE;
    m_statusOffered = offered;
    const int button = offered ? ItemWidth({IDC_PLAN_READ_AGAIN, Fit::Button, false}) : 0;
    const int statusWidth = width - 2 * margin - (offered ? button + m_unit : 0);
    // Wrapped at its width, the lines it takes; as many shown as the room
    // lets, a scroll bar for the rest.
    ::MoveWindow(status, margin, top, statusWidth, m_lineHeight + 4, FALSE);
    ::ShowScrollBar(status, SB_VERT, FALSE);
    const int wanted = std::max(1, Edit(status).LineCount());
    const int lines = std::clamp(room / m_lineHeight, 1, wanted);
    const int height = std::max(lines * m_lineHeight + 4, offered ? ControlHeight() : 0);
    ::MoveWindow(status, margin, top, statusWidth, height, FALSE);
    if (lines < wanted)
        ::ShowScrollBar(status, SB_VERT, TRUE);
    if (offered)
        ::MoveWindow(again, width - margin - button, top, button, ControlHeight(), FALSE);
    return top + height;
}

int PlannerWindow::PaneOf(int id)
{
    for (int pane = 0; pane < 3; ++pane) {
        if (InPane(id, pane))
            return pane;
    }
    return -1;
}

void PlannerWindow::ShowInputPage(int page)
{
    m_inputPage = std::clamp(page, 0, 2);
    m_answerPage = false;
    ShowPages();
}

void PlannerWindow::ShowTab(int tab)
{
    // The answer's tab, when it has one, is the first.
    if (m_answerTabbed && tab == 0) {
        m_answerPage = true;
        ShowPages();
    } else {
        ShowInputPage(tab - (m_answerTabbed ? 1 : 0));
    }
}

void PlannerWindow::ShowPages()
{
    const bool answerShown = !m_answerTabbed || m_answerPage;
    const int tab = m_answerTabbed ? (m_answerPage ? 0 : m_inputPage + 1) : m_inputPage;
    Tab(Item(IDC_PLAN_INPUT_TABS)).Select(tab);
    for (const auto& [id, control] : m_controls) {
        for (int pane = 0; pane < 3; ++pane) {
            if (!InPane(id, pane))
                continue;
            const bool shown =
                (!m_underTabs && !m_answerTabbed) || (pane == m_inputPage && !(m_answerTabbed && m_answerPage));
            ::ShowWindow(control, shown ? SW_SHOWNA : SW_HIDE);
        }
    }
    for (const int id : {IDC_PLAN_VIEW_TABS, IDC_PLAN_COUNT, IDC_PLAN_DETAILS, IDC_PLAN_BASES})
        ::ShowWindow(Item(id), answerShown ? SW_SHOWNA : SW_HIDE);
    ::ShowWindow(Item(IDC_PLAN_WORD_ITEMS), answerShown && m_showItems ? SW_SHOWNA : SW_HIDE);
    ::ShowWindow(Item(IDC_PLAN_RESULTS), answerShown && !m_showItems ? SW_SHOWNA : SW_HIDE);
    ::ShowWindow(Item(IDC_PLAN_INPUT_TABS), m_underTabs || m_answerTabbed ? SW_SHOWNA : SW_HIDE);
}

void PlannerWindow::UseArrangement(int arrangement)
{
    // The answer's own tab comes and goes with its arrangement; coming, it
    // is the page shown.
    const bool underTabs = arrangement == 2, answerTabbed = arrangement == 3;
    if (underTabs == m_underTabs && answerTabbed == m_answerTabbed)
        return;
    const Tab tabs(Item(IDC_PLAN_INPUT_TABS));
    if (answerTabbed != m_answerTabbed) {
        if (answerTabbed)
            tabs.InsertItem(0, ANSWER_TAB);
        else
            tabs.DeleteItem(0);
        m_answerPage = answerTabbed;
    }
    m_underTabs = underTabs;
    m_answerTabbed = answerTabbed;
    ShowPages();
}

void PlannerWindow::LayOut()
{
    if (!Item(IDC_PLAN_BASES) || m_layingOut)
        return;
    m_layingOut = true;
    RECT client = {};
    ::GetClientRect(m_hwnd, &client);
    const int width = client.right, margin = Margin(), gap = Gap();
    // Side by side, the buttons beside the runes or else beside the
    // filters, when that leaves the answer its least room with a line of
    // message; else under tabs.
    const int least = gap + m_lineHeight + 4 + gap + AnswerHeight();
    int bottom = 0, arrangement = 0;
    for (const bool besideRunes : {true, false}) {
        if (PlaceSideBySide(width, margin, besideRunes, false, &bottom) && bottom + least <= client.bottom)
            break;
        ++arrangement;
    }
    // Under tabs while a pane above the answer leaves it its rows and lines
    // (the bases down to a row); else the answer is a page of the tabs.
    const int squeezed = least - AnswerHeight() + AnswerHeight(1);
    if (arrangement == 2 && PlaceUnderTabs(width, margin, false) + squeezed > client.bottom)
        arrangement = 3;
    UseArrangement(arrangement);
    if (arrangement == 3) {
        PlacePages(client);
        FitResultColumns();
        ::InvalidateRect(m_hwnd, nullptr, TRUE);
        m_layingOut = false;
        return;
    }
    if (arrangement < 2)
        PlaceSideBySide(width, margin, arrangement == 0, true, &bottom);
    else
        bottom = PlaceUnderTabs(width, margin, true);
    const int statusTop = bottom + gap;
    const int room = std::max(static_cast<int>(client.bottom) - statusTop - gap - AnswerHeight(),
                              MOST_MESSAGE_LINES * m_lineHeight);
    const int answerTop = PlaceStatus(width, statusTop, room) + gap;
    PlaceAnswer({margin, answerTop, width - margin, static_cast<LONG>(client.bottom) - margin});
    FitResultColumns();
    ::InvalidateRect(m_hwnd, nullptr, TRUE);
    m_layingOut = false;
}

void PlannerWindow::ShowStatus(const std::wstring& text)
{
    // Laid out again only when it wraps into another number of lines.
    const Edit status(Item(IDC_PLAN_STATUS));
    const int before = status.LineCount();
    ::SetWindowTextW(status.Handle(), text.c_str());
    const bool offered = ::IsWindowVisible(Item(IDC_PLAN_READ_AGAIN)) != FALSE;
    if (status.LineCount() != before || before > 1 || offered != m_statusOffered)
        LayOut();
}

void PlannerWindow::FitResultColumns()
{
    HWND list = Item(IDC_PLAN_RESULTS);
    if (!list || !m_measure)
        return;
    std::vector<int> widths(PLAN_COLUMN_COUNT);
    for (int column = 0; column < PLAN_COLUMN_COUNT; ++column)
        widths[static_cast<size_t>(column)] = FittedColumnWidth(list, column, 3, m_unit);
    for (const std::vector<std::wstring>& row : m_wideRows) {
        for (size_t column = 0; column < row.size() && column < widths.size(); ++column)
            widths[column] = std::max(widths[column], TextWidth(row[column]) + m_unit);
    }
    int wanted = ::GetSystemMetrics(SM_CXVSCROLL) + 8;
    for (const int width : widths)
        wanted += width;
    if (wanted != m_resultsWanted) {
        // The width the results want changed: their share of the window too.
        m_resultsWanted = wanted;
        LayOut();
    }
    // The cube's steps take what the others leave, and all they need when
    // the list is wide enough.
    RECT inside = {};
    ::GetClientRect(list, &inside);
    int others = 0;
    for (int column = 0; column < PLAN_WANTED; ++column)
        others += widths[static_cast<size_t>(column)];
    const int room = inside.right - ::GetSystemMetrics(SM_CXVSCROLL) - others;
    widths[PLAN_WANTED] = std::max(FittedColumnWidth(list, PLAN_WANTED, 3, m_unit), std::min(widths[PLAN_WANTED], room));
    for (int column = 0; column < PLAN_COLUMN_COUNT; ++column) {
        if (ListView(list).ColumnWidth(column) != widths[static_cast<size_t>(column)])
            ListView(list).SetColumnWidth(column, widths[static_cast<size_t>(column)]);
    }
}

SIZE PlannerWindow::SmallestFrame() const
{
    // The inputs under tabs at a narrow width, a line of message and the
    // answer's least room; never more than the work area.
    const int width = 60 * m_unit;
    RECT frame = {0, 0, width,
                  PlaceUnderTabs(width, Margin(), false) + 2 * Gap() + m_lineHeight + 4 + AnswerHeight()};
    ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CONTROLPARENT);
    const RECT work = WorkArea();
    return {std::min(frame.right - frame.left, work.right - work.left),
            std::min(frame.bottom - frame.top, work.bottom - work.top)};
}

RECT PlannerWindow::WorkArea() const
{
    if (!::IsRectEmpty(&m_workArea))
        return m_workArea;
    MONITORINFO monitor = {sizeof monitor, {}, {}, 0};
    if (!::GetMonitorInfoW(::MonitorFromWindow(m_hwnd, MONITOR_DEFAULTTONEAREST), &monitor))
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
    return monitor.rcWork;
}

void PlannerWindow::UseWorkArea(const RECT& work)
{
    m_workArea = work;
    FitToWorkArea();
}

void PlannerWindow::FitToWorkArea()
{
    // The whole work area of the window's monitor: the answer wants the room.
    const RECT work = WorkArea();
    ::SetWindowPos(m_hwnd, nullptr, work.left, work.top, work.right - work.left, work.bottom - work.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut();
}
