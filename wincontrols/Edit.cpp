/*
 * Sends edit box messages, one per call, to the held handle.
 */
#include "wincontrols/Edit.h"

void Edit::Limit(int characters) const { Send(EM_LIMITTEXT, static_cast<WPARAM>(characters)); }

int Edit::LineCount() const { return static_cast<int>(Send(EM_GETLINECOUNT)); }

// The offsets count characters, with the start in wParam and the end in lParam.
void Edit::SetSelection(size_t start, size_t end) const { Send(EM_SETSEL, start, static_cast<LPARAM>(end)); }

RECT Edit::FormattingRect() const
{
    RECT rect = {};
    // EM_GETRECT gives no result to check, so the rectangle is zeroed before the call.
    Send(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
    return rect;
}
