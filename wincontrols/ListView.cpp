/*
 * Wraps a report-style list view and its header with the wide (W) common-control messages, so
 * headings and cells pass as std::wstring. A text pointer given to the control is only read during
 * the one SendMessageW call, which is why the c_str() of an argument is enough. Items are
 * measured, selected and read by index. A sort arrow is set by reading the header item's format,
 * changing only the arrow bits and writing the format back.
 */
#include "wincontrols/ListView.h"

#include <commctrl.h>

// A zero mask lets every extended style change, so full-row select ends up as the only extended
// style set.
void ListView::SetFullRowSelect() const { Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT); }

int ListView::InsertColumn(int index, const std::wstring& heading) const
{
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_SUBITEM;
    column.pszText = const_cast<wchar_t*>(heading.c_str());
    // LVCF_SUBITEM ties the column to subitem `index`, so the cells SetItemText writes for that
    // column show under this heading.
    column.iSubItem = index;
    return static_cast<int>(Send(LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column)));
}

std::wstring ListView::HeadingText(int column) const
{
    wchar_t text[128] = L"";
    LVCOLUMNW heading = {};
    heading.mask = LVCF_TEXT;
    heading.pszText = text;
    // cchTextMax matches the buffer, so a longer heading is cut to 127 characters plus the null.
    heading.cchTextMax = 128;
    if (!Send(LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&heading)))
        return std::wstring();
    return text;
}

int ListView::ColumnWidth(int column) const
{
    return static_cast<int>(Send(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
}

void ListView::SetColumnWidth(int column, int width) const
{
    Send(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(width, 0));
}

int ListView::StringWidth(const std::wstring& text) const
{
    return static_cast<int>(Send(LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

int ListView::ItemCount() const { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }

void ListView::SetItemCount(size_t count, DWORD flags) const { Send(LVM_SETITEMCOUNT, count, flags); }

int ListView::InsertItem(int row, const std::wstring& first, LPARAM data) const
{
    LVITEMW item = {};
    // LVIF_PARAM stores `data` as the row's lParam alongside its first cell.
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = row;
    item.pszText = const_cast<wchar_t*>(first.c_str());
    item.lParam = data;
    return static_cast<int>(Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

void ListView::SetItemText(int row, int column, const std::wstring& text) const
{
    LVITEMW item = {};
    // LVM_SETITEMTEXT reads only iSubItem and pszText; the row goes in wParam, and column 0
    // replaces the first cell.
    item.iSubItem = column;
    item.pszText = const_cast<wchar_t*>(text.c_str());
    Send(LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void ListView::DeleteAllItems() const { Send(LVM_DELETEALLITEMS); }

int ListView::Selection() const
{
    // Searching from -1 starts at the first row, so the lowest selected index comes back.
    return static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void ListView::Select(int row) const
{
    LVITEMW state = {};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // With stateMask covering both bits, state 0 clears them; a row of -1 applies the change to
    // every row.
    state.state = row >= 0 ? LVIS_SELECTED | LVIS_FOCUSED : 0;
    Send(LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
}

bool ListView::ItemRect(int row, RECT* bounds) const
{
    // LVM_GETITEMRECT reads which part to measure from left on entry; LVIR_BOUNDS asks for the
    // whole row.
    bounds->left = LVIR_BOUNDS;
    return Send(LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(bounds)) != FALSE;
}

int ListView::CountPerPage() const { return static_cast<int>(Send(LVM_GETCOUNTPERPAGE)); }

HWND ListView::Header() const { return reinterpret_cast<HWND>(Send(LVM_GETHEADER)); }

void HeaderControl::SetSortArrow(int column, bool shown, bool ascending) const
{
    HDITEMW item = {};
    item.mask = HDI_FORMAT;
    Send(HDM_GETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
    // Reading first keeps the alignment and other format flags; clearing both arrow bits leaves at
    // most one set afterwards.
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (shown)
        item.fmt |= ascending ? HDF_SORTUP : HDF_SORTDOWN;
    Send(HDM_SETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
}

bool SelectionChanged(const NMHDR* notice)
{
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(notice);
    // uChanged must include the state, and the XOR keeps only bits that differ, so a change of
    // focus alone gives false.
    return (change->uChanged & LVIF_STATE) && ((change->uNewState ^ change->uOldState) & LVIS_SELECTED);
}
