#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "catalogue/RuneWordCatalogue.h"

namespace {

std::unique_ptr<RuneWordCatalogue> CatalogueOf(const std::vector<RuneWordEntry>& entries)
{
    auto catalogue = std::make_unique<RuneWordCatalogue>();
    for (const RuneWordEntry& entry : entries)
        catalogue->Add(entry);
    return catalogue;
}

}  // namespace

TEST(Catalogue, StartsEmptyWithEveryEntryEmpty)
{
    auto catalogue = std::make_unique<RuneWordCatalogue>();
    EXPECT_EQ(catalogue->Count(), 0);
    for (int i = 0; i < MAX_ENTRIES; ++i) {
        EXPECT_EQ(catalogue->Entry(i).level, 0);
        EXPECT_EQ(catalogue->Entry(i).listRow, 0);
        EXPECT_STREQ(catalogue->Entry(i).name, "");
    }
}

TEST(Catalogue, HoldsAtMostOneHundredEntries)
{
    auto catalogue = std::make_unique<RuneWordCatalogue>();
    for (int i = 0; i < MAX_ENTRIES; ++i)
        EXPECT_TRUE(catalogue->Add(MakeEntry(i, {"EL"}, 1, "W")));
    EXPECT_FALSE(catalogue->Add(MakeEntry(7, {"EL"}, 1, "Extra")));
    EXPECT_EQ(catalogue->Count(), MAX_ENTRIES);
    catalogue->Clear();
    EXPECT_EQ(catalogue->Count(), 0);
    EXPECT_EQ(catalogue->Entry(5).level, 0);
}

TEST(Catalogue, SortIsStableAndMovesWholeEntries)
{
    auto catalogue = CatalogueOf({MakeEntry(30, {"TAL"}, 1, "A", "a"), MakeEntry(20, {"ETH"}, 2, "B", "b"),
                                  MakeEntry(20, {"ORT"}, 4, "C", "c"), MakeEntry(10, {"ZOD"}, 8, "D", "d")});
    catalogue->SortByLevel();
    const char* order[] = {"D", "B", "C", "A"};
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(catalogue->Entry(i).name, order[i]);
    const RuneWordEntry& d = catalogue->Entry(0);
    EXPECT_EQ(d.level, 10);
    EXPECT_EQ(d.runes[32], 1);
    EXPECT_EQ(d.itemTypes, 8);
    EXPECT_STREQ(d.runeText, "ZOD ");
    EXPECT_STREQ(d.itemTypeText, "Paladin shields");
    EXPECT_STREQ(d.description, "d");
}

TEST(Catalogue, NegativeLevelsSortFirstAndOneEntryStays)
{
    auto catalogue = CatalogueOf({MakeEntry(5, {}, 1, "five"), MakeEntry(0, {}, 1, "zero"),
                                  MakeEntry(-3, {}, 1, "negative")});
    catalogue->SortByLevel();
    EXPECT_STREQ(catalogue->Entry(0).name, "negative");
    EXPECT_STREQ(catalogue->Entry(1).name, "zero");

    auto single = CatalogueOf({MakeEntry(9, {"EL"}, 1, "only")});
    single->SortByLevel();
    EXPECT_STREQ(single->Entry(0).name, "only");
}
