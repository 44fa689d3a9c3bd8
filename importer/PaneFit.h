#pragma once
// What the details pane shows without clipping or scrolling: a line of at
// most 240 pixels of the dialog's font and 19 lines, the first of them the
// category names (wrapped by the pane where they are long) and an empty
// line. The importer words a stat compactly, in every word, where the game's
// wording would not fit; the window test measures the real fit.

#include <string>

constexpr int PANE_WIDTH = 240;
constexpr int PANE_LINES = 19;

// The width of `text` in pixels in the pane's font ("MS Shell Dlg", 8
// points, as drawn at 96 dots per inch).
int PaneTextWidth(const std::string& text);
bool FitsPaneLine(const std::string& text);
// How many lines the pane takes for `text`, breaking it at blanks as the
// pane's word wrap does.
int WrappedPaneLines(const std::string& text);
