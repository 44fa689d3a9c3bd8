#pragma once
// An up-down control beside its buddy box.

#include "wincontrols/Control.h"

class UpDown : public Control {
public:
    using Control::Control;
    void SetBuddy(HWND buddy) const;
    void SetRange(int lowest, int highest) const;
};
