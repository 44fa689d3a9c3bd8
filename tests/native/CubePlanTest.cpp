// The cube file and plans by its recipes: the file's rules with the line at
// fault, gems in --have, plans that count gems (a gem missing, a gem
// upgrade, no gem spent twice), and where and in which game mode a word can
// be made.

#include <gtest/gtest.h>

#include <algorithm>

#include "TestSupport.h"
#include "catalogue/BasesFormat.h"
#include "catalogue/CubeFormat.h"
#include "catalogue/FileOpen.h"
#include "planner/PlanTable.h"
#include "plannerview/PlanColumns.h"
#include "planner/Planner.h"
#include "ShippedCube.h"

namespace {

// Splits a comma list into items and adds each one to an empty PlanHave by the shipped cube rules;
// each refused item fails the test with its problem text. For example, "tal,thul:4" gives the item
// "tal", then start moves to 4, finds no comma, and gives "thul:4" up to the end, after which
// start is 11 and the loop stops.
PlanHave HaveOf(const std::string& list)
{
    PlanHave have;
    size_t start = 0;
    // The empty-list check keeps an empty string from being sent as one empty item, so HaveOf("")
    // returns a PlanHave with nothing added.
    while (start <= list.size() && !list.empty()) {
        // find returns npos for the last item; taking the smaller of that and the size makes the
        // last item run to the end of the list.
        const size_t comma = std::min(list.find(',', start), list.size());
        std::string problem;
        EXPECT_TRUE(AddHaveItem(list.substr(start, comma - start), &ShippedCubeRules(), have, &problem)) << problem;
        start = comma + 1;
    }
    return have;
}

const std::string HEADER = "# a cube file\ntolvane-cube\t1\ngem\tgcy\tChipped Topaz\ngem\tgfy\tFlawed Topaz\n";

}  // namespace

// The shipped cube file must parse without problems and format back to exactly its bytes on disk.
// Any hand edit that the formatter would write differently, such as in spacing or line endings,
// fails here. The 28 gem upgrades agree with four steps between five grades for each of seven
// kinds.
TEST(CubeFile, ShippedFileReadsBackAsWritten)
{
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(std::string(TOLVANE_SOURCE_DIR) + "/data/d2cube.tsv", &bytes));
    const CubeFile file = ParseCubeFile(bytes);
    ASSERT_TRUE(file.problems.empty());
    EXPECT_EQ(file.gems.size(), 35u);  // seven kinds, five grades, skulls included
    // Every rune but the last has one upgrade into the next, hence RUNE_COUNT - 1.
    EXPECT_EQ(file.runeUpgrades.size(), static_cast<size_t>(RUNE_COUNT - 1));
    EXPECT_EQ(file.gemUpgrades.size(), 28u);
    EXPECT_EQ(FormatCubeFile(file, "data/source/cubemain.txt"), bytes);
}

TEST(CubeFile, EachBrokenRuleIsRefusedWithItsLine)
{
    // Each case appends its lines after HEADER and names the first problem expected, or "" for
    // none. Unknown gem 'gzz' and duplicate 'gcy' depend on HEADER: gcy and gfy are already
    // defined, and a gem must be declared before a rune record uses it. The gem-up cycle cases
    // likewise rely on gcy and gfy both existing.
    const struct { std::string lines; const char* problem; } cases[] = {
        {"rune\tr01\t3\t\tr02\n", ""},
        {"rune\tr01\t3\t\tr03\n", "line 5: a rune upgrade makes the rune after its own, not r03 from r01"},
        {"rune\tr10\t3\tgzz\tr11\n", "line 5: unknown gem 'gzz' (a gem record must come first)"},
        {"rune\tr34\t3\t\tr35\n", "line 5: 'r34' is not a rune code (r01 to r33)"},
        {"rune\tr01\t0\t\tr02\n", "line 5: count '0' is not a whole number from 1 to 99"},
        {"rune\tr01\t+3\t\tr02\n", "line 5: count '+3' is not a whole number from 1 to 99"},
        {"rune\tr01\t3\tr02\n", "line 5: a rune record has 5 fields, not 4"},
        {"rune\tr01\t3\t\tr02\nrune\tr01\t2\t\tr02\n", "line 6: a second upgrade of r01"},
        {"gem\tgcy\tTopaz\n", "line 5: gem 'gcy' is listed twice"},
        {"gem\tgsy\tchipped-topaz\n", "line 5: two gems are named 'chipped-topaz'"},
        // A carriage return left in a name is written as a blank.
        {"gem\tgsy\tChipped Topaz\r\r\n", "line 5: two gems are named 'Chipped Topaz\r'"},
        {"gem\tr01\tEl\n", "line 5: gem code 'r01' is a rune's"},
        {"gem\tgsyyy\tTopaz\n", "line 5: gem code 'gsyyy' is not 1 to 4 characters"},
        {"gem\tgsy\t -\n", "line 5: gem 'gsy' has no name, or one of more than 200 bytes"},
        {"gem-up\tgcy\t3\tgfy\ngem-up\tgfy\t3\tgcy\n", "line 6: the gem upgrades from 'gfy' come round to it again"},
        {"gem-up\tgcy\t3\tgcy\n", "line 5: the gem upgrades from 'gcy' come round to it again"},
        {"gem-up\tgcy\t3\tgfy\ngem-up\tgcy\t2\tgfy\n", "line 6: a second upgrade makes 'gfy'"},
        {"realm\tEnigma\toffline\n", "line 5: realm 'offline' is neither ladder nor non-ladder"},
        {"realm\tGrief\tladder\nrealm\tgrief\tnon-ladder\n", "line 6: a second realm of 'grief'"},
        {"cube\tr01\n", "line 5: unknown record kind 'cube' (gem, rune, gem-up, realm or game)"},
        {"game\tVoid\trotw\ngame\tNadir\tlod\n", ""},
        {"game\tVoid\tany\n", "line 5: game mode 'any' is neither lod nor rotw"},
        {"game\tVoid\tRotW\n", "line 5: game mode 'RotW' is neither lod nor rotw"},
        {"game\tVoid\trotw\ngame\tvoid\tlod\n", "line 6: a second game mode of 'void'"},
        {"game\t\trotw\n", "line 5: a game record without a word, or one of more than 200 bytes"},
        {"game\t" + std::string(201, 'V') + "\trotw\n", "line 5: a game record without a word, or one of more than 200 bytes"},
        {"game\tVoid\n", "line 5: a game record has 3 fields, not 2"},
        // A word's realm and its game mode are two records of their own.
        {"realm\tVoid\tladder\ngame\tVoid\trotw\n", ""},
    };
    // Only the first problem is compared, so a case that also causes later problems still passes
    // on its first.
    for (const auto& c : cases) {
        const CubeFile file = ParseCubeFile(HEADER + c.lines);
        EXPECT_EQ(file.problems.empty() ? "" : file.problems[0], c.problem) << c.lines;
    }
    EXPECT_EQ(ParseCubeFile("gem\tgcy\tChipped Topaz\n").problems,
              std::vector<std::string>{"line 1: not a cube file: the first line is not 'tolvane-cube<TAB>1'"});
    EXPECT_EQ(ParseCubeFile("# only a comment\n").problems,
              std::vector<std::string>{"not a cube file: no line 'tolvane-cube<TAB>1'"});
}

// Builds a cube file in memory, formats it and parses it back. The tab inside "Nadir\tOld" is
// written as a blank so it cannot split the field. The formatted lines end in CR LF, and the
// parser must accept them.
TEST(CubeFile, GameRecordsReadBackInOrderAndStopAtTheLimit)
{
    CubeFile file;
    file.realms = {{"Grief", WordRealm::LadderOnly}};
    file.games = {{"Void", GameMode::ReignOfTheWarlock}, {"Nadir\tOld", GameMode::LordOfDestruction}};
    const std::string text = FormatCubeFile(file, "tables");
    EXPECT_NE(text.find("realm\tGrief\tladder\r\ngame\tVoid\trotw\r\ngame\tNadir Old\tlod\r\n"),
              std::string::npos);
    const CubeFile back = ParseCubeFile(text);
    ASSERT_TRUE(back.problems.empty()) << back.problems[0];
    ASSERT_EQ(back.games.size(), 2u);
    EXPECT_EQ(back.games[1].word, "Nadir Old");
    EXPECT_EQ(back.games[1].game, GameMode::LordOfDestruction);
    // GameOf matches the word in any case ("VOID" finds "Void"). A word with only a realm record,
    // such as Grief, has GameMode::Any.
    const CubeRules rules = MakeCubeRules(back);
    EXPECT_EQ(rules.GameOf("VOID"), GameMode::ReignOfTheWarlock);
    EXPECT_EQ(rules.GameOf("Grief"), GameMode::Any);

    // Writes MAX_CUBE_GAMES + 1 game records after the marker. Record i sits on line i + 2, so the
    // last one, i = MAX_CUBE_GAMES, is the one refused, on line MAX_CUBE_GAMES + 2. The expected
    // text's 10000 must agree with MAX_CUBE_GAMES.
    std::string many = "tolvane-cube\t1\n";
    for (size_t i = 0; i <= MAX_CUBE_GAMES; ++i)
        many += "game\tWord " + std::to_string(i) + "\trotw\n";
    const CubeFile tooMany = ParseCubeFile(many);
    EXPECT_EQ(tooMany.games.size(), MAX_CUBE_GAMES);
    EXPECT_EQ(tooMany.problems, std::vector<std::string>{"line " + std::to_string(MAX_CUBE_GAMES + 2) +
                                                         ": more than 10000 game records"});
}

// Gem names match in any case, with a hyphen or blanks (even two) between words. Counts for one
// gem under two spellings add up under its code: 2 + 3 gives gcy 5. An item without a count counts
// 1.
TEST(PlanHave, GemsByNameInAnyCaseWithBlanksOrHyphens)
{
    const PlanHave have = HaveOf("chipped-topaz:2,Chipped Topaz:3,PERFECT  SKULL,ber");
    EXPECT_TRUE(have.gemsKnown);
    EXPECT_EQ(have.gems.at("gcy"), 5);
    EXPECT_EQ(have.gems.at("skz"), 1);
    EXPECT_EQ(have.runes[FindRuneByToken("BER")], 1);
    // A list naming no gem leaves gemsKnown false, so the planner is not told gems are counted.
    EXPECT_FALSE(HaveOf("ber:2,all").gemsKnown);

    // Without cube rules no gem name is known, so the message offers only "rune". Counts must lie
    // from 1 to 999999. A refused item must leave gemsKnown as it was, false.
    const struct { const char* item; const CubeRules* rules; const char* problem; } refused[] = {
        {"topazz", &ShippedCubeRules(), "unknown rune or gem: topazz"},
        {"topaz", nullptr, "unknown rune: topaz"},  // no cube file: no gem is known
        {"topaz:0", &ShippedCubeRules(), "bad count in 'topaz:0': give a whole number from 1 to 999999"},
        {"topaz:1000000", &ShippedCubeRules(), "bad count in 'topaz:1000000': give a whole number from 1 to 999999"},
    };
    for (const auto& c : refused) {
        PlanHave have;
        std::string problem;
        EXPECT_FALSE(AddHaveItem(c.item, c.rules, have, &problem)) << c.item;
        EXPECT_EQ(problem, c.problem);
        EXPECT_FALSE(have.gemsKnown) << c.item;
    }
    // A rune past the limit is told as that, not as a name unknown.
    PlanHave full = HaveOf("zod:999999");
    std::string problem;
    EXPECT_FALSE(AddHaveItem("zod:1", &ShippedCubeRules(), full, &problem));
    EXPECT_EQ(problem, "'zod:1' makes more than 999999 Zod, the most a count can be");
}

// Each case plans one word by the shipped recipes: its status, and the
// planner window's text of what it wants (the cube's steps, or the gems
// still needed).
TEST(CubePlan, GemsAreCountedWhenKnown)
{
    // Each case: the word's runes, the --have list, and the expected status and wanted cells of
    // the table row.
    const struct { std::vector<std::string> runes; const char* have; const char* status; const char* wanted; } cases[] = {
        // Spirit without its Amn: one Chipped Topaz for Thul -> Amn.
        {{"TAL", "THUL", "ORT", "AMN"}, "tal,thul:4,ort", "Cube", "3 Thul + Chipped Topaz -> Amn"},
        {{"TAL", "THUL", "ORT", "AMN"}, "tal,thul:4,ort,chipped-topaz", "Cube", "3 Thul + Chipped Topaz -> Amn"},
        {{"TAL", "THUL", "ORT", "AMN"}, "tal,thul:4,ort,chipped-ruby:9", "Gems short", "Gems: Chipped Topaz"},
        // A gem made in the cube: three Amethyst into the Flawless Amethyst Sur -> Ber takes.
        {{"BER"}, "sur:2,amethyst:3", "Cube", "3 Amethyst -> Flawless Amethyst, 2 Sur + Flawless Amethyst -> Ber"},
        {{"BER"}, "sur:2,amethyst:2", "Gems short", "Gems: Flawless Amethyst"},
        {{"BER"}, "sur:2,flawed-amethyst:9",
         "Cube", "9 Flawed Amethyst -> 3 Amethyst, 3 Amethyst -> Flawless Amethyst, 2 Sur + Flawless Amethyst -> Ber"},
        // Two Ber from four Sur take two Flawless Amethyst: the one owned is not spent twice.
        {{"BER", "BER"}, "sur:4,flawless-amethyst", "Gems short", "Gems: Flawless Amethyst"},
        {{"BER", "BER"}, "sur:4,flawless-amethyst,amethyst:3",
         "Cube", "3 Amethyst -> Flawless Amethyst, 4 Sur + 2 Flawless Amethyst -> 2 Ber"},
        // Amn takes a Chipped Topaz and Lum a Flawed Topaz made from three
        // more: four chipped ones do, three do not.
        {{"AMN", "LUM"}, "thul:3,io:3,chipped-topaz:4",
         "Cube", "3 Chipped Topaz -> Flawed Topaz, 3 Thul + Chipped Topaz -> Amn, 3 Io + Flawed Topaz -> Lum"},
        {{"AMN", "LUM"}, "thul:3,io:3,chipped-topaz:3", "Gems short", "Gems: Flawed Topaz"},
        // Runes below Thul take no gem, known or not.
        {{"ORT"}, "ral:3,chipped-topaz", "Cube", "3 Ral -> Ort"},
        // Runes the cube cannot make stay missing, gems or not.
        {{"ZOD"}, "el:3,perfect-skull", "Missing 1", "Zod"},
    };
    for (const auto& c : cases) {
        RuneWordCatalogue catalogue;
        // A catalogue of one word, so the plan must have exactly one row.
        catalogue.Add(MakeEntry(10, c.runes, IT_SWORDS, "Word"));
        // The final true lets the planner use the cube's recipes; with false, as in the next test,
        // no cube plan is made.
        const std::vector<PlanRow> plan = PlanWords(catalogue, HaveOf(c.have), PlanFilter{}, ShippedCubeRules(), true);
        ASSERT_EQ(plan.size(), 1u);
        // MakePlanTable turns plan rows into text cells; only the status and wanted columns are
        // checked.
        const std::vector<PlanTableRow> rows = MakePlanTable(catalogue, plan, ShippedCubeRules());
        EXPECT_EQ(rows[0].cells[PLAN_STATUS], c.status) << c.have;
        EXPECT_EQ(rows[0].cells[PLAN_WANTED], c.wanted) << c.have;
    }
}

// Words are added as Zod, Amn, Ort, Thul, but the plan orders them by status. Thul is ready from
// thul:3, Ort is made from 3 Ral, Amn needs a Chipped Topaz that a Chipped Ruby cannot stand in
// for, and Zod cannot be made.
TEST(CubePlan, GemsShortRowsComeBetweenCubeAndMissing)
{
    RuneWordCatalogue catalogue;
    catalogue.Add(MakeEntry(10, {"ZOD"}, IT_SWORDS, "Zod"));
    catalogue.Add(MakeEntry(11, {"AMN"}, IT_SWORDS, "Amn"));
    catalogue.Add(MakeEntry(12, {"ORT"}, IT_SWORDS, "Ort"));
    catalogue.Add(MakeEntry(13, {"THUL"}, IT_SWORDS, "Thul"));
    const std::vector<PlanRow> plan = PlanWords(catalogue, HaveOf("thul:3,ral:3,chipped-ruby"), PlanFilter{}, ShippedCubeRules(), true);
    std::string order;
    for (const PlanRow& row : plan)
        order += std::string(catalogue.Entry(row.entryIndex).name) + ":" + PlanStatusKey(row.status) + "|";
    EXPECT_EQ(order, "Thul:ready|Ort:cube|Amn:gems-short|Zod:missing|");
    EXPECT_EQ(PlanCountLine(plan), "1 ready, 1 with the cube, 1 short of gems, 1 more");
    // Without the cube nothing is planned, so nothing is short of gems.
    EXPECT_EQ(PlanCountLine(PlanWords(catalogue, HaveOf("thul:3,ral:3,chipped-ruby"), PlanFilter{}, ShippedCubeRules(), false)),
              "1 ready, 0 with the cube, 3 more");
}

// A ladder word is kept for Any and Ladder, a non-ladder word for Any and NonLadder, and a word
// with no realm record in every case. With nothing owned, all rows share one status, and the names
// come out in catalogue order.
TEST(CubePlan, RealmLeavesOutWordsThatCannotBeMadeThere)
{
    const CubeFile file = ParseCubeFile("tolvane-cube\t1\nrealm\tLadder Word\tladder\nrealm\tClassic Word\tnon-ladder\n");
    ASSERT_TRUE(file.problems.empty());
    const CubeRules rules = MakeCubeRules(file);
    RuneWordCatalogue catalogue;
    catalogue.Add(MakeEntry(10, {"EL"}, IT_SWORDS, "Ladder Word"));
    catalogue.Add(MakeEntry(11, {"EL"}, IT_SWORDS, "Classic Word"));
    catalogue.Add(MakeEntry(12, {"EL"}, IT_SWORDS, "Any Word"));
    const struct { PlanRealm realm; const char* names; } cases[] = {
        {PlanRealm::Any, "Ladder Word|Classic Word|Any Word|"},
        {PlanRealm::Ladder, "Ladder Word|Any Word|"},
        {PlanRealm::NonLadder, "Classic Word|Any Word|"},
    };
    for (const auto& c : cases) {
        PlanFilter filter;
        filter.realm = c.realm;
        std::string names;
        for (const PlanRow& row : PlanWords(catalogue, PlanHave{}, filter, rules, false))
            names += std::string(catalogue.Entry(row.entryIndex).name) + "|";
        EXPECT_EQ(names, c.names);
    }
}

// The same check as for realms, for game records: a word bound to one mode is left out of plans
// for the other mode only.
TEST(CubePlan, GameModeLeavesOutWordsOnlyTheOtherModeMakes)
{
    const CubeFile file = ParseCubeFile("tolvane-cube\t1\ngame\tWarlock Word\trotw\ngame\tOld Word\tlod\n");
    ASSERT_TRUE(file.problems.empty());
    const CubeRules rules = MakeCubeRules(file);
    RuneWordCatalogue catalogue;
    catalogue.Add(MakeEntry(10, {"EL"}, IT_SWORDS, "Warlock Word"));
    catalogue.Add(MakeEntry(11, {"EL"}, IT_SWORDS, "Old Word"));
    catalogue.Add(MakeEntry(12, {"EL"}, IT_SWORDS, "Any Word"));
    const struct { PlanGame game; const char* names; } cases[] = {
        {PlanGame::Any, "Warlock Word|Old Word|Any Word|"},
        {PlanGame::LordOfDestruction, "Old Word|Any Word|"},
        {PlanGame::ReignOfTheWarlock, "Warlock Word|Any Word|"},
    };
    for (const auto& c : cases) {
        PlanFilter filter;
        filter.game = c.game;
        std::string names;
        for (const PlanRow& row : PlanWords(catalogue, PlanHave{}, filter, rules, false))
            names += std::string(catalogue.Entry(row.entryIndex).name) + "|";
        EXPECT_EQ(names, c.names);
    }
}

// The shipped data: the five words only Reign of the Warlock makes are left
// out of a Lord of Destruction plan, and kept for Reign of the Warlock and
// for any game; the bases only Reign of the Warlock gives are left out too.
TEST(CubePlan, ShippedDataGivesEachModeItsWordsAndBases)
{
    // Loads the shipped rune-word data; a failed load leaves catalogue empty and stops the test.
    const LoadResult loaded = LoadPath(std::string(TOLVANE_SOURCE_DIR) + "/data/d2items.dat");
    ASSERT_TRUE(loaded.catalogue);
    const std::vector<std::string> warlockWords = {"Authority", "Coven", "Ritual", "Vigilance", "Void"};
    // With nothing owned and no other filter, every word of the mode is a row, so rows.size()
    // counts the mode's words.
    for (PlanGame game : {PlanGame::Any, PlanGame::LordOfDestruction, PlanGame::ReignOfTheWarlock}) {
        PlanFilter filter;
        filter.game = game;
        const std::vector<PlanRow> rows = PlanWords(*loaded.catalogue, PlanHave{}, filter, ShippedCubeRules(), false);
        std::vector<std::string> present;
        for (const PlanRow& row : rows) {
            const std::string name = loaded.catalogue->Entry(row.entryIndex).name;
            if (std::find(warlockWords.begin(), warlockWords.end(), name) != warlockWords.end())
                present.push_back(name);
        }
        std::sort(present.begin(), present.end());
        const bool lod = game == PlanGame::LordOfDestruction;
        EXPECT_EQ(present, lod ? std::vector<std::string>{} : warlockWords) << GameModeKey(game);
        // The five fewer rows under Lord of Destruction are exactly the five words of
        // warlockWords.
        EXPECT_EQ(rows.size(), lod ? 94u : 99u) << GameModeKey(game);
    }
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(std::string(TOLVANE_SOURCE_DIR) + "/data/" + BASES_FILE_NAME, &bytes));
    const BasesFile bases = ParseBasesFile(bytes);
    ASSERT_TRUE(bases.problems.empty());
    // Returns the first base record with this word, item code and socket count, or nullptr, so a
    // missing record stops the case at the ASSERT below.
    const auto find = [&bases](const std::string& word, const std::string& code, int sockets) -> const BaseRecord* {
        for (const BaseRecord& record : bases.records) {
            if (record.word == word && record.code == code && record.sockets == sockets)
                return &record;
        }
        return nullptr;
    };
    // A grimoire, a Stiletto of three sockets and one of two, and a base of
    // both modes alike.
    const struct { const char* word; const char* code; int sockets; bool any, lod, rotw; } cases[] = {
        {"Rhyme", "waf", 2, true, false, true},
        {"Malice", "9bl", 3, true, false, true},
        {"Strength", "9bl", 3, true, false, true},
        {"Strength", "9bl", 2, true, true, false},
        {"Steel", "crs", 6, true, true, true},
    };
    // BaseInGame with PlanGame::Any is true for every record; only the two single modes tell the
    // Stiletto's three-socket and two-socket records apart.
    for (const auto& c : cases) {
        const BaseRecord* record = find(c.word, c.code, c.sockets);
        ASSERT_NE(record, nullptr) << c.word << " " << c.code << " " << c.sockets;
        EXPECT_EQ(BaseInGame(*record, PlanGame::Any), c.any) << c.word << " " << c.code;
        EXPECT_EQ(BaseInGame(*record, PlanGame::LordOfDestruction), c.lod) << c.word << " " << c.code;
        EXPECT_EQ(BaseInGame(*record, PlanGame::ReignOfTheWarlock), c.rotw) << c.word << " " << c.code;
    }
}
