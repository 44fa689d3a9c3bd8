// The planner window's portable half: the saves read into the counts (and a
// read that yields nothing keeping them), the one read summary, the cube's
// steps, the player's own bases with their marker, the hoard files, the
// shipped data files loaded or refused with file and line, and the Runes
// and Missing columns in rune order.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "catalogue/FileOpen.h"
#include "catalogue/LetterCase.h"
#include "plannerview/CountLimit.h"
#include "plannerview/DataFiles.h"
#include "plannerview/PlannerModel.h"
#include "plannerview/SaveReadSummary.h"
#include "plannerview/WordItemList.h"
#include "TestSupport.h"

namespace {

const std::string PROJECT_ROOT = TOLVANE_SOURCE_DIR;
const std::filesystem::path SAVES = std::filesystem::path(TOLVANE_FIXTURES_DIR) / "saves";

class PlannerModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CollectingSink sink;
        ASSERT_TRUE(LoadCatalogueFromFile(OpenFile(PROJECT_ROOT + "/data/d2items.dat", "rb"), model.catalogue, sink));
        ASSERT_TRUE(LoadBasesFile(PROJECT_ROOT + "/data/d2bases.tsv", &model.bases).empty());
        ASSERT_TRUE(LoadSaveFactsFile(PROJECT_ROOT + "/data/d2saves.tsv", &model.facts).empty());
        CubeFile cube;
        ASSERT_TRUE(LoadCubeFile(PROJECT_ROOT + "/data/d2cube.tsv", &cube).empty());
        model.cube = MakeCubeRules(cube);
        ASSERT_TRUE(LoadRollsFile(PROJECT_ROOT + "/data/d2rolls.tsv", &model.rolls).empty());
    }
    int EntryOf(const std::string& name) const
    {
        for (int i = 0; i < model.catalogue.Count(); ++i) {
            if (model.catalogue.Entry(i).name == name)
                return i;
        }
        return -1;
    }
    PlannerModel model;
};

SaveWorld World(const std::string& key)
{
    SaveWorld world;
    EXPECT_TRUE(ParseWorldKey(key, &world)) << key;
    return world;
}

}  // namespace

TEST_F(PlannerModelTest, TheSavesFolderFillsTheCountsAndSaysWhatWasRead)
{
    const std::string line = model.ReadSaves({SAVES / "rotw-105"});
    // The folder holds an empty Lord of Destruction stash beside: the counts
    // are the Reign of the Warlock characters' world's.
    EXPECT_EQ(line, "6 characters and 2 shared stashes: 341 runes, 858 gems, 10 empty bases. Counted: Reign of the "
                    "Warlock, softcore: 6 characters, 341 runes");
    EXPECT_EQ(WorldKey(model.world), "softcore-rotw");
    EXPECT_TRUE(model.lastReadSomething);
    EXPECT_EQ(model.RunesOwned(), 341);
    EXPECT_EQ(model.have.runes[RuneByCaption("Eld")], 5);
    EXPECT_EQ(model.owned.size(), 10u);
}

// What the player typed stays when a read gives no file: a folder without
// saves, a damaged save alone, a path that is not there.
TEST_F(PlannerModelTest, AReadThatYieldsNothingKeepsTheCounts)
{
    const std::filesystem::path empty = UniqueTempPath("tolvane_no_saves");
    std::filesystem::create_directories(empty);
    const std::filesystem::path cut = empty / "cut.d2s";
    {
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(SAVES / "rotw-105" / "shinki.d2s", &bytes));
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, 2000);
    }
    const struct { std::filesystem::path path; const char* start; } cases[] = {
        {empty / "inner", "No save read. Not read: inner (no such file or folder)"},
        {cut, "No save read. Not read: cut.d2s ("},
    };
    for (const auto& c : cases) {
        model.have.runes.fill(0);
        model.have.runes[RuneByCaption("Ber")] = 120;
        const std::string line = model.ReadSaves({c.path});
        EXPECT_EQ(line.rfind(c.start, 0), 0u) << line;
        EXPECT_FALSE(model.lastReadSomething);
        EXPECT_EQ(model.have.runes[RuneByCaption("Ber")], 120) << line;
        EXPECT_EQ(model.RunesOwned(), 120) << line;
    }
    std::filesystem::create_directories(empty / "none");
    EXPECT_EQ(model.ReadSaves({empty / "none"}),
              "No save read: no .d2s or .d2i file was found in " + Utf8FromPath(empty / "none"));
    EXPECT_EQ(model.have.runes[RuneByCaption("Ber")], 120);

    // A read that gives files replaces the counts, naming what it could not read.
    const std::string line = model.ReadSaves({SAVES / "rotw-105" / "ModernSharedStashSoftCoreV2.d2i", cut});
    EXPECT_EQ(line.rfind("the shared stash: 341 runes, 858 gems, 5 empty bases. Not read: cut.d2s (", 0), 0u) << line;
    EXPECT_EQ(model.have.runes[RuneByCaption("Ber")], 0);
    std::filesystem::remove_all(empty);
}

// Read again after the game wrote: a save that never reads (damaged, and
// unchanged since the read before) is told at once, not waited for, while a
// save written since that does not read yet (half written) holds the read
// back until it reads or the window gives up.
TEST_F(PlannerModelTest, AReadAgainWaitsOnlyForSavesWrittenSince)
{
    const std::filesystem::path folder = UniqueTempPath("tolvane_read_again");
    std::filesystem::create_directories(folder);
    const auto copy = [&](const char* name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
    };
    std::string damaged, assassin, barbarian;
    ASSERT_TRUE(ReadWholeFile(SAVES / "rotw-105" / "shinki.d2s", &damaged));
    ASSERT_TRUE(ReadWholeFile(SAVES / "examples-96-99" / "99-Assassin.d2s", &assassin));
    ASSERT_TRUE(ReadWholeFile(SAVES / "examples-96-99" / "99-Barbarian.d2s", &barbarian));
    copy("Broken.d2s", damaged.substr(0, 2000));
    copy("Hero.d2s", assassin);
    std::string line = model.ReadSaves({folder});
    ASSERT_TRUE(model.lastReadSomething) << line;
    EXPECT_EQ(model.RunesOwned(), 3);

    // The game replaces the good save; the damaged one is as it was.
    copy("Hero.d2s", barbarian);
    line = model.ReadSaves({folder}, true);
    EXPECT_FALSE(model.lastReadWaiting) << line;
    EXPECT_TRUE(model.lastReadSomething) << line;
    EXPECT_FALSE(model.lastReadWhole);
    EXPECT_EQ(model.RunesOwned(), 7);
    EXPECT_EQ(line.rfind("1 character: 7 runes, 6 gems, 1 empty base. Not read: Broken.d2s (", 0), 0u) << line;

    // Half written: the counts stay, also when looked at again unchanged.
    copy("Hero.d2s", assassin.substr(0, 300));
    for (int look = 0; look < 2; ++look) {
        line = model.ReadSaves({folder}, true);
        EXPECT_TRUE(model.lastReadWaiting) << line;
        EXPECT_FALSE(model.lastReadSomething) << line;
        EXPECT_EQ(model.RunesOwned(), 7) << line;
    }
    // Done writing.
    copy("Hero.d2s", assassin);
    line = model.ReadSaves({folder}, true);
    EXPECT_FALSE(model.lastReadWaiting) << line;
    EXPECT_EQ(model.RunesOwned(), 3) << line;
    // A save that appears unreadable is waited for too: the game may be writing it.
    copy("New.d2s", barbarian.substr(0, 300));
    line = model.ReadSaves({folder}, true);
    EXPECT_TRUE(model.lastReadWaiting) << line;
    EXPECT_EQ(model.RunesOwned(), 3) << line;
    // Given up on, it is told; then, unchanged, it no longer holds a read back.
    line = model.ReadSaves({folder});
    EXPECT_NE(line.find("New.d2s ("), std::string::npos) << line;
    copy("Hero.d2s", barbarian);
    line = model.ReadSaves({folder}, true);
    EXPECT_FALSE(model.lastReadWaiting) << line;
    EXPECT_EQ(model.RunesOwned(), 7) << line;
    std::filesystem::remove_all(folder);
}

TEST_F(PlannerModelTest, TheCubesStepsAndThePlayersOwnBases)
{
    model.have.runes[RuneByCaption("Tal")] = 1;
    model.have.runes[RuneByCaption("Ort")] = 1;
    model.have.runes[RuneByCaption("Thul")] = 4;
    const int spirit = EntryOf("Spirit");
    ASSERT_GE(spirit, 0);
    EXPECT_EQ(model.CubePlanOf(spirit), std::vector<std::string>{"3 Thul + Chipped Topaz -> Amn"});
    // One step's text, the same in the table's Missing column.
    model.useCube = true;
    std::string countLine;
    int found = 0;
    for (const PlanTableRow& row : model.Rows(PLAN_STATUS, true, &countLine)) {
        if (row.entryIndex == spirit) {
            EXPECT_EQ(row.cells[PLAN_WANTED], "3 Thul + Chipped Topaz -> Amn");
            ++found;
        }
    }
    EXPECT_EQ(found, 1);
    // Two steps, lowest rune first, one a line.
    model.have.runes[RuneByCaption("Ort")] = 0;
    model.have.runes[RuneByCaption("Ral")] = 3;
    EXPECT_EQ(model.CubePlanOf(spirit), (std::vector<std::string>{"3 Ral -> Ort", "3 Thul + Chipped Topaz -> Amn"}));
    // With the gems known (saves read), a step's gem must be owned; the cube
    // makes no Chipped gem, so with none the plan names the one it lacks.
    model.have.gemsKnown = true;
    EXPECT_EQ(model.CubePlanOf(spirit), (std::vector<std::string>{"Gems still needed: Chipped Topaz", "3 Ral -> Ort",
                                                                  "3 Thul + Chipped Topaz -> Amn"}));
    model.have.gems["gcy"] = 1;
    EXPECT_EQ(model.CubePlanOf(spirit), (std::vector<std::string>{"3 Ral -> Ort", "3 Thul + Chipped Topaz -> Amn"}));
    model.have.gems.clear();
    model.have.gemsKnown = false;

    model.ReadSaves({SAVES / "rotw-105"});
    const std::vector<PlannerModel::BaseLine> lines = model.BasesOf(spirit);
    ASSERT_GT(lines.size(), 1u);
    ASSERT_NE(lines[0].own, nullptr);
    EXPECT_EQ(PlannerModel::BaseLineName(lines[0]),
              "\xE2\x98\x85 Monarch (yours, item level 91: shared tab 3, ModernSharedStashSoftCoreV2.d2i)");
    EXPECT_EQ(PlannerModel::BaseLineItemLevel(lines[0]), 91);
    EXPECT_EQ(PlannerModel::BaseLineItemLevel(lines.back()), 0) << "a base of the file is no item";
    EXPECT_EQ(PlannerModel::BaseLineName(lines.back()).find("\xE2\x98\x85"), std::string::npos);
    PlannerModel::BaseLine ethereal = lines[0];
    OwnedBaseAt own = *lines[0].own;
    own.base.ethereal = true;
    ethereal.own = &own;
    EXPECT_EQ(PlannerModel::BaseLineName(ethereal),
              "\xE2\x98\x85 Monarch (yours, ethereal, item level 91: shared tab 3, ModernSharedStashSoftCoreV2.d2i)");
}

// A base of the player's carries a word with exactly its sockets: the
// stash's 4-socket Monarch is offered for Spirit and Phoenix (4 runes),
// never for Dream or Sanctuary (3) or Rhyme (2), which a Monarch also takes.
TEST_F(PlannerModelTest, YourBasesCarryAWordWithExactlyItsSockets)
{
    model.ReadSaves({SAVES / "rotw-105"});
    std::vector<std::string> monarchWords;
    for (int entry = 0; entry < model.catalogue.Count(); ++entry) {
        for (const PlannerModel::BaseLine& line : model.BasesOf(entry)) {
            if (!line.own)
                continue;
            EXPECT_EQ(line.own->base.sockets, line.record->runes)
                << line.own->base.name << " for " << line.record->word;
            if (line.own->base.code == "uit")
                monarchWords.push_back(line.record->word);
        }
    }
    std::sort(monarchWords.begin(), monarchWords.end());
    EXPECT_EQ(monarchWords, (std::vector<std::string>{"Phoenix", "Spirit"}));
}

// The gems read from the saves, shown and typed back in the gems box's own
// form; a bad entry is refused whole, and no gems known is said once.
TEST_F(PlannerModelTest, TheGemsReadShownChangedAndCleared)
{
    EXPECT_EQ(model.GemsText(), "");
    EXPECT_EQ(model.CubePlanHeading(),
              "With the Horadric Cube (gems not counted: each step takes its gem as owned):");
    model.ReadSaves({SAVES / "examples-96-99"});
    std::string held;
    ASSERT_TRUE(model.ChooseWorld(World("softcore-lod"), &held));
    ASSERT_TRUE(model.have.gemsKnown);
    int64_t total = 0;
    for (const auto& [code, count] : model.have.gems)
        total += count;
    ASSERT_GT(total, 0);
    const std::string shown = model.GemsText(), typed = model.GemsHaveText();
    EXPECT_NE(shown, "none");
    EXPECT_EQ(shown.find("none"), std::string::npos);
    EXPECT_EQ(model.CubePlanHeading(), "With the Horadric Cube:");
    // Typed back, the shown form gives the same gems.
    const GemHoard read = model.have.gems;
    std::string problem;
    ASSERT_TRUE(model.SetGems(typed, &problem)) << problem << " in " << typed;
    EXPECT_EQ(model.have.gems.size(), std::count_if(read.begin(), read.end(), [](const auto& g) { return g.second > 0; }));
    for (const auto& [code, count] : model.have.gems)
        EXPECT_EQ(read.at(code), count) << code;

    const struct {
        const char* text;
        bool taken;
        const char* shownAfter;  // or the problem's start when refused
    } cases[] = {
        {"chipped-topaz:2, Perfect Skull:1", true, "2 Chipped Topaz, 1 Perfect Skull"},
        {" chipped topaz : 3 ,CHIPPED-TOPAZ:4", true, "7 Chipped Topaz"},
        {"chipped-topaz:2, perfect-skul:1", false, "unknown rune or gem: perfect-skul"},
        {"chipped-topaz:0", false, "bad count in 'chipped-topaz:0'"},
        {"el:2", false, "'el:2' is not a gem"},
        {"chipped-topaz:999999, chipped-topaz:1", false, "'chipped-topaz:1' makes more than 999999"},
        {"", true, ""},
    };
    for (const auto& one : cases) {
        model.have.gems = {{"gcy", 5}};
        model.have.gemsKnown = true;
        problem.clear();
        EXPECT_EQ(model.SetGems(one.text, &problem), one.taken) << one.text;
        if (one.taken) {
            EXPECT_EQ(model.GemsText(), one.shownAfter) << one.text;
        } else {
            EXPECT_EQ(problem.rfind(one.shownAfter, 0), 0u) << problem;
            EXPECT_EQ(model.GemsText(), "5 Chipped Topaz") << "a refused entry leaves the gems as they were";
        }
    }
    EXPECT_FALSE(model.have.gemsKnown) << "an empty box: the gems are not counted";

    // Typed gems count in the cube's steps.
    model.have.runes.fill(0);
    model.have.runes[RuneByCaption("Tal")] = 1;
    model.have.runes[RuneByCaption("Ort")] = 1;
    model.have.runes[RuneByCaption("Thul")] = 4;
    const int spirit = EntryOf("Spirit");
    ASSERT_TRUE(model.SetGems("chipped-amethyst:1", &problem));
    EXPECT_EQ(model.CubePlanOf(spirit), (std::vector<std::string>{"Gems still needed: Chipped Topaz",
                                                                  "3 Thul + Chipped Topaz -> Amn"}));
    ASSERT_TRUE(model.SetGems("chipped-topaz:1", &problem));
    EXPECT_EQ(model.CubePlanOf(spirit), std::vector<std::string>{"3 Thul + Chipped Topaz -> Amn"});
    model.ClearGems();
    EXPECT_EQ(model.GemsText(), "");
    EXPECT_FALSE(model.have.gemsKnown);
}

// After the player's own bases, the unsocketed ones Larzuk or the cube
// could make fit: the 3.x stash's three plain Monarchs for Spirit, on the
// bases file's Monarch line; gone when a hoard file replaces the saves.
TEST_F(PlannerModelTest, BasesLarzukCouldMakeFollowThePlayersOwn)
{
    model.ReadSaves({SAVES / "rotw-105"});
    const int spirit = EntryOf("Spirit");
    const std::vector<PlannerModel::BaseLine> lines = model.BasesOf(spirit);
    ASSERT_GT(lines.size(), 4u);
    ASSERT_NE(lines[0].own, nullptr);
    std::vector<std::string> places;
    for (size_t i = 1; i < 4; ++i) {
        ASSERT_NE(lines[i].larzuk, nullptr) << i;
        EXPECT_EQ(lines[i].own, nullptr);
        EXPECT_EQ(lines[i].record->code, "uit");
        EXPECT_EQ(lines[i].record->word, "Spirit");
        const std::string name = PlannerModel::BaseLineName(lines[i]);
        EXPECT_EQ(name.rfind("\xE2\x98\x86 Monarch (yours, item level ", 0), 0u) << name;
        EXPECT_NE(name.find(", ModernSharedStashSoftCoreV2.d2i) after Larzuk: 4 sockets, or the cube: 1-4 at random"),
                  std::string::npos)
            << name;
        places.push_back(lines[i].larzuk->candidate->place);
    }
    EXPECT_EQ(places, (std::vector<std::string>{"shared tab 1", "shared tab 4", "shared tab 5"}));
    // Larzuk gives the Phase Blade 6 sockets, too many for Spirit; the
    // cube may give it 4.
    ASSERT_NE(lines[4].larzuk, nullptr);
    EXPECT_EQ(PlannerModel::BaseLineName(lines[4]),
              "\xE2\x98\x86 Phase Blade (yours, item level 80: stash, shiniki.d2s) after the cube: 1-6 at random");
    for (size_t i = 5; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].larzuk, nullptr) << i << PlannerModel::BaseLineName(lines[i]);
        EXPECT_EQ(lines[i].own, nullptr) << i;
    }
    // The list's short names; the whole lines, each once and in the list's
    // order, under a heading that tells the markers.
    std::vector<std::string> shortNames;
    for (size_t i = 0; i < 6; ++i)
        shortNames.push_back(PlannerModel::BaseLineShortName(lines[i]));
    // Each names its file as the whole line does, by the file's stem.
    EXPECT_EQ(shortNames, (std::vector<std::string>{"\xE2\x98\x85 Monarch: shared tab 3 of ModernSharedStashSoftCoreV2",
                                                    "\xE2\x98\x86 Monarch: shared tab 1 of ModernSharedStashSoftCoreV2",
                                                    "\xE2\x98\x86 Monarch: shared tab 4 of ModernSharedStashSoftCoreV2",
                                                    "\xE2\x98\x86 Monarch: shared tab 5 of ModernSharedStashSoftCoreV2",
                                                    "\xE2\x98\x86 Phase Blade: stash of shiniki",
                                                    lines[5].record->base}));
    EXPECT_EQ(PlannerModel::BaseLineItemLevel(lines[4]), 80);
    const std::vector<std::string> yours = model.YourBasesOf(spirit);
    ASSERT_EQ(yours.size(), 6u);
    EXPECT_EQ(yours[0], "Your bases (\xE2\x98\x85 with its sockets, \xE2\x98\x86 to be socketed):");
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(yours[i + 1], PlannerModel::BaseLineName(lines[i])) << i;
    // Enigma takes 3: the Sacred Armor gets 4 from Larzuk, 1 to 4 from the cube.
    std::vector<std::string> enigma;
    for (const PlannerModel::BaseLine& line : model.BasesOf(EntryOf("Enigma"))) {
        if (line.larzuk)
            enigma.push_back(PlannerModel::BaseLineName(line));
    }
    EXPECT_EQ(enigma, std::vector<std::string>{"\xE2\x98\x86 Sacred Armor (yours, item level 94: shared tab 5, "
                                               "ModernSharedStashSoftCoreV2.d2i) after the cube: 1-4 at random"});

    const std::filesystem::path hoard = UniqueTempPath("tolvane_larzuk_hoard");
    std::ofstream(hoard) << "el:1\n";
    std::string problem;
    ASSERT_TRUE(model.OpenHoard(hoard, &problem)) << problem;
    std::filesystem::remove(hoard);
    for (const PlannerModel::BaseLine& line : model.BasesOf(spirit))
        EXPECT_EQ(line.larzuk, nullptr) << PlannerModel::BaseLineName(line);
    EXPECT_TRUE(model.YourBasesOf(spirit).empty());
}

TEST_F(PlannerModelTest, AHoardFileBothWaysAndABadOneKeepsTheCounts)
{
    model.have.runes[RuneByCaption("El")] = 3;
    model.have.runes[RuneByCaption("Zod")] = 999999;
    std::string problem;
    ASSERT_TRUE(model.SetGems("chipped-topaz:7, perfect-skull:2", &problem)) << problem;
    const std::filesystem::path path = UniqueTempPath("tolvane_hoard") + ".txt";
    ASSERT_TRUE(model.SaveHoard(path, &problem)) << problem;
    model.have.runes.fill(0);
    ASSERT_TRUE(model.SetGems("", &problem)) << problem;
    ASSERT_TRUE(model.OpenHoard(path, &problem)) << problem;
    EXPECT_EQ(model.have.runes[RuneByCaption("Zod")], 999999);
    EXPECT_EQ(model.RunesOwned(), 1000002);
    EXPECT_EQ(model.GemsHaveText(), "chipped-topaz:7, perfect-skull:2") << "the gems come back too";
    EXPECT_TRUE(model.have.gemsKnown);

    // A file of runes only, as older ones are: the gems are not known.
    std::ofstream(path, std::ios::binary) << "# runes only\r\nel:3,zod:999999\r\n";
    ASSERT_TRUE(model.OpenHoard(path, &problem)) << problem;
    EXPECT_FALSE(model.have.gemsKnown);
    EXPECT_EQ(model.GemsHaveText(), "");
    EXPECT_EQ(model.RunesOwned(), 1000002);

    const struct { const char* bytes; const char* problem; } cases[] = {
        {"el:1\r\nber:x\r\n", "cannot be read:\nline 2: bad count in 'ber:x'"},
        {"zod:999999\r\nzod:1\r\n", "cannot be read:\nline 2: 'zod:1' makes more than 999999 Zod"},
        {"el:1\r\nchipped-topaz:2, flawless-opal:1\r\n", "cannot be read:\nline 2: unknown rune or gem: flawless-opal"},
    };
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_FALSE(model.OpenHoard(path, &problem)) << c.bytes;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        EXPECT_NE(problem.find(Utf8FromPath(path)), std::string::npos) << problem;
        EXPECT_EQ(model.RunesOwned(), 1000002) << c.bytes;
    }
    std::filesystem::remove(path);
}

// The companion and the window load the shipped files through one loader: a
// damaged file is refused with its name and line.
TEST(DataFiles, ADamagedFileIsRefusedNamingFileAndLine)
{
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(PROJECT_ROOT + "/data/d2bases.tsv", &bytes));
    const size_t third = bytes.find('\n', bytes.find('\n', bytes.find("\nword\t") + 1) + 1);
    TempFile damaged(bytes.substr(0, third + 1) + "Spirit\tfour\n");
    BasesFile bases;
    const std::vector<std::string> problems = LoadBasesFile(damaged.Path(), &bases);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind(damaged.Path() + ": line ", 0), 0u) << problems[0];

    SaveFacts facts;
    const std::string missing = UniqueTempPath("tolvane_missing") + ".tsv";
    EXPECT_EQ(LoadSaveFactsFile(missing, &facts),
              std::vector<std::string>{"the save facts file " + missing + " cannot be opened"});
    EXPECT_FALSE(ProgramFolder().empty());
}

// A total read from saves above the one limit of a count is held at the
// limit and told, rune and gem by name with its total; at the limit, nothing
// is told.
TEST_F(PlannerModelTest, TotalsAboveTheCountLimitAreHeldThereAndTold)
{
    const struct {
        int64_t ber, chippedTopaz;
        const char* told;
    } cases[] = {
        {999999, 999999, ""},
        {1000000, 3, "Held at 999999: Ber (1000000 in the saves)"},
        {5, 7000000000, "Held at 999999: Chipped Topaz (7000000000 in the saves)"},
        {1200000, 2000000, "Held at 999999: Ber (1200000 in the saves), Chipped Topaz (2000000 in the saves)"},
    };
    for (const auto& c : cases) {
        RuneHoard runes{};
        runes[static_cast<size_t>(RuneByCaption("Ber"))] = c.ber;
        runes[static_cast<size_t>(RuneByCaption("El"))] = 4;
        GemHoard gems{{"gcy", c.chippedTopaz}, {"gsv", 2}};
        EXPECT_EQ(HoldCountsAtTheLimit(runes, gems, model.cube), c.told);
        EXPECT_EQ(runes[static_cast<size_t>(RuneByCaption("Ber"))], std::min<int64_t>(c.ber, MAX_RUNE_COUNT_ITEM)) << c.told;
        EXPECT_EQ(runes[static_cast<size_t>(RuneByCaption("El"))], 4);
        EXPECT_EQ(gems["gcy"], std::min<int64_t>(c.chippedTopaz, MAX_RUNE_COUNT_ITEM)) << c.told;
        EXPECT_EQ(gems["gsv"], 2);
    }
    // A gem the cube file does not know, by its code.
    RuneHoard runes{};
    GemHoard gems{{"zzz", 1000001}};
    EXPECT_EQ(HoldCountsAtTheLimit(runes, gems, model.cube), "Held at 999999: zzz (1000001 in the saves)");
    // Held counts go into the gems box and a hoard file as they are.
    model.have.gems = {{"gcy", MAX_RUNE_COUNT_ITEM}};
    model.have.gemsKnown = true;
    std::string problem;
    EXPECT_TRUE(model.SetGems(model.GemsHaveText(), &problem)) << problem;
}

TEST(SaveReadSummary, OneWordingForEveryRead)
{
    SaveFileHoard character, stash, unread;
    character.file = "/saves/Amazon.d2s";
    stash.file = "C:\\saves\\SharedStashSoftCoreV2.d2i";
    stash.kind = SaveFileKind::SharedStash;
    unread.file = "/saves/Cut.d2s";
    unread.problem = "cut short at byte 2000";
    const struct { std::vector<SaveFileHoard> files; const char* summary; } cases[] = {
        {{character}, "1 character: 0 runes, 0 gems, 0 empty bases"},
        {{character, character, stash}, "2 characters and the shared stash: 0 runes, 0 gems, 0 empty bases"},
        {{stash, stash}, "2 shared stashes: 0 runes, 0 gems, 0 empty bases"},
        {{stash, unread}, "the shared stash: 0 runes, 0 gems, 0 empty bases. Not read: Cut.d2s (cut short at byte 2000)"},
        {{unread, unread}, "No save read. Not read: Cut.d2s (cut short at byte 2000); Cut.d2s (cut short at byte 2000)"},
        {{}, "No save read: no .d2s or .d2i file was found in /saves"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadSummary(c.files, {"/saves"}), c.summary);
}

// The Runes and Missing columns sort El to Zod, not by their letters.
TEST_F(PlannerModelTest, RunesAndMissingSortInRuneOrder)
{
    std::string countLine;
    for (PlanColumn column : {PLAN_RUNES, PLAN_WANTED}) {
        for (bool ascending : {true, false}) {
            const std::vector<PlanTableRow> rows = model.Rows(column, ascending, &countLine);
            ASSERT_GT(rows.size(), 50u);
            for (size_t i = 1; i < rows.size(); ++i) {
                const std::vector<int>& a = column == PLAN_RUNES ? rows[i - 1].runes : rows[i - 1].wanted;
                const std::vector<int>& b = column == PLAN_RUNES ? rows[i].runes : rows[i].wanted;
                EXPECT_TRUE(ascending ? !(b < a) : !(a < b)) << rows[i].cells[column];
            }
            if (column == PLAN_RUNES && ascending) {
                EXPECT_EQ(rows.front().cells[PLAN_RUNES].rfind("El ", 0), 0u) << rows.front().cells[PLAN_RUNES];
                EXPECT_NE(rows.back().cells[PLAN_RUNES].find("Zod"), std::string::npos) << rows.back().cells[PLAN_RUNES];
            }
        }
    }
}

// "Your rune words": the items of the saves read, in columns, sorted by
// each column both ways, and the selected one's rolls.
TEST_F(PlannerModelTest, YourRuneWordsSortedAndTheirRolls)
{
    model.ReadSaves({SAVES / "examples-96-99"});
    std::string held;
    ASSERT_TRUE(model.ChooseWorld(World("hardcore-lod"), &held));
    std::vector<OwnedWordItem> items = model.wordItems;
    ASSERT_GT(items.size(), 3u);
    const auto spirit = std::find_if(items.begin(), items.end(), [](const OwnedWordItem& item) {
        return item.word == "Spirit" && item.file.find("96-complex.d2s") != std::string::npos;
    });
    ASSERT_NE(spirit, items.end());
    const std::vector<std::string> cells = WordItemCells(*spirit);
    EXPECT_EQ(cells[ITEM_WORD], "Spirit");
    EXPECT_EQ(cells[ITEM_PLACE], "equipped, 96-complex.d2s");
    EXPECT_EQ(cells[ITEM_BASE].find(", 4 sockets"), cells[ITEM_BASE].find(',')) << cells[ITEM_BASE];
    const std::string rolls = WordItemRollsText(*spirit);
    EXPECT_NE(rolls.find("\n+25-35% Faster Cast Rate: 35 (25-35) perfect"), std::string::npos) << rolls;
    EXPECT_NE(rolls.find("\n+89-112 to Mana: 95 (89-112)\n"), std::string::npos) << rolls;
    // Fortitude's life per level is one of its rolls, in points per level:
    // the softcore world's assassin's mercenary wears one.
    ASSERT_TRUE(model.ChooseWorld(World("softcore-lod"), &held));
    const std::vector<OwnedWordItem> softcore = model.wordItems;
    const auto fortitude = std::find_if(softcore.begin(), softcore.end(), [](const OwnedWordItem& item) {
        return item.word == "Fortitude";
    });
    ASSERT_NE(fortitude, softcore.end());
    const std::string fortitudeRolls = WordItemRollsText(*fortitude);
    EXPECT_NE(fortitudeRolls.find("\nRolls (100% of the best):\n+59-148 to Life (lvl 59+): 1.5 per level (1-1.5) perfect\n"),
              std::string::npos)
        << fortitudeRolls;
    EXPECT_EQ(fortitudeRolls.find("Life", fortitudeRolls.find("Fixed:")), std::string::npos) << fortitudeRolls;

    ASSERT_TRUE(model.ChooseWorld(World("hardcore-lod"), &held));
    for (WordItemColumn column : {ITEM_WORD, ITEM_BASE, ITEM_PLACE, ITEM_QUALITY}) {
        for (bool ascending : {true, false}) {
            SortWordItems(items, column, ascending);
            ASSERT_EQ(items.size(), model.wordItems.size());
            for (size_t i = 1; i < items.size(); ++i) {
                const OwnedWordItem &a = items[i - 1], &b = items[i];
                if (column == ITEM_QUALITY) {
                    const double x = a.HasRolls() ? a.Quality() : -1, y = b.HasRolls() ? b.Quality() : -1;
                    EXPECT_TRUE(ascending ? x <= y : x >= y) << i;
                } else if (column == ITEM_PLACE) {
                    const std::string x = FileNameOf(a.file) + "\t" + a.place, y = FileNameOf(b.file) + "\t" + b.place;
                    EXPECT_TRUE(ascending ? x <= y : x >= y) << x << " / " << y;
                } else {
                    const std::string x = LowerCase(WordItemCells(a)[column]), y = LowerCase(WordItemCells(b)[column]);
                    EXPECT_TRUE(ascending ? x <= y : x >= y) << x << " / " << y;
                }
            }
        }
    }
    // A hoard file replaces the saves: no items then.
    const std::filesystem::path hoard = UniqueTempPath("tolvane_items_hoard");
    std::ofstream(hoard) << "el:1\n";
    std::string problem;
    ASSERT_TRUE(model.OpenHoard(hoard, &problem)) << problem;
    std::filesystem::remove(hoard);
    EXPECT_TRUE(model.wordItems.empty());
}

// Choosing another world changes which world the message counts, and keeps
// what was read and each file not read.
TEST_F(PlannerModelTest, AnotherWorldChosenKeepsTheFilesNotRead)
{
    const std::filesystem::path folder = UniqueTempPath("tolvane_world_damaged");
    std::filesystem::create_directories(folder);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(SAVES / "rotw-105" / "shinki.d2s", &bytes));
    std::ofstream(folder / "Broken.d2s", std::ios::binary) << bytes.substr(0, 2000);
    const std::string read = model.ReadSaves({SAVES / "rotw-105", SAVES / "examples-96-99", folder});
    const std::string notRead = "Not read: Broken.d2s (";
    ASSERT_NE(read.find(notRead), std::string::npos) << read;
    std::string held;
    ASSERT_TRUE(model.ChooseWorld(World("hardcore-lod"), &held));
    const std::string chosen = model.ReadLine(held);
    EXPECT_EQ(chosen.substr(0, chosen.find(". Counted: ")), read.substr(0, read.find(". Counted: "))) << chosen;
    EXPECT_NE(chosen.find(notRead), std::string::npos) << chosen;
    EXPECT_NE(chosen.find(". Counted: Lord of Destruction, hardcore: 1 character, 2 runes"), std::string::npos)
        << chosen;
    std::filesystem::remove_all(folder);
}

// The counts, gems and bases are one world's; another can be chosen, a read
// again after the game wrote keeps the choice, and a ready word tells where
// its runes lie.
TEST_F(PlannerModelTest, TheCountsAreOneWorldsAndTheChoiceStays)
{
    const std::vector<std::filesystem::path> mixed = {SAVES / "rotw-105", SAVES / "examples-96-99"};
    model.ReadSaves(mixed);
    ASSERT_EQ(model.worlds.size(), 3u);
    std::string held;
    ASSERT_TRUE(model.ChooseWorld(World("hardcore-lod"), &held));
    EXPECT_EQ(model.RunesOwned(), 2);
    EXPECT_TRUE(model.owned.empty());
    ASSERT_TRUE(model.ChooseWorld(World("softcore-rotw"), &held));
    EXPECT_EQ(model.RunesOwned(), 341);
    EXPECT_EQ(model.owned.size(), 10u);
    EXPECT_FALSE(model.ChooseWorld(World("hardcore-rotw"), &held)) << "no save of it";
    EXPECT_EQ(model.RunesOwned(), 341);

    EXPECT_EQ(model.WhereRunesOf(EntryOf("Spirit")),
              (std::vector<std::string>{"Tal: 1 in shared tab 6 of ModernSharedStashSoftCoreV2.d2i",
                                        "Thul: 1 in shared tab 6 of ModernSharedStashSoftCoreV2.d2i",
                                        "Ort: 1 in shared tab 6 of ModernSharedStashSoftCoreV2.d2i",
                                        "Amn: 1 in shared tab 6 of ModernSharedStashSoftCoreV2.d2i"}));

    ASSERT_TRUE(model.ChooseWorld(World("softcore-lod"), &held));
    const int64_t lod = model.RunesOwned();
    EXPECT_EQ(lod, 84);
    const std::string again = model.ReadSaves(mixed, true);
    EXPECT_EQ(WorldKey(model.world), "softcore-lod") << again;
    EXPECT_EQ(model.RunesOwned(), lod);
    EXPECT_NE(again.find(". Counted: Lord of Destruction, softcore: 21 characters, 84 runes"), std::string::npos)
        << again;

    // A hoard file's counts are of no save's world.
    const std::filesystem::path file = UniqueTempPath("tolvane_world_hoard");
    ASSERT_TRUE(model.SaveHoard(file, &held)) << held;
    ASSERT_TRUE(model.OpenHoard(file, &held)) << held;
    EXPECT_TRUE(model.worlds.empty());
    EXPECT_TRUE(model.WhereRunesOf(EntryOf("Spirit")).empty());
    std::filesystem::remove(file);
}
