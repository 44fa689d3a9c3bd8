// The bases file that ships beside the catalogue: read back by its reader,
// it lists for every word exactly the kinds of item the catalogue gives it,
// and the bases players know for the well-known words.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "TestSupport.h"
#include "catalogue/BasesFormat.h"
#include "catalogue/TextEncoding.h"

namespace {

const std::string SOURCE_DIR = TOLVANE_SOURCE_DIR;

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class ShippedBases : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        bases = new BasesFile(ParseBasesFile(ReadFile(SOURCE_DIR + "/data/" + BASES_FILE_NAME)));
        catalogue = new LoadResult(LoadPath(SOURCE_DIR + "/data/d2items.dat"));
    }
    static void TearDownTestSuite()
    {
        delete bases;
        delete catalogue;
    }

    static std::vector<BaseRecord> Of(const std::string& word)
    {
        std::vector<BaseRecord> records;
        for (const BaseRecord& record : bases->records) {
            if (record.word == word)
                records.push_back(record);
        }
        return records;
    }
    static const BaseRecord* Find(const std::vector<BaseRecord>& records, const std::string& base)
    {
        for (const BaseRecord& record : records) {
            if (record.base == base)
                return &record;
        }
        return nullptr;
    }
    static std::set<std::string> Kinds(const std::vector<BaseRecord>& records)
    {
        std::set<std::string> kinds;
        for (const BaseRecord& record : records)
            kinds.insert(record.kind);
        return kinds;
    }

    static BasesFile* bases;
    static LoadResult* catalogue;
};
BasesFile* ShippedBases::bases = nullptr;
LoadResult* ShippedBases::catalogue = nullptr;

}  // namespace

TEST_F(ShippedBases, ReadsBackWhole)
{
    EXPECT_TRUE(bases->problems.empty()) << bases->problems[0];
    EXPECT_GT(bases->records.size(), 1000u);
}

// The same socket rule decides both files: a word's bases fall exactly into
// its categories and the kinds its notes name; a word made only in daggers
// is listed under Swords with a note, and its bases are daggers.
TEST_F(ShippedBases, EveryWordsBasesCoverExactlyItsCategoriesAndNotes)
{
    ASSERT_EQ(catalogue->catalogue->Count(), 99);
    for (int i = 0; i < catalogue->catalogue->Count(); ++i) {
        const RuneWordEntry& entry = catalogue->catalogue->Entry(i);
        const std::string name = Utf8FromWindows1252(entry.name);
        SCOPED_TRACE(name);
        const std::string description = entry.description;
        std::set<std::string> expected;
        for (const ItemTypeInfo& type : ITEM_TYPE_TABLE) {
            if (entry.itemTypes & type.bit)
                expected.insert(type.cliKey);
        }
        if (description.find("Only in daggers") != std::string::npos)
            expected = {"daggers"};
        // The note "Also in spears", or a weapons' header that names them
        // instead ("In weapons and spears:").
        std::string naming;
        std::istringstream lines(description);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("Also in ", 0) == 0 || (line.rfind("In ", 0) == 0 && line.find(" and ") != std::string::npos))
                naming += line;
        }
        for (const char* extra : {"spears", "daggers", "orbs"}) {
            if (naming.find(extra) != std::string::npos)
                expected.insert(extra);
        }
        const std::vector<BaseRecord> records = Of(name);
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(Kinds(records), expected);
        int runes = 0;
        for (int rune = 0; rune < RUNE_COUNT; ++rune)
            runes += entry.runes[rune];
        for (const BaseRecord& record : records) {
            // Runes named twice count once in the flags: at least that many.
            EXPECT_GE(record.runes, runes);
            EXPECT_GE(record.sockets, record.runes) << record.base;
        }
    }
}

TEST_F(ShippedBases, WellKnownWordsAndTheirBases)
{
    const std::vector<BaseRecord> spirit = Of("Spirit");
    EXPECT_EQ(Kinds(spirit), (std::set<std::string>{"shields", "paladin-shields", "swords"}));
    ASSERT_NE(Find(spirit, "Crystal Sword"), nullptr);
    EXPECT_EQ(Find(spirit, "Crystal Sword")->itemLevel, 26);
    ASSERT_NE(Find(spirit, "Monarch"), nullptr);
    EXPECT_EQ(Find(spirit, "Monarch")->itemLevel, 41);
    EXPECT_EQ(Find(spirit, "Monarch")->strength, 156);
    EXPECT_EQ(Find(spirit, "Monarch")->tier, "elite");
    // The game's names, not the tables' internal ones.
    EXPECT_NE(Find(spirit, "Colossus Sword"), nullptr);
    EXPECT_EQ(Find(spirit, "Colossal Sword"), nullptr);
    EXPECT_EQ(Find(spirit, "Short Sword"), nullptr) << "two sockets at most";

    const std::vector<BaseRecord> enigma = Of("Enigma");
    EXPECT_EQ(Kinds(enigma), std::set<std::string>{"body-armor"});
    EXPECT_EQ(Find(enigma, "Mage Plate")->itemLevel, 1);  // body armour takes 3 from item level 1

    const std::set<std::string> callToArms = Kinds(Of("Call to Arms"));
    for (const char* none : {"claws", "clubs", "wands", "daggers", "orbs"})
        EXPECT_EQ(callToArms.count(none), 0u) << none;
    EXPECT_EQ(callToArms.count("spears"), 1u);

    EXPECT_EQ(Kinds(Of("Insight")),
              (std::set<std::string>{"missile-weapons", "polearms", "staves"}));
    EXPECT_EQ(Kinds(Of("Ritual")), std::set<std::string>{"daggers"});

    // Class-only bases carry their class; the Warlock's grimoires say they
    // drop only in his expansion's games.
    EXPECT_EQ(Find(spirit, "Monarch")->playerClass, "");
    ASSERT_NE(Find(spirit, "Sacred Targe"), nullptr);
    EXPECT_EQ(Find(spirit, "Sacred Targe")->playerClass, "Paladin");
    const struct { const char* word; const char* base; const char* playerClass; } classOnly[] = {
        {"Call to Arms", "Matriarchal Spear", "Amazon"}, {"Zephyr", "Stag Bow", "Amazon"},
        {"Chaos", "Suwayyah", "Assassin"},               {"Mania", "Eagle Orb", "Sorceress"},
        {"Rhyme", "Bloodlord Skull", "Necromancer"},     {"Lore", "Avenger Guard", "Barbarian"},
        {"Lore", "Wolf Head", "Druid"},                  {"Rhyme", "Blasphemous Grimoire", "Warlock (Reign of the Warlock)"},
    };
    for (const auto& c : classOnly) {
        const std::vector<BaseRecord> records = Of(c.word);
        const BaseRecord* base = Find(records, c.base);
        ASSERT_NE(base, nullptr) << c.word << " " << c.base;
        EXPECT_EQ(base->playerClass, c.playerClass) << c.base;
    }

    // By kind in catalogue order, then by level, then by name.
    for (size_t i = 1; i < spirit.size(); ++i) {
        const BaseRecord& a = spirit[i - 1];
        const BaseRecord& b = spirit[i];
        EXPECT_LE(KindOrder(a.kind), KindOrder(b.kind));
        if (a.kind == b.kind) {
            EXPECT_TRUE(a.level < b.level || (a.level == b.level && a.base < b.base)) << a.base << " " << b.base;
        }
    }
}

TEST(BasesFormat, RecordsReadBackAndBadLinesAreRefused)
{
    BaseRecord record{"Spirit", 4, "Crystal Sword", "swords", "normal", 6, 26, 0, 43, 0, "", "crs"};
    const std::string file = "# comment\r\n" + BasesHeaderLine() + "\r\n" + FormatBaseRecord(record) + "\r\n";
    const BasesFile read = ParseBasesFile("\xEF\xBB\xBF" + file);
    ASSERT_TRUE(read.problems.empty()) << read.problems[0];
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(FormatBaseRecord(read.records[0]), FormatBaseRecord(record));

    // A tab in a name cannot split a record.
    record.base = "Crystal\tSword";
    EXPECT_EQ(ParseBasesFile(BasesHeaderLine() + "\n" + FormatBaseRecord(record)).records.at(0).base, "Crystal Sword");

    const struct { const char* line; const char* says; } cases[] = {
        {"Spirit\t4\tCrystal Sword\tswords\tnormal\t6\t26\t0\t43\t0\t", "11 fields instead of 12"},
        {"Spirit\tfour\tCrystal Sword\tswords\tnormal\t6\t26\t0\t43\t0\t\tcrs", "runes 'four' is not a whole number"},
        {"Spirit\t0\tCrystal Sword\tswords\tnormal\t6\t26\t0\t43\t0\t\tcrs", "runes '0' is not a whole number from 1"},
        {"Spirit\t4\tCrystal Sword\tswords\tnormal\t0\t26\t0\t43\t0\t\tcrs", "sockets '0' is not a whole number from 1"},
        {"Spirit\t4\tCrystal Sword\tswords\tnormal\t6\t0\t0\t43\t0\t\tcrs", "itemLevel '0' is not a whole number from 1"},
        {"Spirit\t4\tCrystal Sword\tswords\tnormal\t6\t26\t-1\t43\t0\t\tcrs", "level '-1'"},
        {"Spirit\t4\tCrystal Sword\tKnives\tnormal\t6\t26\t0\t43\t0\t\tcrs", "unknown kind 'Knives'"},
        // A file holds keys; the dialog's captions may change.
        {"Spirit\t4\tCrystal Sword\tSwords\tnormal\t6\t26\t0\t43\t0\t\tcrs", "unknown kind 'Swords'"},
        {"Spirit\t4\tCrystal Sword\tswords\tunique\t6\t26\t0\t43\t0\t\tcrs", "unknown tier 'unique'"},
        {"\t4\tCrystal Sword\tswords\tnormal\t6\t26\t0\t43\t0\t\tcrs", "a record without a word, a base or a code"},
    };
    for (const auto& c : cases) {
        const BasesFile bad = ParseBasesFile(BasesHeaderLine() + "\n" + c.line + "\n");
        EXPECT_TRUE(bad.records.empty()) << c.line;
        ASSERT_EQ(bad.problems.size(), 1u) << c.line;
        EXPECT_NE(bad.problems[0].find(std::string("line 2: ") + c.says), std::string::npos) << bad.problems[0];
    }
    EXPECT_EQ(ParseBasesFile("word\tbase\n").problems.at(0).rfind("line 1: the header is not", 0), 0u);

    // One word's records only, in any letter case; other words' lines are
    // passed over unread.
    const std::string word = "SPIRIT";
    const BasesFile one = ParseBasesFile(BasesHeaderLine() + "\n" + FormatBaseRecord(record) + "\n" +
                                             "Enigma\tthree\n" + "Spirit\t4\tMonarch\tshields\telite\t4\t41\t54\t156\t0\tPaladin\tuit\n",
                                         &word);
    EXPECT_TRUE(one.problems.empty());
    ASSERT_EQ(one.records.size(), 2u);
    EXPECT_EQ(one.records[1].base, "Monarch");
    EXPECT_EQ(one.records[1].playerClass, "Paladin");
    EXPECT_EQ(ParseBasesFile("").problems.size(), 1u);
}
