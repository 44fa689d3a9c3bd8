#pragma once
// A tab control: its tabs, the one selected, and the room of its strip.

#include <string>

#include "wincontrols/Control.h"

class Tab : public Control {
public:
    using Control::Control;
    // A tab at `index` (the end with -1) named `text`.
    void InsertItem(int index, const std::wstring& text) const;
    void DeleteItem(int index) const;
    int Count() const;
    // The selected tab, or -1.
    int Selection() const;
    void Select(int index) const;
    // The page a window rectangle leaves below the strip (`larger` false),
    // or the window a page needs (true), in place.
    void AdjustRect(bool larger, RECT* rect) const;
    // The bounds of tab `index`, in the control's client pixels.
    bool ItemRect(int index, RECT* bounds) const;
};
