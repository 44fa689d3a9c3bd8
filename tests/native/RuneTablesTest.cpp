#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "catalogue/RuneTables.h"

TEST(RuneTables, TokensAndCaptionsFollowTheRuneOrder)
{
    EXPECT_STREQ(RUNE_TABLE[0].fileToken, "EL");
    EXPECT_STREQ(RUNE_TABLE[32].fileToken, "ZOD");
    for (int i = 0; i < RUNE_COUNT; ++i) {
        // The caption is the token with only its first letter in capitals.
        std::string caption = RUNE_TABLE[i].fileToken;
        for (size_t c = 1; c < caption.size(); ++c)
            caption[c] = static_cast<char>(caption[c] - 'A' + 'a');
        EXPECT_EQ(caption, RUNE_TABLE[i].caption);
    }
}

TEST(RuneTables, TokenLookupIsExactAndWholeLength)
{
    struct Case { const char* token; int rune; } cases[] = {
        {"EL", 0}, {"ELD", 1}, {"TAL", 6}, {"ZOD", 32}, {"tal", -1}, {"Tal", -1},
        {" TAL", -1}, {"TAL ", -1}, {"TALL", -1}, {"", -1}, {"E", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindRuneByToken(c.token), c.rune) << "[" << c.token << "]";
}

TEST(FormatItemTypes, NamesTheSetCategoriesInBitOrder)
{
    const char* all =
        "Helms, Body Armors, Shields, Paladin shields, Axes, Claws, Clubs, Hammers, Maces, "
        "Missile Weapons, Polearms, Scepters, Staves (not Orbs), Swords, Wands";
    struct Case { int32_t mask; const char* text; } cases[] = {
        {0, "-"},
        {0x8000, "-"},
        {65536, "-"},
        {INT32_MIN, "-"},
        {1, "Helms"},
        {12, "Shields, Paladin shields"},
        {0x4001, "Helms, Wands"},
        {5, "Helms, Shields"},
        {32767, all},
        {-1, all},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(FormatItemTypes(c.mask), c.text) << c.mask;
    EXPECT_EQ(std::strlen(all), 151u);
}
