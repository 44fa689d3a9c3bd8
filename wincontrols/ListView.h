#pragma once
// A list view in report style, and its header: columns, rows and cells,
// the selection, the measures a layout needs.

#include <string>

#include <cstddef>

#include "wincontrols/Control.h"

class ListView : public Control {
public:
    using Control::Control;
    void SetFullRowSelect() const;
    // A column at `index` with its heading; gives its index.
    int InsertColumn(int index, const std::wstring& heading) const;
    // The heading of `column`, or empty when there is none.
    std::wstring HeadingText(int column) const;
    int ColumnWidth(int column) const;
    void SetColumnWidth(int column, int width) const;
    // The width of `text` in the list's font, without margins.
    int StringWidth(const std::wstring& text) const;
    int ItemCount() const;
    // The number of rows of a list that asks for its texts (LVS_OWNERDATA);
    // `flags` as LVM_SETITEMCOUNT takes them.
    void SetItemCount(size_t count, DWORD flags) const;
    // A row at `row` with its first cell and data; gives its index.
    int InsertItem(int row, const std::wstring& first, LPARAM data) const;
    void SetItemText(int row, int column, const std::wstring& text) const;
    void DeleteAllItems() const;
    // The first selected row, or -1.
    int Selection() const;
    // Selects and focuses `row`; -1 clears the selection of every row.
    void Select(int row) const;
    // The bounds of `row`, in the list's client pixels.
    bool ItemRect(int row, RECT* bounds) const;
    // The rows that fit the list without scrolling.
    int CountPerPage() const;
    HWND Header() const;
};

// A list view's header: the sort arrow of a column.
class HeaderControl : public Control {
public:
    using Control::Control;
    // The arrow up (`ascending`) or down on `column`, or none with `shown` false.
    void SetSortArrow(int column, bool shown, bool ascending) const;
};

// Whether a list's LVN_ITEMCHANGED notice says that a row was selected or
// left.
bool SelectionChanged(const NMHDR* notice);
