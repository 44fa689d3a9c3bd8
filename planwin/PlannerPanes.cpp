// The planner window's lists and details: the words, your rune word items,
// the selected one's details and bases, and the sorting.

#include "planwin/PlannerWindow.h"

#include <commctrl.h>

#include <algorithm>

#include "planwin/PlannerIds.h"
#include "planwin/PlannerWindowParts.h"
#include "search/ResultTexts.h"
#include "wincontrols/ListView.h"
#include "wincontrols/Tab.h"

// Rebuilds the words list in the current sort order. The selected word is taken by its entry
// before the rows change, so it can be found again after a re-sort or a change of filter.
void PlannerWindow::FillResults()
{
    const int selected = SelectedEntry();
    const int selectedRow = ListView(Item(IDC_PLAN_RESULTS)).Selection();
    std::string countLine;
    m_rows = m_model.Rows(m_sortColumn, m_ascending, &countLine);
    m_wideRows.clear();
    for (const PlanTableRow& row : m_rows) {
        m_wideRows.emplace_back();
        for (const std::string& cell : row.cells)
            m_wideRows.back().push_back(Wide(cell));
    }
    FitResultColumns();
    const ListView list(Item(IDC_PLAN_RESULTS));
    // While m_building is set, OnNotify ignores the LVN_ITEMCHANGED that Select raises; the
    // ShowDetails at the end updates the details once.
    m_building = true;
    // Setting the count is dear (under Wine, 19 ms): only when it changes.
    if (static_cast<size_t>(list.ItemCount()) != m_rows.size())
        list.SetItemCount(m_rows.size(), LVSICF_NOSCROLL);
    // The selection follows its word to its new row, or goes.
    int keep = -1;
    // Entry 42 moved from row 3 to row 0 gives keep 0; a word no longer listed gives -1, and the
    // list is left with no selection.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].entryIndex == selected)
            keep = static_cast<int>(i);
    }
    // When the word stays on its row, the selection is left alone. Otherwise the old row is
    // cleared first, so only the new row is selected.
    if (keep != selectedRow) {
        list.Select(-1);
        if (keep >= 0)
            list.Select(keep);
    }
    ::InvalidateRect(list.Handle(), nullptr, FALSE);
    m_building = false;
    // In the items view the count label belongs to FillItems, which writes its own line there.
    if (!m_showItems)
        SetTextIfChanged(Item(IDC_PLAN_COUNT), Wide(countLine));
    ShowDetails();
}

int PlannerWindow::SelectedEntry() const
{
    const int row = ListView(Item(IDC_PLAN_RESULTS)).Selection();
    // No selection (-1), or a row past m_rows during a refill, gives -1.
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(row)].entryIndex : -1;
}

// Tab 0 shows the words and tab 1 the items. FillItems returns at once in the words view, so only
// the list on show is refilled.
void PlannerWindow::ShowView(bool items)
{
    m_showItems = items;
    Tab(Item(IDC_PLAN_VIEW_TABS)).Select(items ? 1 : 0);
    ShowPages();
    LayOut();
    FillItems();
    if (!items)
        FillResults();
}

void PlannerWindow::FillItems()
{
    if (!m_showItems)
        return;
    // A sorted copy: the model's order is left alone, and m_items matches the list's rows for
    // ShowDetails.
    m_items = m_model.wordItems;
    SortWordItems(m_items, static_cast<WordItemColumn>(m_itemColumn), m_itemAscending);
    const ListView list(Item(IDC_PLAN_WORD_ITEMS));
    m_building = true;
    list.SetRedraw(false);
    list.DeleteAllItems();
    int row = 0;
    // Each width starts at the header's fitted width and only grows to fit longer cells.
    std::vector<int> widths(ITEM_COLUMN_COUNT);
    for (int column = 0; column < ITEM_COLUMN_COUNT; ++column)
        widths[static_cast<size_t>(column)] = FittedColumnWidth(list.Handle(), column, ITEM_WIDTHS[column], m_unit);
    for (const OwnedWordItem& item : m_items) {
        const std::vector<std::string> cells = WordItemCells(item);
        const int at = list.InsertItem(row++, Wide(cells[0]), 0);
        for (int column = 0; column < ITEM_COLUMN_COUNT; ++column) {
            const std::wstring cell = Wide(cells[static_cast<size_t>(column)]);
            if (column > 0)
                list.SetItemText(at, column, cell);
            // Each column as wide as its longest text: every cell whole.
            widths[static_cast<size_t>(column)] =
                std::max(widths[static_cast<size_t>(column)], list.StringWidth(cell) + m_unit);
        }
    }
    for (int column = 0; column < ITEM_COLUMN_COUNT; ++column)
        list.SetColumnWidth(column, widths[static_cast<size_t>(column)]);
    list.SetRedraw(true);
    ::InvalidateRect(list.Handle(), nullptr, TRUE);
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
    // In the items view entry is -1, so the bases list is emptied.
    const int entry = m_showItems ? -1 : SelectedEntry();
    std::wstring text;
    if (m_showItems) {
        const int row = ListView(Item(IDC_PLAN_WORD_ITEMS)).Selection();
        if (row >= 0 && row < static_cast<int>(m_items.size())) {
            text = Wide(WordItemRollsText(m_items[static_cast<size_t>(row)]));
            // Each '\n' becomes "\r\n" for the edit box, and the search picks up two characters
            // on: "a\nb" gives "a\r\nb", and the next find starts at index 3.
            for (size_t at = text.find(L'\n'); at != std::wstring::npos; at = text.find(L'\n', at + 2))
                text.replace(at, 1, L"\r\n");
        }
    } else if (entry >= 0) {
        text = Wide(DetailsText(m_model.catalogue.Entry(entry)));
        const std::vector<std::string> steps = m_model.CubePlanOf(entry);
        if (!steps.empty()) {
            text += L"\r\n\r\n" + Wide(m_model.CubePlanHeading());
            for (const std::string& step : steps)
                text += L"\r\n" + Wide(step);
        }
        // Where the word's runes lie among the saves of the world counted.
        const std::vector<std::string> where = m_model.WhereRunesOf(entry);
        for (size_t at = 0; at < where.size(); ++at)
            text += (at == 0 ? L"\r\n\r\nWhere your runes lie:\r\n" : L"\r\n") + Wide(where[at]);
        // The player's own bases whole here, where the lines wrap; the
        // bases list names them short.
        const std::vector<std::string> yours = m_model.YourBasesOf(entry);
        for (size_t at = 0; at < yours.size(); ++at)
            text += (at == 0 ? L"\r\n\r\n" : L"\r\n") + Wide(yours[at]);
    }
    // An unchanged text isn't written again, so a refresh leaves the box alone.
    if (text != m_detailsText) {
        m_detailsText = text;
        ::SetWindowTextW(Item(IDC_PLAN_DETAILS), text.c_str());
    }
    // The bases change with the word and with the saves read.
    if (entry == m_basesEntry && m_model.owned.size() == m_basesOwned)
        return;
    m_basesEntry = entry;
    m_basesOwned = m_model.owned.size();
    FillBases(entry);
}

void PlannerWindow::FillBases(int entry)
{
    const ListView bases(Item(IDC_PLAN_BASES));
    bases.SetRedraw(false);
    bases.DeleteAllItems();
    // Without a word, the list is left empty and the layout is not asked to change.
    if (entry < 0) {
        bases.SetRedraw(true);
        return;
    }
    // Each column as wide as its widest cell: the marker, the place and
    // the file whole.
    std::vector<int> widths(BASE_COLUMN_COUNT);
    for (int column = 0; column < BASE_COLUMN_COUNT; ++column)
        widths[static_cast<size_t>(column)] = FittedColumnWidth(bases.Handle(), column, 2, m_unit);
    int row = 0;
    for (const PlannerModel::BaseLine& line : m_model.BasesOf(entry)) {
        const BaseRecord& record = *line.record;
        // The player's own: the item's own level beside the level the
        // sockets take.
        const int ownLevel = PlannerModel::BaseLineItemLevel(line);
        // A zero requirement shows as "-". An item level of 25, with the player's own item at 31,
        // shows as "25 (yours: 31)".
        const std::wstring cells[] = {Wide(PlannerModel::BaseLineShortName(line)),
                                      Wide(KindCaption(KindOrder(record.kind))),
                                      Wide(record.tier),
                                      std::to_wstring(record.itemLevel) +
                                          (ownLevel > 0 ? L" (yours: " + std::to_wstring(ownLevel) + L")" : L""),
                                      record.level ? std::to_wstring(record.level) : L"-",
                                      record.strength ? std::to_wstring(record.strength) : L"-",
                                      record.dexterity ? std::to_wstring(record.dexterity) : L"-"};
        const int at = bases.InsertItem(row++, cells[0], 0);
        for (int column = 0; column < BASE_COLUMN_COUNT; ++column) {
            if (column > 0)
                bases.SetItemText(at, column, cells[column]);
            widths[static_cast<size_t>(column)] =
                std::max(widths[static_cast<size_t>(column)], TextWidth(cells[column]) + m_unit);
        }
    }
    // The width the list wants: its columns, a vertical scroll bar and 8 pixels more.
    int wanted = ::GetSystemMetrics(SM_CXVSCROLL) + 8;
    for (int column = 0; column < BASE_COLUMN_COUNT; ++column) {
        bases.SetColumnWidth(column, widths[static_cast<size_t>(column)]);
        wanted += widths[static_cast<size_t>(column)];
    }
    bases.SetRedraw(true);
    ::InvalidateRect(bases.Handle(), nullptr, TRUE);
    // The layout is redone only when that width changes, not on every refill.
    if (wanted != m_basesWanted) {
        m_basesWanted = wanted;
        LayOut();  // the bases want another share of the width
    }
}

void PlannerWindow::SortBy(int column)
{
    // A column index outside the results' columns is ignored.
    if (column < 0 || column >= PLAN_COLUMN_COUNT)
        return;
    // Clicking Status twice sorts it ascending, then descending; a click on a new column starts
    // ascending.
    m_ascending = column == m_sortColumn ? !m_ascending : true;
    m_sortColumn = static_cast<PlanColumn>(column);
    ShowSortArrow();
    FillResults();
}

void PlannerWindow::ShowSortArrow()
{
    const HeaderControl header(ListView(Item(IDC_PLAN_RESULTS)).Header());
    // Every column is set, so the arrow leaves the column sorted before.
    for (int column = 0; column < PLAN_COLUMN_COUNT; ++column)
        header.SetSortArrow(column, column == m_sortColumn, m_ascending);
}

