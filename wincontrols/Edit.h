#pragma once
// An edit box, one line or many.

#include <cstddef>

#include "wincontrols/Control.h"

class Edit : public Control {
public:
    using Control::Control;
    // At most `characters` typed or pasted.
    void Limit(int characters) const;
    // The lines its text takes, wrapped at its width.
    int LineCount() const;
    // Selects from `start` to `end`; equal, the caret there.
    void SetSelection(size_t start, size_t end) const;
    // The rectangle its text is drawn in, in its client pixels.
    RECT FormattingRect() const;
};
