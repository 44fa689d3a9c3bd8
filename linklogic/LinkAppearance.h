#pragma once
// The link control's decisions that need no window: its colours by state,
// when its font changes, and where it goes when it fits itself to its text.

#include <cstdint>

// 0x00BBGGRR, as the platform's COLORREF.
constexpr uint32_t LINK_COLOUR_NORMAL = 0x00EE0000;  // RGB(0, 0, 238)
constexpr uint32_t LINK_COLOUR_OPENED = 0x008B1A55;  // RGB(85, 26, 139)
constexpr uint32_t LINK_COLOUR_HOVER = 0x000000FF;   // RGB(255, 0, 0)

constexpr unsigned LINK_STYLE_CENTER = 0x0001;        // SS_CENTER
constexpr unsigned LINK_STYLE_RIGHT = 0x0002;         // SS_RIGHT
constexpr unsigned LINK_STYLE_CENTERIMAGE = 0x0200;   // SS_CENTERIMAGE

// The hover colour wins over the opened colour.
inline uint32_t LinkTextColour(bool hovered, bool opened, uint32_t normal, uint32_t openedColour, uint32_t hover)
{
    return hovered ? hover : (opened ? openedColour : normal);
}

// Underline mode -1 underlines while hovered; 1 keeps the underline after.
inline bool UnderlineOnEnter(int underlineMode) { return underlineMode == -1; }
inline bool PlainFontOnLeave(int underlineMode) { return underlineMode != 1; }

struct LinkRect {
    int left, top, right, bottom;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// The control's new window rectangle (parent coordinates) for a text of the
// given extent: the frame (window minus client size) is kept, and the edge
// that the alignment style names stays put, or the centre for SS_CENTER and
// vertically for SS_CENTERIMAGE (halves truncated toward zero).
LinkRect FitLinkRect(const LinkRect& window, const LinkRect& client, int textWidth, int textHeight, unsigned style);
