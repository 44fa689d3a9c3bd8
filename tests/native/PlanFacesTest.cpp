// The companion's plan and the planner window are two faces of one plan
// session: for a real save folder they show the same words with the same
// statuses, each word's bases (the player's own, then Larzuk's) in the same
// order, and the same --have line of the counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "catalogue/FileOpen.h"
#include "planner/PlanStatus.h"
#include "plannerview/DataFiles.h"
#include "plannerview/PlannerModel.h"
#include "CliRun.h"
#include "TestSupport.h"

namespace {

const std::string DATA = std::string(TOLVANE_SOURCE_DIR) + "/data/";
// The companion reads the very files the window's model reads.
const std::string DATA_OPTIONS = " --file " + DATA + "d2items.dat --bases-file " + DATA + "d2bases.tsv --cube-file " +
                                 DATA + "d2cube.tsv --rolls-file " + DATA + "d2rolls.tsv --facts-file " + DATA +
                                 "d2saves.tsv";

class PlanFaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        CollectingSink sink;
        ASSERT_TRUE(LoadCatalogueFromFile(OpenFile(DATA + "d2items.dat", "rb"), model->catalogue, sink));
        ASSERT_TRUE(LoadBasesFile(DATA + "d2bases.tsv", &model->bases).empty());
        ASSERT_TRUE(LoadSaveFactsFile(DATA + "d2saves.tsv", &model->facts).empty());
        CubeFile cube;
        ASSERT_TRUE(LoadCubeFile(DATA + "d2cube.tsv", &cube).empty());
        model->cube = MakeCubeRules(cube);
        ASSERT_TRUE(LoadRollsFile(DATA + "d2rolls.tsv", &model->rolls).empty());
    }
    // Reads `folder` into the window's counts and gives its world's key.
    std::string Read(const std::string& folder)
    {
        model->ReadSaves({std::filesystem::path(SaveFixturesFolder() + folder)});
        EXPECT_TRUE(model->lastReadSomething) << folder;
        return WorldKey(model->world);
    }
    std::unique_ptr<PlannerModel> model = std::make_unique<PlannerModel>();
};

// "file:place" of each of a word's bases in the window's list that `own`
// (the player's own) or Larzuk's marks, in the list's order.
std::vector<std::string> WindowBases(const PlannerModel& model, int entryIndex, bool own)
{
    std::vector<std::string> places;
    for (const PlannerModel::BaseLine& line : model.BasesOf(entryIndex)) {
        if (own && line.own)
            places.push_back(line.own->file + ":" + line.own->place);
        if (!own && line.larzuk)
            places.push_back(line.larzuk->candidate->file + ":" + line.larzuk->candidate->place);
    }
    return places;
}

std::vector<std::string> CompanionBases(const nlohmann::json& bases)
{
    std::vector<std::string> places;
    for (const nlohmann::json& base : bases)
        places.push_back(base["file"].get<std::string>() + ":" + base["place"].get<std::string>());
    return places;
}

}  // namespace

TEST_F(PlanFaces, TheCompanionsPlanAndTheWindowsRowsOfASaveFolderAreOne)
{
    for (const std::string folder : {"examples-96-99", "rotw-105"}) {
        const std::string world = Read(folder);
        // As plan --saves plans: offline play, which is non-ladder, in the world's game mode.
        model->filter.realm = PlanRealm::NonLadder;
        model->filter.game = GameModeOfWorld(model->world);
        model->useCube = true;
        const CliRun run = RunCli("plan --saves " + SaveFixturesFolder() + folder + " --world " + world +
                                  " --cube --format json" + DATA_OPTIONS);
        ASSERT_EQ(run.status, 0) << run.err;
        const nlohmann::json companion = nlohmann::json::parse(run.out);
        std::string countLine;
        std::vector<PlanTableRow> rows = model->Rows(PLAN_STATUS, true, &countLine);
        std::sort(rows.begin(), rows.end(),
                  [](const PlanTableRow& a, const PlanTableRow& b) { return a.planOrder < b.planOrder; });
        ASSERT_EQ(companion.size(), rows.size()) << folder;
        size_t withBases = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string word = rows[i].cells[PLAN_WORD];
            EXPECT_EQ(companion[i]["name"], word) << folder;
            EXPECT_EQ(companion[i]["status"], PlanStatusKey(rows[i].status)) << folder << ": " << word;
            EXPECT_EQ(CompanionBases(companion[i]["yourBases"]), WindowBases(*model, rows[i].entryIndex, true))
                << folder << ": " << word;
            EXPECT_EQ(CompanionBases(companion[i]["larzukBases"]), WindowBases(*model, rows[i].entryIndex, false))
                << folder << ": " << word;
            withBases += !companion[i]["yourBases"].empty();
        }
        EXPECT_GT(withBases, 0u) << folder << ": the folder's bases are what this compares";
    }
}

// The window's hoard file and hoard --format have write one --have line: the
// runes, then the gems in the cube file's order.
TEST_F(PlanFaces, TheHoardFilesLineIsHoardsHaveLine)
{
    for (const std::string folder : {"examples-96-99", "rotw-105"}) {
        const std::string world = Read(folder);
        const std::string path = UniqueTempPath("plan_faces_hoard") + ".txt";
        std::string problem;
        ASSERT_TRUE(model->SaveHoard(std::filesystem::path(path), &problem)) << problem;
        std::ifstream file(path, std::ios::binary);
        std::string comment, line;
        std::getline(file, comment);
        std::getline(file, line);
        file.close();
        std::filesystem::remove(path);
        ASSERT_NE(line.find("chipped-"), std::string::npos) << folder << ": the gems are what this compares";
        const CliRun run = RunCli("hoard " + SaveFixturesFolder() + folder + " --world " + world +
                                  " --format have --cube-file " + DATA + "d2cube.tsv --facts-file " + DATA +
                                  "d2saves.tsv");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, line.substr(0, line.find('\r')) + "\n") << folder;
    }
}
