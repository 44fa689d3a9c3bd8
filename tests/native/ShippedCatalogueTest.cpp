// The catalogue that ships with the program, read by the real reader.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "TestSupport.h"

namespace {

const std::string SHIPPED = std::string(TOLVANE_SOURCE_DIR) + "/data/d2items.dat";

// The game's required level of each rune, by index (Hel requires none).
const int RUNE_LEVELS[RUNE_COUNT] = {11, 11, 13, 13, 15, 15, 17, 19, 21, 23, 25, 27, 29, 31, 0, 35, 37,
                                     39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 59, 61, 63, 65, 67, 69};

const RuneWordEntry* FindByName(const RuneWordCatalogue& catalogue, const char* name)
{
    for (int i = 0; i < catalogue.Count(); ++i) {
        if (std::strcmp(catalogue.Entry(i).name, name) == 0)
            return &catalogue.Entry(i);
    }
    return nullptr;
}

class ShippedCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loaded = new LoadResult(LoadPath(SHIPPED)); }
    static void TearDownTestSuite() { delete loaded; }
    static LoadResult* loaded;
};
LoadResult* ShippedCatalogue::loaded = nullptr;

}  // namespace

TEST_F(ShippedCatalogue, LoadsNinetyNineWordsWithoutAMessage)
{
    EXPECT_TRUE(loaded->opened);
    EXPECT_TRUE(loaded->messages.empty());
    EXPECT_EQ(loaded->catalogue->Count(), 99);
}

TEST_F(ShippedCatalogue, EveryWordIsConsistentAndWithinItsLimits)
{
    const RuneWordCatalogue& catalogue = *loaded->catalogue;
    for (int i = 0; i < catalogue.Count(); ++i) {
        const RuneWordEntry& entry = catalogue.Entry(i);
        SCOPED_TRACE(entry.name);
        std::istringstream tokens(entry.runeText);
        std::string token;
        int highest = 0;
        std::set<int> named;
        while (tokens >> token) {
            const int rune = FindRuneByToken(token.c_str());
            ASSERT_GE(rune, 0) << token;
            named.insert(rune);
            highest = std::max(highest, RUNE_LEVELS[rune]);
        }
        EXPECT_EQ(entry.level, highest);
        for (int rune = 0; rune < RUNE_COUNT; ++rune)
            EXPECT_EQ(entry.runes[rune], named.count(rune) ? 1 : 0);
        EXPECT_NE(entry.itemTypes, 0);
        EXPECT_EQ(entry.itemTypes & ~IT_ALL, 0);
        EXPECT_LE(std::strlen(entry.description), 999u);
        EXPECT_GT(std::strlen(entry.name), 0u);
        EXPECT_EQ(std::strchr(entry.description, ';'), nullptr);
    }
}

TEST_F(ShippedCatalogue, WellKnownWordsFieldByField)
{
    struct Case { const char* name; int level; const char* runeText; int mask; const char* types; } cases[] = {
        {"Spirit", 25, "TAL THUL ORT AMN ", 8204, "Shields, Paladin shields, Swords"},
        {"Enigma", 65, "JAH ITH BER ", 2, "Body Armors"},
        {"Myth", 25, "HEL AMN NEF ", 2, "Body Armors"},
        {"Insight", 27, "RAL TIR TAL SOL ", 0x1000 | 0x0400 | 0x0200, "Missile Weapons, Polearms, Staves (not Orbs)"},
        {"Steel", 13, "TIR EL ", 0x2000 | 0x0010 | 0x0100, "Axes, Maces, Swords"},
        {"Nadir", 13, "NEF TIR ", 1, "Helms"},
    };
    for (const Case& c : cases) {
        const RuneWordEntry* entry = FindByName(*loaded->catalogue, c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->level, c.level) << c.name;
        EXPECT_STREQ(entry->runeText, c.runeText);
        EXPECT_EQ(entry->itemTypes, c.mask) << c.name;
        EXPECT_STREQ(entry->itemTypeText, c.types);
    }
    const RuneWordEntry* infinity = FindByName(*loaded->catalogue, "Infinity");
    ASSERT_NE(infinity, nullptr);
    EXPECT_EQ(std::string(infinity->description).rfind("Also in spears\r\n", 0), 0u);
}
