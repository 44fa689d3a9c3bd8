// The plan's columns are one list for both faces: every column of the
// window's results is one entry of it, and the window's rows are drawn from
// the same entries as the companion's, a column both faces show written once.

#include <gtest/gtest.h>

#include <set>

#include "TestSupport.h"
#include "planner/PlanHave.h"
#include "plannerview/PlanColumns.h"
#include "ShippedCube.h"

namespace {

// A session of four words, one of each status, planned with the cube.
std::unique_ptr<PlanSession> SessionOfEachStatus()
{
    auto session = std::make_unique<PlanSession>();
    session->catalogue.Add(MakeEntry(13, {"NEF", "TAL"}, IT_SWORDS, "Nadir"));         // ready
    session->catalogue.Add(MakeEntry(25, {"TAL", "THUL", "ORT", "AMN"}, IT_SWORDS, "Spirit"));  // the cube
    session->catalogue.Add(MakeEntry(27, {"RAL", "TIR", "TAL", "SOL"}, IT_SWORDS, "Insight"));  // missing 2
    session->catalogue.Add(MakeEntry(30, {"LUM"}, IT_SWORDS, "Lumen"));               // gems short
    session->cube = ShippedCubeRules();
    for (const char* item : {"nef", "tal", "thul:7", "ort", "tir", "io:3", "chipped-topaz"}) {
        std::string problem;
        EXPECT_TRUE(AddHaveItem(item, &session->cube, session->have, &problem)) << problem;
    }
    session->useCube = true;
    return session;
}

}  // namespace

TEST(PlanColumns, EachOfTheWindowsColumnsIsOneEntryWithItsHeading)
{
    // The window's headings, in its columns' order, as it has always shown them.
    const char* const headings[PLAN_COLUMN_COUNT] = {"Status", "Word", "Level", "Runes", "Sockets",
                                                     "Missing, or the cube's steps"};
    int shown[PLAN_COLUMN_COUNT] = {};
    for (const PlanColumnEntry& entry : PlanColumns()) {
        const WindowFace& window = entry.window;
        const CompanionFace& companion = entry.companion;
        // Every entry is some face's column, and a face shows what it names.
        EXPECT_TRUE(window.column != NOT_IN_WINDOW || companion.heading || companion.field || companion.key);
        EXPECT_EQ(companion.heading != nullptr, companion.cell != nullptr) << (companion.heading ? companion.heading : "");
        EXPECT_EQ(companion.key != nullptr, companion.json != nullptr) << (companion.key ? companion.key : "");
        if (window.column == NOT_IN_WINDOW) {
            EXPECT_EQ(window.heading, nullptr);
            continue;
        }
        ASSERT_GE(window.column, 0);
        ASSERT_LT(window.column, PLAN_COLUMN_COUNT);
        ++shown[window.column];
        EXPECT_STREQ(window.heading, headings[window.column]);
        EXPECT_NE(window.cell, nullptr) << window.heading;
        EXPECT_EQ(&WindowColumn(static_cast<PlanColumn>(window.column)), &entry) << window.heading;
    }
    for (int column = 0; column < PLAN_COLUMN_COUNT; ++column)
        EXPECT_EQ(shown[column], 1) << headings[column];
}

TEST(PlanColumns, TheWindowsRowAndTheCompanionsRowOfAWordAreDrawnFromTheSameEntries)
{
    const auto session = SessionOfEachStatus();
    const std::vector<PlanRow> plan = session->Plan();
    ASSERT_EQ(plan.size(), 4u);
    const std::vector<PlanTableRow> rows = MakePlanTable(session->catalogue, plan, session->cube);
    ASSERT_EQ(rows.size(), plan.size());
    std::set<std::string> statuses;
    for (size_t i = 0; i < plan.size(); ++i) {
        const PlanRowView view = ViewOfRow(*session, plan[i]);
        statuses.insert(rows[i].cells[PLAN_STATUS]);
        for (const PlanColumnEntry& entry : PlanColumns()) {
            if (entry.window.column == NOT_IN_WINDOW)
                continue;
            // The window's cell is the entry's, for every row and status.
            EXPECT_EQ(rows[i].cells[entry.window.column], entry.window.cell(view))
                << entry.window.heading << " of " << view.entry.name;
        }
    }
    EXPECT_EQ(statuses, (std::set<std::string>{"Ready", "Cube", "Missing 2", "Gems short"}));
    // The level and the word are one text in both faces, from their one entry.
    for (const PlanColumn column : {PLAN_LEVEL, PLAN_WORD}) {
        const PlanColumnEntry& entry = WindowColumn(column);
        ASSERT_NE(entry.companion.cell, nullptr) << entry.window.heading;
        for (size_t i = 0; i < plan.size(); ++i) {
            const PlanRowView view = ViewOfRow(*session, plan[i]);
            EXPECT_EQ(rows[i].cells[column], entry.companion.cell(view));
            EXPECT_EQ(rows[i].cells[column], entry.companion.field(view));
        }
    }
}
