// The socket rule on the game's own tables: which bases can carry a word,
// from which item level, and where a word is listed; and the details pane's
// layout, which packs stats only where a word would not fit otherwise.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "catalogue/RuneTables.h"
#include "importer/GameData.h"
#include "importer/ItemCategories.h"
#include "importer/PaneLayout.h"
#include "importer/SocketRule.h"
#include "TestSupport.h"

namespace {


class SocketRule : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        data = new GameData();
        ImportReport report;
        ASSERT_TRUE(LoadGameData(ShippedTablesFolder(), *data, report));
    }
    static void TearDownTestSuite() { delete data; }

    static const RuneWordRow& Word(const std::string& commentName)
    {
        for (const RuneWordRow& word : data->words) {
            if (word.commentName == commentName)
                return word;
        }
        ADD_FAILURE() << "no word " << commentName;
        return data->words[0];
    }
    static const BaseItemData& Base(const std::string& name)
    {
        for (const BaseItemData& base : data->bases) {
            if (base.name == name)
                return base;
        }
        ADD_FAILURE() << "no base " << name;
        return data->bases[0];
    }
    static std::set<std::string> Names(const std::vector<const BaseItemData*>& bases)
    {
        std::set<std::string> names;
        for (const BaseItemData* base : bases)
            names.insert(base->name);
        return names;
    }
    static GameData* data;
};
GameData* SocketRule::data = nullptr;

}  // namespace

// The most sockets of each category, as SOURCES.md states them for 3.1
// (worked out by hand from the tables, apart from the code).
TEST_F(SocketRule, EachCategoryTakesAsManySocketsAsTheGameAllows)
{
    const struct { int32_t bit; int most; } categories[] = {
        {IT_HELMS, 3},  {IT_BODY_ARMORS, 4}, {IT_SHIELDS, 4},  {IT_PALADIN_SHIELDS, 4}, {IT_AXES, 6},
        {IT_CLAWS, 3},  {IT_CLUBS, 3},       {IT_HAMMERS, 6},  {IT_MACES, 5},           {IT_MISSILE_WEAPONS, 6},
        {IT_POLEARMS, 6}, {IT_SCEPTERS, 5},  {IT_STAVES, 6},   {IT_SWORDS, 6},          {IT_WANDS, 2},
    };
    for (const auto& category : categories) {
        int most = 0;
        for (const BaseItemData& base : data->bases) {
            if (base.spawns && (KindOfBase(base).mask & category.bit))
                most = std::max(most, MostSockets(base, *data));
        }
        EXPECT_EQ(most, category.most) << FormatItemTypes(category.bit);
    }
}

TEST_F(SocketRule, WordsGoWhereTheirSocketsFit)
{
    const struct { const char* word; int32_t mask; int extras; } cases[] = {
        {"Spirit", IT_SWORDS | IT_SHIELDS | IT_PALADIN_SHIELDS, 0},
        {"Enigma", IT_BODY_ARMORS, 0},
        // Five sockets: no claw, club or wand takes them; spears do, daggers not.
        {"Call to Arms", IT_ALL & ~(IT_HELMS | IT_BODY_ARMORS | IT_SHIELDS | IT_PALADIN_SHIELDS | IT_CLAWS | IT_CLUBS |
                                    IT_WANDS),
         EXTRA_SPEARS},
        // Six: no mace or scepter either.
        {"Breath of the Dying", IT_AXES | IT_HAMMERS | IT_MISSILE_WEAPONS | IT_POLEARMS | IT_STAVES | IT_SWORDS,
         EXTRA_SPEARS},
        // Polearms, staves and missile weapons; spears lie under none of them.
        {"Insight", IT_POLEARMS | IT_STAVES | IT_MISSILE_WEAPONS, 0},
        // Three runes in a dagger, and nowhere else.
        {"Ritual", 0, EXTRA_DAGGERS},
    };
    for (const auto& c : cases) {
        const WordPlaces places = PlacesOfWord(Word(c.word), *data);
        EXPECT_EQ(places.mask, c.mask) << c.word;
        EXPECT_EQ(places.extras, c.extras) << c.word;
    }
}

TEST_F(SocketRule, ItemLevelsAndBasesThatDoNotCount)
{
    const struct { const char* base; int sockets; int itemLevel; } cases[] = {
        {"Crystal Sword", 4, 26},  // swords: 3 to item level 25, 4 to 40
        {"Crystal Sword", 3, 1},
        {"Crystal Sword", 6, 41},
        {"Monarch", 4, 41},        // shields: 3, 3, then 4
        {"Monarch", 5, 0},         // never
        {"Bone Wand", 2, 1},
        {"Bone Wand", 3, 0},
        {"Wand", 2, 0},            // the base itself allows one
    };
    for (const auto& c : cases)
        EXPECT_EQ(ItemLevelForSockets(Base(c.base), c.sockets, *data), c.itemLevel) << c.base << " " << c.sockets;

    // The type's cap binds where the base itself allows more (a mod's swords
    // capped at 4).
    GameData capped = *data;
    EXPECT_EQ(MostSockets(Base("Crystal Sword"), capped), 6);
    capped.typeSockets["swor"].caps[2] = 4;
    EXPECT_EQ(MostSockets(Base("Crystal Sword"), capped), 4);
    EXPECT_EQ(ItemLevelForSockets(Base("Crystal Sword"), 5, capped), 0);

    const std::set<std::string> spirit = Names(BasesOfWord(Word("Spirit"), *data));
    EXPECT_TRUE(spirit.count("Crystal Sword"));
    EXPECT_TRUE(spirit.count("Monarch"));
    EXPECT_FALSE(spirit.count("Short Sword")) << "two sockets at most";
    // Quest items and what never drops are no bases: the Horadric Malus
    // is a hammer, Khalim's Will a flail.
    const std::set<std::string> hammers = Names(BasesOfWord(Word("Black"), *data));
    EXPECT_TRUE(hammers.count("War Hammer"));
    EXPECT_FALSE(hammers.count("Horadric Malus"));
    EXPECT_FALSE(hammers.count("Khalim's Will"));
}

namespace {

PaneLayout TwoSections()
{
    WordPlaces places;
    places.mask = IT_BODY_ARMORS | IT_SWORDS;
    places.extras = EXTRA_SPEARS;
    PaneLayout layout = LayOutProperties({BONUS_HELM, BONUS_WEAPON},
                                         {{"+10 to Vitality", "+15 Defense", "Replenish Life +7"},
                                          {"+10 to Vitality", "+50 to Attack Rating", "20% Deadly Strike"}},
                                         places);
    layout.notes = {"Also in spears"};
    return layout;
}

}  // namespace

TEST(PaneLayout, HeadersAndStatsStandAloneWhileThePaneHasRoom)
{
    WordPlaces places;
    places.mask = IT_BODY_ARMORS | IT_SWORDS;
    places.extras = EXTRA_SPEARS;
    PaneLayout layout = TwoSections();
    const std::vector<std::string> all = {"+10 to Vitality", "In body armors:",    "+15 Defense",       "Replenish Life +7",
                                          "In weapons:",     "+50 to Attack Rating", "20% Deadly Strike", "",
                                          "Also in spears"};
    EXPECT_EQ(FitToPane(layout, places, 20), 11);
    EXPECT_EQ(layout.Lines(), all);
    EXPECT_EQ(layout.packedLines, 0);

    // One line short: the header names the spears instead of the note.
    layout = TwoSections();
    EXPECT_EQ(FitToPane(layout, places, 7), 0);
    EXPECT_EQ(layout.Lines(), (std::vector<std::string>{"+10 to Vitality", "In body armors:", "+15 Defense",
                                                        "Replenish Life +7", "In weapons and spears:",
                                                        "+50 to Attack Rating", "20% Deadly Strike"}));
    EXPECT_EQ(layout.packedLines, 0);

    // Two lines short: one pair of stats, no more.
    layout = TwoSections();
    EXPECT_EQ(FitToPane(layout, places, 6), 0);
    EXPECT_EQ(layout.packedLines, 1);
    EXPECT_EQ(layout.Lines()[2], "+15 Defense, Replenish Life +7");
    EXPECT_EQ(layout.Lines()[3], "In weapons and spears:");
}

// A word made in blades but not in knives: a base is refused when either of
// its types lies under the excluded one, whichever of the two allows it.
TEST_F(SocketRule, AnExcludedTypeRefusesTheBaseThroughEitherType)
{
    GameData mod = *data;
    auto addBase = [&mod](const char* code, const char* type, const char* type2) {
        BaseItemData base;
        base.code = base.name = code;
        base.type = type;
        base.type2 = type2;
        base.gemSockets = 6;
        mod.bases.push_back(base);
    };
    addBase("plain", "swor", "");           // a sword: carries it
    addBase("knifeSecond", "swor", "tkni"); // a sword whose type2 is a (throwing) knife
    addBase("knifeFirst", "knif", "swor");  // a knife that is also a sword
    RuneWordRow word;
    word.itemTypes = {"blde"};
    word.excludedTypes = {"knif"};
    word.runes = {0, 1};

    std::set<std::string> carriers = Names(BasesOfWord(word, mod));
    EXPECT_EQ(carriers.count("plain"), 1u);
    EXPECT_EQ(carriers.count("knifeSecond"), 0u);
    EXPECT_EQ(carriers.count("knifeFirst"), 0u);
    // Without the exclusion, all three carry it.
    word.excludedTypes.clear();
    carriers = Names(BasesOfWord(word, mod));
    EXPECT_EQ(carriers.count("knifeSecond") + carriers.count("knifeFirst"), 2u);
}
