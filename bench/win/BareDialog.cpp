// The limit for start-up: a program that shows an empty dialog of the main
// dialog's template (102) and does nothing else. The template holds a list
// view, so the common controls must be registered, as in any such program.

#include <windows.h>
#include <commctrl.h>

namespace {
INT_PTR CALLBACK EmptyDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        ::EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    return static_cast<int>(::DialogBoxParamA(instance, MAKEINTRESOURCEA(102), nullptr, EmptyDialogProc, 0));
}
