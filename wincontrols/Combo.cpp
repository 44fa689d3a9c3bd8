/*
 * Sends combo box messages to the held handle, each call one message except ItemText, which asks
 * for the length before the text.
 */
#include "wincontrols/Combo.h"

#include <vector>

void Combo::AddString(const std::wstring& text) const { Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())); }

void Combo::ResetContent() const { Send(CB_RESETCONTENT); }

int Combo::Count() const { return static_cast<int>(Send(CB_GETCOUNT)); }

std::wstring Combo::ItemText(int index) const
{
    const LRESULT length = Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
    // CB_GETLBTEXTLEN answers CB_ERR (-1) for an index out of range, so that case and an empty
    // item both give an empty string.
    if (length <= 0)
        return std::wstring();
    // One more than the length leaves room for the terminating null that CB_GETLBTEXT writes; a
    // length of 5 needs 6 wchar_t.
    std::vector<wchar_t> text(static_cast<size_t>(length) + 1);
    Send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

int Combo::Selection() const { return static_cast<int>(Send(CB_GETCURSEL)); }

void Combo::Select(int index) const { Send(CB_SETCURSEL, static_cast<WPARAM>(index)); }
