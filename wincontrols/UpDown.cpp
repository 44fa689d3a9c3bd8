/*
 * Attaches the buddy box and sets a 32-bit range, lowest in wParam and highest in lParam.
 */
#include "wincontrols/UpDown.h"

#include <commctrl.h>

void UpDown::SetBuddy(HWND buddy) const { Send(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy)); }

void UpDown::SetRange(int lowest, int highest) const
{
    Send(UDM_SETRANGE32, static_cast<WPARAM>(lowest), static_cast<LPARAM>(highest));
}
