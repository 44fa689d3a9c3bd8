/*
 * Every wrapper message goes through Send, which uses SendMessageW, so text passes as UTF-16 and
 * the result is the control's own answer.
 */
#include "wincontrols/Control.h"

void Control::SetFont(HFONT font, bool redraw) const
{
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw ? TRUE : FALSE);
}

void Control::SetRedraw(bool on) const { Send(WM_SETREDRAW, on ? TRUE : FALSE); }

LRESULT Control::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageW(m_hwnd, message, wParam, lParam);
}
