#pragma once
// A button; for a tick box, whether it is ticked.

#include "wincontrols/Control.h"

class Button : public Control {
public:
    using Control::Control;
    bool IsChecked() const;
    void SetChecked(bool checked) const;
};
