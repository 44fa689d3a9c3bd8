// The planner window's layout primitives: the measures at the screen's
// scale, a control sized by its text or kind, a band of controls flowing
// in lines, and the runes' and gems' grids.

#include "planwin/PlannerWindow.h"

#include <commctrl.h>

#include <algorithm>

#include "catalogue/RuneTables.h"
#include "planwin/PlannerIds.h"
#include "planwin/PlannerWindowParts.h"
#include "wincontrols/Combo.h"

int PlannerWindow::Margin() const { return m_unit / 2 + 2; }
int PlannerWindow::Gap() const { return std::max(3, m_unit / 4); }
int PlannerWindow::ControlHeight() const { return m_lineHeight + 8; }
int PlannerWindow::Pitch() const { return ControlHeight() + Gap(); }
int PlannerWindow::SpinWidth() const { return m_unit + 2; }

int PlannerWindow::CountBoxWidth() const
{
    // The largest count whole, with the edit's frame and margins, and the up-down.
    return m_digitWidth * COUNT_DIGITS + m_unit / 2 + 8 + SpinWidth();
}

int PlannerWindow::TextWidth(const std::wstring& text) const
{
    SIZE size = {};
    ::GetTextExtentPoint32W(m_measure, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

int PlannerWindow::TextWidthOf(int id) const
{
    wchar_t text[256] = L"";
    std::wstring shown;
    const int length = ::GetWindowTextW(Item(id), text, 256);
    for (int i = 0; i < length; ++i) {
        if (text[i] != L'&')
            shown += text[i];
    }
    return TextWidth(shown);
}

int PlannerWindow::ItemWidth(const FlowItem& item) const
{
    switch (item.fit) {
    case Fit::Label:
        return TextWidthOf(item.id) + 2;
    case Fit::Owned:
        // The most runes there can be: every count at the limit.
        return TextWidth(std::to_wstring(int64_t{MAX_RUNE_COUNT_ITEM} * RUNE_COUNT) + L" runes owned") + 2;
    case Fit::Tick:
        return TextWidthOf(item.id) + ::GetSystemMetrics(SM_CXMENUCHECK) + m_unit / 2 + 6;
    case Fit::Button:
        return std::max(TextWidthOf(item.id) + 2 * m_unit, 6 * m_unit);
    case Fit::Combo: {
        const Combo combo(Item(item.id));
        int widest = 0;
        for (int i = 0; i < combo.Count(); ++i)
            widest = std::max(widest, TextWidth(combo.ItemText(i)));
        return widest + ::GetSystemMetrics(SM_CXVSCROLL) + m_unit;
    }
    case Fit::Level:
        return 2 * m_digitWidth + m_unit / 2 + 10;
    case Fit::Text:
        return 10 * m_unit;
    case Fit::Spin:
        return SpinWidth();
    }
    return m_unit;
}

void PlannerWindow::PlaceItem(const FlowItem& item, int x, int y, int width) const
{
    int height = ControlHeight();
    if (item.fit == Fit::Label || item.fit == Fit::Owned)
        height = m_lineHeight + 2;
    else if (item.fit == Fit::Tick)
        height = m_lineHeight + 4;
    // Text and tick boxes in the middle of the line; a combo box's height
    // counts its list dropped.
    const int top = y + (ControlHeight() - height) / 2;
    if (item.fit == Fit::Combo)
        height = ControlHeight() + 10 * m_lineHeight;
    ::MoveWindow(Item(item.id), x, top, width, height, FALSE);
}

int PlannerWindow::Flow(const std::vector<FlowItem>& items, int left, int top, int right, bool place) const
{
    auto spacing = [&](size_t next) { return items[next].fit == Fit::Spin ? 0 : m_unit / 3; };
    int x = left, y = top;
    for (size_t i = 0; i < items.size();) {
        // The items kept together, measured whole.
        size_t end = i;
        int run = ItemWidth(items[i]);
        while (items[end].withNext && end + 1 < items.size()) {
            ++end;
            run += spacing(end) + ItemWidth(items[end]);
        }
        if (x > left && x + run > right) {
            x = left;
            y += Pitch();
        }
        for (; i <= end; ++i) {
            const int width = ItemWidth(items[i]);
            if (place)
                PlaceItem(items[i], x, y, width);
            x += width + (i < end ? spacing(i + 1) : m_unit);
        }
    }
    return y + ControlHeight();
}

SIZE PlannerWindow::RuneGrid(int perRow, int left, int top, bool place) const
{
    int label = 0;
    for (int rune = 0; rune < RUNE_COUNT; ++rune)
        label = std::max(label, TextWidth(Wide(RUNE_TABLE[rune].caption)) + 2);
    const int box = CountBoxWidth(), cell = label + m_unit / 4 + box + m_unit * 2 / 3;
    const int rows = (RUNE_COUNT + perRow - 1) / perRow;
    if (place) {
        for (int rune = 0; rune < RUNE_COUNT; ++rune) {
            const int x = left + (rune % perRow) * cell, y = top + (rune / perRow) * Pitch();
            PlaceItem({IDC_PLAN_RUNE_LABEL + rune, Fit::Label, true}, x, y, label);
            ::MoveWindow(Item(IDC_PLAN_RUNE_EDIT + rune), x + label + m_unit / 4, y, box - SpinWidth(),
                         ControlHeight(), FALSE);
            ::MoveWindow(Item(IDC_PLAN_RUNE_SPIN + rune), x + label + m_unit / 4 + box - SpinWidth(), y,
                         SpinWidth(), ControlHeight(), FALSE);
        }
    }
    return {perRow * cell - m_unit * 2 / 3, rows * Pitch() - Gap()};
}

SIZE PlannerWindow::GemGrid(int left, int top, bool place) const
{
    int grade = 0, kind = 0;
    for (const wchar_t* name : GEM_GRADES)
        grade = std::max(grade, TextWidth(name) + 2);
    for (const wchar_t* name : GEM_KINDS)
        kind = std::max(kind, TextWidth(name) + 2);
    const int cell = std::max(kind, CountBoxWidth() - SpinWidth()), gap = m_unit / 3;
    const int width = grade + GEM_KIND_COUNT * (cell + gap);
    if (place) {
        for (int k = 0; k < GEM_KIND_COUNT; ++k)
            PlaceItem({IDC_PLAN_GEM_KIND + k, Fit::Label, false}, left + grade + gap + k * (cell + gap), top, cell);
        for (int g = 0; g < GEM_GRADE_COUNT; ++g) {
            const int y = top + (g + 1) * Pitch();
            PlaceItem({IDC_PLAN_GEM_GRADE + g, Fit::Label, true}, left, y, grade);
            for (int k = 0; k < GEM_KIND_COUNT; ++k)
                ::MoveWindow(Item(IDC_PLAN_GEM_EDIT + k * GEM_GRADE_COUNT + g), left + grade + gap + k * (cell + gap),
                             y, cell, ControlHeight(), FALSE);
        }
    }
    return {width, (GEM_GRADE_COUNT + 1) * Pitch() - Gap()};
}
