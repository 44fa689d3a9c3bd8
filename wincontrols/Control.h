#pragma once
// The base of the typed control wrappers: a window handle held, never
// owned. A wrapper is made where a control is spoken to and dropped after;
// the control lives as long as its parent window, which destroys it.

#include <windows.h>

class Control {
public:
    explicit Control(HWND control) : m_hwnd(control) {}
    HWND Handle() const { return m_hwnd; }
    // The font the control draws with; `redraw` repaints it at once.
    void SetFont(HFONT font, bool redraw) const;
    // Stops or restarts painting, around a run of changes.
    void SetRedraw(bool on) const;

protected:
    // One message to the control, the wide way.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

private:
    HWND m_hwnd;
};
