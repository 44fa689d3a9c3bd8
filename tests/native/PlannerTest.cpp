// The rune planner: counts from --have lists, missing runes, cube plans and
// the order of the rows.

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "TestSupport.h"
#include "catalogue/FileOpen.h"
#include "planner/HoardFile.h"
#include "planner/PlanTable.h"
#include "plannerview/PlanColumns.h"
#include "planner/Planner.h"
#include "ShippedCube.h"
#include "planner/RuneHoard.h"

namespace {

// Runes only: gems are not counted.
PlanHave Have(const RuneHoard& runes)
{
    PlanHave have;
    have.runes = runes;
    return have;
}

int Rune(const char* token)
{
    return FindRuneByToken(token);
}

RuneHoard Hoard(const std::string& list)
{
    RuneHoard hoard{};
    std::string problem;
    EXPECT_TRUE(ParseRuneHoard(list, hoard, &problem)) << list << ": " << problem;
    return hoard;
}

std::vector<int> Runes(const std::vector<std::string>& tokens)
{
    return RunesOfTokens(tokens);
}

std::string MissingText(const std::vector<std::string>& tokens, const RuneHoard& hoard)
{
    std::string text;
    for (int position : MissingRunes(Runes(tokens), hoard))
        text += (text.empty() ? "" : " ") + tokens[position];
    return text;
}

// "3 TAL>RAL;1 RAL>ORT", or "no plan".
std::string PlanText(const std::vector<std::string>& tokens, const RuneHoard& hoard)
{
    std::vector<PlanUpgrade> upgrades;
    if (!PlanUpgrades(Runes(tokens), hoard, ShippedCubeRules(), &upgrades))
        return "no plan";
    std::string text;
    for (const PlanUpgrade& upgrade : upgrades) {
        text += (text.empty() ? "" : ";") + std::to_string(upgrade.times) + " " +
                RUNE_TABLE[upgrade.fromRune].fileToken + ">" + RUNE_TABLE[upgrade.fromRune + 1].fileToken;
    }
    return text;
}

}  // namespace

TEST(RuneHoard, ParsesCountsCaseAndRepeats)
{
    const RuneHoard hoard = Hoard("ber:3,Jah, tal : 12 ,BER");
    EXPECT_EQ(hoard[Rune("BER")], 4);
    EXPECT_EQ(hoard[Rune("JAH")], 1);
    EXPECT_EQ(hoard[Rune("TAL")], 12);
    EXPECT_EQ(hoard[Rune("EL")], 0);

    const RuneHoard all = Hoard("all,zod:2");
    EXPECT_EQ(all[Rune("EL")], 1);
    EXPECT_EQ(all[Rune("ZOD")], 3);
    EXPECT_EQ(Hoard("ALL:999999")[Rune("CHAM")], 999999);
    EXPECT_EQ(Hoard("el:999998,el")[Rune("EL")], 999999) << "repeats add up to the limit";
}

TEST(RuneHoard, RefusesBadItemsNamingThem)
{
    struct Case { const char* list; const char* problem; } cases[] = {
        {"xyz", "unknown rune: xyz"},
        {"ber,", "empty item in rune list 'ber,'"},
        {"", "empty item in rune list ''"},
        {"ber,,jah", "empty item in rune list 'ber,,jah'"},
        {"ber:0", "bad count in 'ber:0': give a whole number from 1 to 999999"},
        {"ber:1000000", "bad count in 'ber:1000000': give a whole number from 1 to 999999"},
        {"ber:", "bad count in 'ber:': give a whole number from 1 to 999999"},
        {"ber:-1", "bad count in 'ber:-1': give a whole number from 1 to 999999"},
        {"ber:+2", "bad count in 'ber:+2': give a whole number from 1 to 999999"},
        {"ber:2x", "bad count in 'ber:2x': give a whole number from 1 to 999999"},
        {"ber:1:2", "bad count in 'ber:1:2': give a whole number from 1 to 999999"},
        {":3", "unknown rune: "},
        {"el d", "unknown rune: el d"},
        // Repeats that add up past the limit are refused, never cut.
        {"el:999999,el:999999", "'el:999999' makes more than 999999 El, the most a count can be"},
        {"all:999999,zod", "'zod' makes more than 999999 Zod, the most a count can be"},
        {"zod:2,all:999998", "'all:999998' makes more than 999999 Zod, the most a count can be"},
    };
    for (const Case& c : cases) {
        RuneHoard hoard{};
        std::string problem;
        EXPECT_FALSE(ParseRuneHoard(c.list, hoard, &problem)) << c.list;
        EXPECT_EQ(problem, c.problem) << c.list;
    }
}

// An item is read once into what it names, so that a caller asks the item,
// never the text again: the rune (or "all") by its trimmed name in any case,
// and no rune for a gem's name, which only the cube file can judge.
TEST(RuneHoard, AnItemIsReadOnceIntoWhatItNames)
{
    const struct { const char* text; const char* name; int rune; int64_t count; } cases[] = {
        {"Ber:2", "Ber", FindRuneByToken("BER"), 2},
        {" jah ", "jah", FindRuneByToken("JAH"), 1},
        {"\tALL : 3", "ALL", RUNE_COUNT, 3},
        {"chipped topaz : 7", "chipped topaz", -1, 7},
        {"ber-ber", "ber-ber", -1, 1},
    };
    for (const auto& c : cases) {
        HoardItem item;
        std::string problem;
        ASSERT_TRUE(ParseHoardItem(c.text, &item, &problem)) << c.text << ": " << problem;
        EXPECT_EQ(item.name, c.name) << c.text;
        EXPECT_EQ(item.rune, c.rune) << c.text;
        EXPECT_EQ(item.count, c.count) << c.text;
        EXPECT_EQ(item.text, c.text) << "messages quote the item as written";
    }
}

TEST(Planner, MissingRunesAreCoveredFromTheLeft)
{
    struct Case { std::vector<std::string> word; const char* have; const char* missing; } cases[] = {
        {{"BER", "MAL", "BER", "IST"}, "ber,mal,ist", "BER"},
        {{"BER", "MAL", "BER", "IST"}, "ber:2,mal,ist", ""},
        {{"BER", "MAL", "BER", "IST"}, "el", "BER MAL BER IST"},
        {{"JAH", "MAL", "JAH", "SUR", "JAH", "BER"}, "jah:2,sur", "MAL JAH BER"},
        {{"KO", "KO", "MAL"}, "ko:1,mal:5", "KO"},
        {{"NEF", "Tal"}, "all", "Tal"},  // a token that names no rune is never owned
    };
    for (const Case& c : cases)
        EXPECT_EQ(MissingText(c.word, Hoard(c.have)), c.missing) << c.have;
}

TEST(Planner, CubePlansPassEachDeficitDown)
{
    struct Case { std::vector<std::string> word; const char* have; const char* plan; } cases[] = {
        // Nothing missing: an empty plan.
        {{"TAL", "ORT", "THUL"}, "tal,ort,thul", ""},
        // One recipe use from spare runes; the word's own Ort is not spare.
        {{"TAL", "ORT", "THUL"}, "tal,ort:4", "1 ORT>THUL"},
        // One recipe short: three Ort, but one belongs to the word.
        {{"TAL", "ORT", "THUL"}, "tal,ort:3", "no plan"},
        // Only the lowest rune can feed: nine El make one Tir.
        {{"TIR"}, "el:9", "3 EL>ELD;1 ELD>TIR"},
        {{"TIR"}, "el:8", "no plan"},
        // Spare runes higher up are used before lower ones.
        {{"TIR"}, "el:9,eld:3", "1 ELD>TIR"},
        {{"TIR"}, "el:3,eld:2", "1 EL>ELD;1 ELD>TIR"},
        // Duplicates: Infinity lacks both Ber, made from four Sur.
        {{"BER", "MAL", "BER", "IST"}, "sur:4,mal,ist", "2 SUR>BER"},
        {{"BER", "MAL", "BER", "IST"}, "sur:3,mal,ist", "no plan"},
        // A rune the word needs twice is not spare until both are covered.
        {{"UM", "UM", "MAL"}, "um:3", "no plan"},
        {{"UM", "UM", "MAL"}, "um:4", "1 UM>MAL"},
        // Three levels of deficit: Ber from Lo through Sur.
        {{"BER"}, "lo:4", "2 LO>SUR;1 SUR>BER"},
        // Counts at the limit: 3^12 El make one Shael, one fewer does not.
        {{"SHAEL"}, "el:531441",
         "177147 EL>ELD;59049 ELD>TIR;19683 TIR>NEF;6561 NEF>ETH;2187 ETH>ITH;729 ITH>TAL;243 TAL>RAL;81 RAL>ORT;"
         "27 ORT>THUL;9 THUL>AMN;3 AMN>SOL;1 SOL>SHAEL"},
        {{"SHAEL"}, "el:531440", "no plan"},
        // A Zod from Els needs trillions: refused without overflow.
        {{"ZOD"}, "el:999999", "no plan"},
        {{"ZOD", "Tal"}, "all:999999", "no plan"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanText(c.word, Hoard(c.have)), c.plan) << c.have;
}

TEST(Planner, RowsAreOrderedReadyThenCubeThenMissing)
{
    // With twelve El: what each word lacks, and the recipe uses that make it.
    RuneWordCatalogue catalogue;
    catalogue.Add(MakeEntry(10, {"ZOD", "ZOD"}, IT_SWORDS, "Two Zod"));        // 2 missing, no plan
    catalogue.Add(MakeEntry(11, {"TIR", "EL"}, IT_SWORDS, "Tir and El"));      // 1 missing, 4 uses
    catalogue.Add(MakeEntry(12, {"ELD"}, IT_SWORDS, "Eld"));                   // 1 missing, 1 use
    catalogue.Add(MakeEntry(13, {"NEF"}, IT_SWORDS, "Nef"));                   // 1 missing, no plan
    catalogue.Add(MakeEntry(14, {"EL"}, IT_SWORDS, "El"));                     // ready
    catalogue.Add(MakeEntry(15, {"TIR"}, IT_SWORDS, "Tir"));                   // 1 missing, 4 uses
    catalogue.Add(MakeEntry(16, {"EL", "EL", "EL"}, IT_HELMS, "Three El"));    // ready
    const RuneHoard hoard = Hoard("el:12");

    auto names = [&](const PlanFilter& filter, bool useCube) {
        std::string text;
        for (const PlanRow& row : PlanWords(catalogue, Have(hoard), filter, ShippedCubeRules(), useCube))
            text += std::string(catalogue.Entry(row.entryIndex).name) + "|";
        return text;
    };
    PlanFilter filter;
    EXPECT_EQ(names(filter, true), "El|Three El|Eld|Tir and El|Tir|Nef|Two Zod|");
    EXPECT_EQ(names(filter, false), "El|Three El|Tir and El|Eld|Nef|Tir|Two Zod|");

    filter.typeMask = IT_HELMS;
    EXPECT_EQ(names(filter, true), "Three El|");
    filter = PlanFilter();
    filter.minLevel = 12;
    filter.maxLevel = 13;
    EXPECT_EQ(names(filter, true), "Eld|Nef|");
    filter = PlanFilter();
    filter.sockets = 2;
    EXPECT_EQ(names(filter, true), "Tir and El|Two Zod|");
}

TEST(Planner, TextFilterNeedsEveryWordInNameTypesOrProperties)
{
    RuneWordCatalogue catalogue;
    catalogue.Add(MakeEntry(25, {"TAL", "THUL", "ORT", "AMN"}, IT_SHIELDS | IT_SWORDS, "Spirit",
                            "+2 to All Skills\r\n+25-35% Faster Cast Rate"));
    catalogue.Add(MakeEntry(37, {"LUM", "IO", "SOL", "ETH"}, IT_STAVES, "Memory", "+33% Faster Cast Rate"));
    catalogue.Add(MakeEntry(65, {"JAH", "ITH", "BER"}, IT_BODY_ARMORS, "Enigma", "+1 to Teleport"));
    const struct { const char* words; const char* names; } cases[] = {
        {"faster cast", "Spirit|Memory|"},
        {"FASTER shields", "Spirit|"},
        {"enigma teleport", "Enigma|"},
        {"staves cast memory", "Memory|"},
        {"skills+25", ""},  // a word never spans two lines
        {"wands", ""},
    };
    for (const auto& c : cases) {
        PlanFilter filter;
        std::istringstream words(c.words);
        for (std::string word; words >> word;)
            filter.textWords.push_back(word);
        std::string names;
        for (const PlanRow& row : PlanWords(catalogue, PlanHave{}, filter, ShippedCubeRules(), false))
            names += std::string(catalogue.Entry(row.entryIndex).name) + "|";
        EXPECT_EQ(names, c.names) << c.words;
    }
}

// The cube file the importer writes from cubemain.txt against the table
// written apart from it (data/runewords/cube.tsv): every rune upgrade, its
// count and its gem, by code and by name.
TEST(CubeRules, ImportedRecipesMatchTheTableWrittenApart)
{
    std::ifstream table(std::string(TOLVANE_SOURCE_DIR) + "/data/runewords/cube.tsv");
    ASSERT_TRUE(table.good());
    std::string line;
    std::getline(table, line);  // header
    int recipe = 0;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string from, count, gemCode, gem, to;
        std::getline(fields, from, '\t');
        std::getline(fields, count, '\t');
        std::getline(fields, gemCode, '\t');
        std::getline(fields, gem, '\t');
        std::getline(fields, to, '\t');
        ASSERT_LT(recipe, RUNE_COUNT - 1);
        EXPECT_EQ(from, RUNE_TABLE[recipe].caption);
        EXPECT_EQ(to, RUNE_TABLE[recipe + 1].caption);
        const CubeRules::RuneStep& step = ShippedCubeRules().runeSteps[recipe];
        EXPECT_EQ(std::stoi(count), step.count) << from;
        EXPECT_EQ(gemCode, step.gem >= 0 ? ShippedCubeRules().gems[step.gem].code : "") << from;
        EXPECT_EQ(gem, step.gem >= 0 ? ShippedCubeRules().gems[step.gem].name : "") << from;
        ++recipe;
    }
    EXPECT_EQ(recipe, RUNE_COUNT - 1);
}

namespace {

// Applies `upgrades` lowest first; false when a recipe lacks its runes.
bool Apply(const std::vector<PlanUpgrade>& upgrades, RuneHoard& hoard)
{
    for (const PlanUpgrade& upgrade : upgrades) {
        hoard[upgrade.fromRune] -= upgrade.times * ShippedCubeRules().runeSteps[upgrade.fromRune].count;
        if (hoard[upgrade.fromRune] < 0)
            return false;
        hoard[upgrade.fromRune + 1] += upgrade.times;
    }
    return true;
}

bool Covers(const std::vector<int>& runes, const RuneHoard& hoard)
{
    return MissingRunes(runes, hoard).empty();
}

// An oracle apart from the planner: turn every rune the word does not need
// into the next rune up, from the bottom; the word can be made from the hoard
// exactly when that covers it.
bool CanBeMadeByUpgradingEverything(const std::vector<int>& runes, RuneHoard hoard)
{
    RuneHoard need{};
    for (int rune : runes)
        ++need[rune];
    for (int rune = 0; rune + 1 < RUNE_COUNT; ++rune) {
        const int64_t spare = hoard[rune] - need[rune];
        if (spare > 0)
            hoard[rune + 1] += spare / ShippedCubeRules().runeSteps[rune].count;
    }
    return Covers(runes, hoard);
}

}  // namespace

TEST(Planner, RandomHoardsPlansCoverTheWordAndNoUseIsSpare)
{
    const LoadResult shipped = LoadPath(std::string(TOLVANE_SOURCE_DIR) + "/data/d2items.dat");
    ASSERT_GT(shipped.catalogue->Count(), 0);
    std::mt19937 random(20261217);
    int plans = 0, refusals = 0;
    for (int round = 0; round < 400; ++round) {
        RuneHoard hoard{};
        const int lowest = static_cast<int>(random() % RUNE_COUNT);
        for (int rune = lowest; rune < RUNE_COUNT; ++rune)
            hoard[rune] = random() % 3 == 0 ? static_cast<int64_t>(random() % 40) : 0;
        for (int i = 0; i < shipped.catalogue->Count(); ++i) {
            const std::vector<int> runes = RunesOfTokens(WordTokens(shipped.catalogue->Entry(i)));
            if (Covers(runes, hoard))
                continue;
            std::vector<PlanUpgrade> upgrades;
            const bool planned = PlanUpgrades(runes, hoard, ShippedCubeRules(), &upgrades);
            ASSERT_EQ(planned, CanBeMadeByUpgradingEverything(runes, hoard)) << shipped.catalogue->Entry(i).name;
            if (!planned) {
                ++refusals;
                continue;
            }
            ++plans;
            RuneHoard after = hoard;
            ASSERT_TRUE(Apply(upgrades, after));
            ASSERT_TRUE(Covers(runes, after)) << shipped.catalogue->Entry(i).name;
            for (size_t k = 0; k < upgrades.size(); ++k) {
                std::vector<PlanUpgrade> fewer = upgrades;
                --fewer[k].times;
                RuneHoard tried = hoard;
                EXPECT_FALSE(Apply(fewer, tried) && Covers(runes, tried)) << shipped.catalogue->Entry(i).name;
            }
        }
    }
    // Both outcomes were met often enough to mean something.
    EXPECT_GT(plans, 100);
    EXPECT_GT(refusals, 100);
}

// The planner window's table: texts per column, sorting by any column
// either way with the planner's order kept among equals, the count line.
TEST(PlanTable, ColumnsSortingAndCountLine)
{
    const LoadResult loaded = LoadBytes("25;4;TAL;THUL;ORT;AMN;8204;Spirit;+2 to All Skills\r\n"
                                        "13;2;NEF;TIR;12;Nadir;x\r\n"
                                        "65;3;JAH;ITH;BER;2;Enigma;x\r\n"
                                        "27;4;RAL;TIR;TAL;SOL;1024;Insight;x\r\n");
    const RuneWordCatalogue& catalogue = *loaded.catalogue;
    RuneHoard hoard{};
    hoard[Rune("TAL")] = 1;
    hoard[Rune("THUL")] = 4;
    hoard[Rune("ORT")] = 1;
    hoard[Rune("NEF")] = 1;
    hoard[Rune("TIR")] = 1;
    const std::vector<PlanRow> plan = PlanWords(catalogue, Have(hoard), PlanFilter{}, ShippedCubeRules(), true);
    std::vector<PlanTableRow> rows = MakePlanTable(catalogue, plan, ShippedCubeRules());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(PlanCountLine(plan), "1 ready, 1 with the cube, 2 more");
    auto words = [&rows]() {
        std::string text;
        for (const PlanTableRow& row : rows)
            text += row.cells[PLAN_WORD] + "|";
        return text;
    };
    EXPECT_EQ(words(), "Nadir|Spirit|Insight|Enigma|");
    const PlanTableRow& spirit = rows[1];
    EXPECT_EQ(spirit.cells[PLAN_STATUS], "Cube");
    EXPECT_EQ(spirit.cells[PLAN_RUNES], "Tal Thul Ort Amn");
    EXPECT_EQ(spirit.cells[PLAN_WANTED], "3 Thul + Chipped Topaz -> Amn");
    EXPECT_EQ(rows[2].cells[PLAN_STATUS], "Missing 2");
    EXPECT_EQ(rows[2].cells[PLAN_WANTED], "Ral Sol");
    EXPECT_EQ(rows[3].cells[PLAN_STATUS], "Missing 3");

    const struct { PlanColumn column; bool ascending; const char* order; } sorts[] = {
        {PLAN_LEVEL, true, "Nadir|Spirit|Insight|Enigma|"},  {PLAN_LEVEL, false, "Enigma|Insight|Spirit|Nadir|"},
        {PLAN_WORD, true, "Enigma|Insight|Nadir|Spirit|"},   {PLAN_WORD, false, "Spirit|Nadir|Insight|Enigma|"},
        {PLAN_SOCKETS, true, "Nadir|Enigma|Spirit|Insight|"}, {PLAN_SOCKETS, false, "Spirit|Insight|Enigma|Nadir|"},
        {PLAN_STATUS, false, "Enigma|Insight|Spirit|Nadir|"}, {PLAN_STATUS, true, "Nadir|Spirit|Insight|Enigma|"},
        // Runes in rune order, El to Zod: Nef, Tal, Ral, Jah first; what is
        // missing (for a cube row, the rune it makes) likewise, none first.
        {PLAN_RUNES, true, "Nadir|Spirit|Insight|Enigma|"},  {PLAN_RUNES, false, "Enigma|Insight|Spirit|Nadir|"},
        {PLAN_WANTED, true, "Nadir|Insight|Spirit|Enigma|"}, {PLAN_WANTED, false, "Enigma|Spirit|Insight|Nadir|"},
    };
    for (const auto& sort : sorts) {
        SortPlanTable(rows, sort.column, sort.ascending);
        EXPECT_EQ(words(), sort.order) << sort.column << (sort.ascending ? " up" : " down");
    }
}

TEST(HoardFile, RoundTripAndTheLineAtFault)
{
    RuneHoard hoard{};
    hoard[Rune("EL")] = 3;
    hoard[Rune("BER")] = 1;
    hoard[Rune("ZOD")] = 999;
    const CubeRules& rules = ShippedCubeRules();
    const std::string header = "# Tolvane hoard: the runes and gems you own, as tolvane-cli plan --have takes them\r\n";
    // Gems not known: runes only.
    EXPECT_EQ(HoardFileText(Have(hoard), rules), header + "el:3,ber:1,zod:999\r\n");
    PlanHave have = Have(hoard);
    have.gems = {{"gpw", 2}, {"gcv", 7}, {"skz", 0}};  // perfect diamond, chipped amethyst, none of perfect skull
    have.gemsKnown = true;
    const std::string text = HoardFileText(have, rules);
    EXPECT_EQ(text, header + "el:3,ber:1,zod:999,chipped-amethyst:7,perfect-diamond:2\r\n") << "gems in the cube's order";
    PlanHave read;
    std::string problem;
    ASSERT_TRUE(ParseHoardFile(text, &rules, &read, &problem)) << problem;
    EXPECT_EQ(read.runes, hoard);
    EXPECT_TRUE(read.gemsKnown);
    EXPECT_EQ(read.gems, (GemHoard{{"gcv", 7}, {"gpw", 2}}));
    ASSERT_TRUE(ParseHoardFile("# mine\nel:1\n\n  ber:2, jah\n", &rules, &read, &problem));
    EXPECT_EQ(read.runes[Rune("EL")] + read.runes[Rune("BER")] + read.runes[Rune("JAH")], 4);
    EXPECT_FALSE(read.gemsKnown) << "a file of runes only";
    EXPECT_FALSE(ParseHoardFile("el:1\n# fine\nber:x\n", &rules, &read, &problem));
    EXPECT_EQ(problem, "line 3: bad count in 'ber:x': give a whole number from 1 to 999999");
    EXPECT_EQ(read.runes, RuneHoard{}) << "nothing of a bad file is kept";
    EXPECT_FALSE(ParseHoardFile("el:1,chipped-topaz:3\n", nullptr, &read, &problem)) << "no cube file, no gems";
    EXPECT_EQ(problem, "line 1: unknown rune: chipped-topaz");
    EXPECT_FALSE(read.gemsKnown);
    EXPECT_EQ(FormatRuneHoard(RuneHoard{}), "");
}
