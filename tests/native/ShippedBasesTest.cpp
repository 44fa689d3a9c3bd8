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
        const std::string name = entry.name;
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
            EXPECT_TRUE(a.level < b.level || (a.level == b.level && a.base < b.base) ||
                        (a.level == b.level && a.base == b.base && a.game < b.game))
                << a.base << " " << b.base;
        }
    }
}

// The two game modes' tables differ in the grimoires, which drop only in
// Reign of the Warlock games, in three daggers' sockets (Blade, Stiletto and
// Legend Spike: 2 in Lord of Destruction mode, 3 in Reign of the Warlock),
// and in the five words only Reign of the Warlock makes; every other record
// both modes give alike.
TEST_F(ShippedBases, EachRecordSaysWhichGameModeGivesIt)
{
    const std::set<std::string> warlockWords = {"Authority", "Coven", "Ritual", "Vigilance", "Void"};
    const std::set<std::string> daggers = {"bld", "9bl", "7bl"};
    std::map<std::string, int> daggerRecords;  // "word code game sockets" -> count
    for (const BaseRecord& record : bases->records) {
        const std::string what = record.word + " " + record.base + " " + GameModeKey(record.game);
        // The grimoires are wa1 to waf (wax is a War Axe).
        const bool grimoire = record.code.size() == 3 && record.code.rfind("wa", 0) == 0 &&
                              std::strchr("123456789abcdef", record.code[2]) != nullptr;
        if (warlockWords.count(record.word) || grimoire) {
            EXPECT_EQ(record.game, GameMode::ReignOfTheWarlock) << what;
        } else if (daggers.count(record.code)) {
            ++daggerRecords[record.word + " " + record.code + " " + GameModeKey(record.game) + " " +
                            std::to_string(record.sockets)];
            EXPECT_NE(record.game, GameMode::Any) << what;
            EXPECT_EQ(record.sockets, record.game == GameMode::LordOfDestruction ? 2 : 3) << what;
        } else {
            EXPECT_EQ(record.game, GameMode::Any) << what;
        }
    }
    // A word of two runes has a Stiletto of each mode; one of three only
    // Reign of the Warlock's.
    EXPECT_EQ(daggerRecords["Strength 9bl lod 2"], 1);
    EXPECT_EQ(daggerRecords["Strength 9bl rotw 3"], 1);
    EXPECT_EQ(daggerRecords["Malice 9bl rotw 3"], 1);
    EXPECT_EQ(daggerRecords.count("Malice 9bl lod 2"), 0u);
    const std::vector<BaseRecord> rhyme = Of("Rhyme");
    const BaseRecord* grimoire = Find(rhyme, "Blasphemous Grimoire");
    ASSERT_NE(grimoire, nullptr);
    EXPECT_EQ(grimoire->game, GameMode::ReignOfTheWarlock);
}

TEST(BasesFormat, RecordsReadBackAndBadLinesAreRefused)
{
    BaseRecord record{"Spirit", 4, "Crystal Sword", "swords", "normal", 6, 26, 0, 43, 0, "", "crs",
                      GameMode::ReignOfTheWarlock};
    const std::string file = "# comment\r\n" + BasesHeaderLine() + "\r\n" + FormatBaseRecord(record) + "\r\n";
    const BasesFile read = ParseBasesFile("\xEF\xBB\xBF" + file);
    ASSERT_TRUE(read.problems.empty()) << read.problems[0];
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(FormatBaseRecord(read.records[0]), FormatBaseRecord(record));
    EXPECT_EQ(read.records[0].game, GameMode::ReignOfTheWarlock);

    // A tab in a name cannot split a record.
    record.base = "Crystal\tSword";
    EXPECT_EQ(ParseBasesFile(BasesHeaderLine() + "\n" + FormatBaseRecord(record)).records.at(0).base, "Crystal Sword");

    const struct { const char* line; const char* says; } cases[] = {
        {"Spirit\t4\tCrystal Sword\tswords\tnormal\t6\t26\t0\t43\t0\t", "11 fields instead of 13"},
        // A record of the file before the game column.
        {"Spirit\t4\tCrystal Sword\tswords\tnormal\t6\t26\t0\t43\t0\t\tcrs", "12 fields instead of 13"},
        {"Spirit\tfour\tCrystal Sword\tswords\tnormal\t6\t26\t0\t43\t0\t\tcrs\tany", "runes 'four' is not a whole number"},
        {"Spirit\t0\tCrystal Sword\tswords\tnormal\t6\t26\t0\t43\t0\t\tcrs\tany", "runes '0' is not a whole number from 1"},
        {"Spirit\t4\tCrystal Sword\tswords\tnormal\t0\t26\t0\t43\t0\t\tcrs\tany", "sockets '0' is not a whole number from 1"},
        {"Spirit\t4\tCrystal Sword\tswords\tnormal\t6\t0\t0\t43\t0\t\tcrs\tany", "itemLevel '0' is not a whole number from 1"},
        {"Spirit\t4\tCrystal Sword\tswords\tnormal\t6\t26\t-1\t43\t0\t\tcrs\tany", "level '-1'"},
        {"Spirit\t4\tCrystal Sword\tKnives\tnormal\t6\t26\t0\t43\t0\t\tcrs\tany", "unknown kind 'Knives'"},
        // A file holds keys; the dialog's captions may change.
        {"Spirit\t4\tCrystal Sword\tSwords\tnormal\t6\t26\t0\t43\t0\t\tcrs\tany", "unknown kind 'Swords'"},
        {"Spirit\t4\tCrystal Sword\tswords\tunique\t6\t26\t0\t43\t0\t\tcrs\tany", "unknown tier 'unique'"},
        {"\t4\tCrystal Sword\tswords\tnormal\t6\t26\t0\t43\t0\t\tcrs\tany", "a record without a word, a base or a code"},
        {"Spirit\t4\tCrystal Sword\tswords\tnormal\t6\t26\t0\t43\t0\t\tcrs\tLoD", "unknown game 'LoD' (any, lod or rotw)"},
        {"Spirit\t4\tCrystal Sword\tswords\tnormal\t6\t26\t0\t43\t0\t\tcrs\t", "unknown game '' (any, lod or rotw)"},
        {"Spirit\t4\tCrystal Sword\tswords\tnormal\t6\t26\t0\t43\t0\t\tcrs\tclassic", "unknown game 'classic'"},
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
                                             "Enigma\tthree\n" + "Spirit\t4\tMonarch\tshields\telite\t4\t41\t54\t156\t0\tPaladin\tuit\tlod\n",
                                         &word);
    EXPECT_TRUE(one.problems.empty());
    ASSERT_EQ(one.records.size(), 2u);
    EXPECT_EQ(one.records[1].base, "Monarch");
    EXPECT_EQ(one.records[1].playerClass, "Paladin");
    EXPECT_EQ(one.records[1].game, GameMode::LordOfDestruction);
    EXPECT_EQ(ParseBasesFile("").problems.size(), 1u);
}
