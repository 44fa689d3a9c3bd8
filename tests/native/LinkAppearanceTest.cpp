#include <gtest/gtest.h>

#include "linklogic/LinkAppearance.h"

TEST(LinkAppearance, HoverWinsOverOpened)
{
    auto colour = [](bool hovered, bool opened) {
        return LinkTextColour(hovered, opened, LINK_COLOUR_NORMAL, LINK_COLOUR_OPENED, LINK_COLOUR_HOVER);
    };
    EXPECT_EQ(colour(false, false), 0x00EE0000u);
    EXPECT_EQ(colour(false, true), 0x008B1A55u);
    EXPECT_EQ(colour(true, false), 0x000000FFu);
    EXPECT_EQ(colour(true, true), 0x000000FFu);
    EXPECT_TRUE(UnderlineOnEnter(-1));
    EXPECT_FALSE(UnderlineOnEnter(1));
    EXPECT_TRUE(PlainFontOnLeave(-1));
    EXPECT_FALSE(PlainFontOnLeave(1));
}

TEST(FitLinkRect, KeepsTheEdgeOrCentreTheStyleNames)
{
    // A control 100 wide and 20 high at (50, 10) with a 2-pixel frame.
    const LinkRect window = {50, 10, 150, 30};
    const LinkRect client = {52, 12, 148, 28};
    struct Case { int textWidth, textHeight; unsigned style; LinkRect expected; } cases[] = {
        {87, 13, 0, {50, 10, 141, 27}},                               // left: left and top stay
        {87, 13, LINK_STYLE_RIGHT, {59, 10, 150, 27}},                // right edge stays
        {87, 13, LINK_STYLE_CENTER, {54, 10, 146, 27}},               // needs 91: 92 wide, left + 4
        {107, 13, LINK_STYLE_CENTER, {45, 10, 155, 27}},              // needs 111: 110 wide, left - 5
        {87, 13, LINK_STYLE_CENTERIMAGE, {50, 11, 141, 29}},          // needs 17 of 20: top + 1, bottom - 1
        {87, 18, LINK_STYLE_CENTER | LINK_STYLE_CENTERIMAGE, {54, 9, 146, 31}},  // needs 22: grows by 2
        {87, 13, LINK_STYLE_CENTER | LINK_STYLE_RIGHT, {54, 10, 146, 27}},       // the centre bit is tested first
    };
    for (const Case& c : cases) {
        const LinkRect fitted = FitLinkRect(window, client, c.textWidth, c.textHeight, c.style);
        EXPECT_EQ(fitted.left, c.expected.left) << c.style << " " << c.textWidth;
        EXPECT_EQ(fitted.top, c.expected.top) << c.style;
        EXPECT_EQ(fitted.right, c.expected.right) << c.style << " " << c.textWidth;
        EXPECT_EQ(fitted.bottom, c.expected.bottom) << c.style;
    }
}
