/*
 * Sends tab control messages for the tabs, the selection and the layout; rectangles are changed in
 * place or filled by the control.
 */
#include "wincontrols/Tab.h"

#include <commctrl.h>

void Tab::InsertItem(int index, const std::wstring& text) const
{
    TCITEMW tab = {};
    tab.mask = TCIF_TEXT;
    tab.pszText = const_cast<wchar_t*>(text.c_str());
    // A negative index is replaced by Count(), so with three tabs -1 inserts at position 3, after
    // the last.
    Send(TCM_INSERTITEMW, static_cast<WPARAM>(index < 0 ? Count() : index), reinterpret_cast<LPARAM>(&tab));
}

void Tab::DeleteItem(int index) const { Send(TCM_DELETEITEM, static_cast<WPARAM>(index)); }

int Tab::Count() const { return static_cast<int>(Send(TCM_GETITEMCOUNT)); }

int Tab::Selection() const { return static_cast<int>(Send(TCM_GETCURSEL)); }

void Tab::Select(int index) const { Send(TCM_SETCURSEL, static_cast<WPARAM>(index)); }

void Tab::AdjustRect(bool larger, RECT* rect) const
{
    Send(TCM_ADJUSTRECT, larger ? TRUE : FALSE, reinterpret_cast<LPARAM>(rect));
}

bool Tab::ItemRect(int index, RECT* bounds) const
{
    // TCM_GETITEMRECT answers nonzero when it filled `bounds`, which this turns into true.
    return Send(TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(bounds)) != FALSE;
}
