#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "search/ResultTexts.h"
#include "search/SearchQuery.h"

TEST(FormatCountText, OneTextPerCount)
{
    EXPECT_EQ(FormatCountText(0), "No items found.");
    EXPECT_EQ(FormatCountText(1), "One item found.");
    EXPECT_EQ(FormatCountText(2), "2 items found.");
    EXPECT_EQ(FormatCountText(100), "100 items found.");
}

TEST(DetailsText, CategoriesEmptyLineThenProperties)
{
    EXPECT_EQ(DetailsText(MakeEntry(5, {"EL"}, 5, "W", "One\r\nTwo")), "Helms, Shields\r\n\r\nOne\r\nTwo");
    EXPECT_EQ(DetailsText(MakeEntry(5, {"EL"}, 0, "W", "Only")), "-\r\n\r\nOnly");
}

TEST(ResultRows, RowKShowsTheKthMatchAndLinksBack)
{
    auto catalogue = std::make_unique<RuneWordCatalogue>();
    catalogue->Add(MakeEntry(5, {"EL", "ELD"}, IT_HELMS, "Five"));
    catalogue->Add(MakeEntry(7, {"TAL"}, IT_HELMS, "Skipped"));
    catalogue->Add(MakeEntry(-2, {"EL"}, IT_HELMS, "Negative"));
    catalogue->Add(MakeEntry(42, {"EL"}, IT_HELMS, "FortyTwo"));
    SearchQuery query = MakeDefaultQuery();
    query.selectedRunes[0] = query.selectedRunes[1] = 1;
    query.typeMask = IT_ALL;
    const std::vector<int> matches = RunSearch(*catalogue, query);
    const std::vector<ResultRow> rows = BuildResultRows(*catalogue, matches);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].level, "5");
    EXPECT_EQ(rows[0].runeText, "EL ELD ");
    EXPECT_EQ(rows[0].name, "Five");
    EXPECT_EQ(rows[1].level, "42");
    EXPECT_EQ(FindEntryOfRow(*catalogue, 1), 3);
    EXPECT_EQ(FindEntryOfRow(*catalogue, 2), -1);
    EXPECT_EQ(FindEntryOfRow(*catalogue, -1), -1);
}
