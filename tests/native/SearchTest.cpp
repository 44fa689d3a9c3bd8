#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "TestSupport.h"
#include "search/SearchQuery.h"

namespace {

const char* const MIN_TOO_LOW = "Minimum character level cannot be lower than 1!";
const char* const MAX_TOO_HIGH = "Maximum character level cannot be greater than 99!";
const char* const NOT_ORDERED = "Minimum character level must be lower than Maximum character level!";

SearchQuery QueryWith(std::initializer_list<const char*> runes, int32_t mask, int mode = MATCH_TOTAL)
{
    SearchQuery query = MakeDefaultQuery();
    for (const char* token : runes)
        query.selectedRunes[FindRuneByToken(token)] = 1;
    query.typeMask = mask;
    query.matchMode = mode;
    return query;
}

}  // namespace

TEST(CheckLevelRange, RefusesInTheGivenOrder)
{
    struct Case { int32_t min, max; const char* message; } cases[] = {
        {1, 99, nullptr},       {39, 40, nullptr},         {98, 99, nullptr},
        {0, 150, MIN_TOO_LOW},  {0, 99, MIN_TOO_LOW},      {-5, 10, MIN_TOO_LOW},
        {1, 100, MAX_TOO_HIGH}, {50, 150, MAX_TOO_HIGH},
        {50, 50, NOT_ORDERED},  {60, 50, NOT_ORDERED},     {40, 40, NOT_ORDERED},
        // A blank box reads 0: a blank minimum is too low, a blank maximum is below the minimum.
        {LevelFromText(""), 99, MIN_TOO_LOW}, {1, LevelFromText(""), NOT_ORDERED},
    };
    for (const Case& c : cases) {
        const char* message = CheckLevelRange(c.min, c.max);
        if (c.message)
            EXPECT_STREQ(message, c.message) << c.min << ".." << c.max;
        else
            EXPECT_EQ(message, nullptr) << c.min << ".." << c.max;
    }
}

TEST(LevelFromText, ReadsSignedDecimalsAndZeroForAnythingElse)
{
    struct Case { const char* text; int32_t value; } cases[] = {
        {"1", 1}, {"99", 99}, {"007", 7}, {"-3", -3}, {"+4", 4}, {" 12 ", 12},
        {"", 0}, {"abc", 0}, {"-", 0}, {"12abc", 0}, {"1 2", 0}, {"0x10", 0},
        {"2147483647", 2147483647}, {"-2147483648", INT32_MIN}, {"2147483648", 0}, {"99999999999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelFromText(c.text), c.value) << "[" << c.text << "]";
}

TEST(MatchesRunes, TotalAndPartialModes)
{
    const RuneWordEntry talEth = MakeEntry(10, {"TAL", "ETH"}, 1, "TalEth");
    const RuneWordEntry none = MakeEntry(10, {}, 1, "NoRunes");
    const RuneWordEntry twice = MakeEntry(10, {"BER", "BER", "ZOD"}, 1, "Twice");
    struct Case {
        const RuneWordEntry* entry;
        std::initializer_list<const char*> owned;
        bool total, partial;
    } cases[] = {
        {&talEth, {"TAL", "ETH", "ORT"}, true, true},
        {&talEth, {"TAL"}, false, true},
        {&talEth, {"ORT"}, false, false},
        {&talEth, {}, false, false},
        {&none, {"TAL", "ETH"}, false, false},
        {&twice, {"BER", "ZOD"}, true, true},
    };
    for (const Case& c : cases) {
        SearchQuery query = QueryWith(c.owned, IT_ALL);
        EXPECT_EQ(MatchesRunes(*c.entry, query.selectedRunes, MATCH_TOTAL), c.total) << c.entry->name;
        EXPECT_EQ(MatchesRunes(*c.entry, query.selectedRunes, MATCH_PARTIAL), c.partial) << c.entry->name;
    }
}

class RunSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        catalogue = std::make_unique<RuneWordCatalogue>();
        catalogue->Add(MakeEntry(0, {"EL"}, IT_ALL, "Level0"));
        catalogue->Add(MakeEntry(1, {"EL"}, IT_HELMS, "Level1"));
        catalogue->Add(MakeEntry(13, {"TAL", "ETH"}, IT_HELMS | IT_SHIELDS, "Level13"));
        catalogue->Add(MakeEntry(20, {"TAL"}, IT_SWORDS, "Level20"));
        catalogue->Add(MakeEntry(21, {"TAL"}, IT_ALL, "Level21"));
        catalogue->Add(MakeEntry(99, {"EL"}, 0x10000 | IT_HELMS, "Level99"));
        catalogue->Add(MakeEntry(100, {"EL"}, IT_ALL, "Level100"));
    }
    std::vector<std::string> NamesOf(const std::vector<int>& matches)
    {
        std::vector<std::string> names;
        for (int i : matches)
            names.push_back(catalogue->Entry(i).name);
        return names;
    }
    std::unique_ptr<RuneWordCatalogue> catalogue;
};

TEST_F(RunSearchTest, BoundsAreInclusiveAndOutOfRangeLevelsNeverMatch)
{
    SearchQuery query = QueryWith({"EL", "TAL", "ETH"}, IT_ALL);
    query.minLevel = 13;
    query.maxLevel = 20;
    EXPECT_EQ(NamesOf(RunSearch(*catalogue, query)), (std::vector<std::string>{"Level13", "Level20"}));
    query.minLevel = 1;
    query.maxLevel = 99;
    EXPECT_EQ(NamesOf(RunSearch(*catalogue, query)),
              (std::vector<std::string>{"Level1", "Level13", "Level20", "Level21", "Level99"}));
}

TEST_F(RunSearchTest, ItemTypesMustShareABit)
{
    EXPECT_TRUE(RunSearch(*catalogue, QueryWith({"EL", "TAL", "ETH"}, 0)).empty());
    EXPECT_EQ(NamesOf(RunSearch(*catalogue, QueryWith({"TAL", "ETH"}, IT_SHIELDS))),
              (std::vector<std::string>{"Level13", "Level21"}));
    // Bits beyond the fifteen categories match no filter.
    EXPECT_EQ(NamesOf(RunSearch(*catalogue, QueryWith({"EL"}, IT_HELMS))),
              (std::vector<std::string>{"Level1", "Level99"}));
}

TEST_F(RunSearchTest, SetsListRowOfEveryValidEntry)
{
    const std::vector<int> matches = RunSearch(*catalogue, QueryWith({"TAL"}, IT_ALL, MATCH_PARTIAL));
    EXPECT_EQ(matches, (std::vector<int>{2, 3, 4}));
    const int expected[] = {-1, -1, 0, 1, 2, -1, -1};
    for (int i = 0; i < catalogue->Count(); ++i)
        EXPECT_EQ(catalogue->Entry(i).listRow, expected[i]) << i;
    // Entries beyond the count are neither examined nor written.
    EXPECT_EQ(catalogue->Entry(catalogue->Count()).listRow, 0);
}

TEST_F(RunSearchTest, NothingMatchesWithoutRunesOrInAnEmptyCatalogue)
{
    EXPECT_TRUE(RunSearch(*catalogue, QueryWith({}, IT_ALL, MATCH_TOTAL)).empty());
    EXPECT_TRUE(RunSearch(*catalogue, QueryWith({}, IT_ALL, MATCH_PARTIAL)).empty());
    auto empty = std::make_unique<RuneWordCatalogue>();
    EXPECT_TRUE(RunSearch(*empty, QueryWith({"EL"}, IT_ALL)).empty());
}
