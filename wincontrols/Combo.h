#pragma once
// A combo box: its choices and the one chosen.

#include <string>

#include "wincontrols/Control.h"

class Combo : public Control {
public:
    using Control::Control;
    void AddString(const std::wstring& text) const;
    void ResetContent() const;
    int Count() const;
    // The text of choice `index`, or empty when there is none.
    std::wstring ItemText(int index) const;
    // The chosen index, or -1 (CB_ERR).
    int Selection() const;
    void Select(int index) const;
};
