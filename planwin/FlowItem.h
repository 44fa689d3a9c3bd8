#pragma once
// A control of a flowing band of the planner window's layout, and how the
// layout sizes it: by its own text, or as a box of its kind.

enum class Fit { Label, Tick, Button, Combo, Level, Text, Spin, Owned };
struct FlowItem {
    int id;
    Fit fit;
    bool withNext;  // kept on the line of the item after it: a label and its box
};
