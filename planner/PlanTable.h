#pragma once
// The planner's results as the window's table: one row per word with the
// texts of its columns (status, word, level, runes, sockets, what is missing
// or the cube's steps) and what they sort by, the texts they are made of,
// and the count line under it. The columns themselves, the window's and the
// companion's, are one list: plannerview/PlanColumns, which makes and sorts
// these rows.

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/RuneWordCatalogue.h"
#include "planner/Planner.h"

enum PlanColumn { PLAN_STATUS, PLAN_WORD, PLAN_LEVEL, PLAN_RUNES, PLAN_SOCKETS, PLAN_WANTED, PLAN_COLUMN_COUNT };

struct PlanTableRow {
    int entryIndex = 0;  // position in the catalogue
    int planOrder = 0;   // position in the planner's own order
    PlanStatus status = PlanStatus::Missing;
    int level = 0;
    int sockets = 0;
    int missing = 0;
    int64_t recipeUses = 0;
    // The runes of the Runes and Missing columns (for a cube row, the runes
    // it makes), as rune numbers: those columns sort in rune order.
    std::vector<int> runes, wanted;
    std::string cells[PLAN_COLUMN_COUNT];  // UTF-8
};

// The status's caption, and for a missing row how many: "Ready", "Cube",
// "Gems short", "Missing 2".
std::string PlanStatusText(const PlanRow& row);

// One step of a plan: "3 Thul + Chipped Topaz -> Amn", "4 Sur + 2 Flawless
// Amethyst -> 2 Ber"; "6 Amethyst -> 2 Flawless Amethyst".
std::string RuneStepText(const PlanUpgrade& upgrade, const CubeRules& rules);
std::string GemStepText(const PlanGemUpgrade& upgrade, const CubeRules& rules);
// A row's cube steps, one text each: gem upgrades first, then runes,
// lowest first. The companion's table, the results' column and the details
// all show these.
std::vector<std::string> CubeSteps(const PlanRow& row, const CubeRules& rules);
// The gems a gems-short row still needs: "Flawless Amethyst, 2 Topaz".
std::string GemsShortText(const PlanRow& row, const CubeRules& rules);

// Where a gems-short row is told, each place with its own wording.
enum class GemsShortPlace {
    Column,      // the results' column: "Gems: Flawless Amethyst"
    CubePlan,    // the companion's cube plan: "needs Flawless Amethyst for 3 Amethyst -> ..."
    Details,     // the details: "Gems still needed: Flawless Amethyst"
};
// The row's gems-short wording for `place`: every one of them is written here.
std::string GemsShortWording(const PlanRow& row, const CubeRules& rules, GemsShortPlace place);

// The companion's cube plan of a row: its cube steps, joined by ", "; for a
// gems-short row what it lacks first.
std::string CubePlanText(const PlanRow& row, const CubeRules& rules);

// The word's runes by their captions: "Tal Thul Ort Amn".
std::string RuneCaptionsText(const PlanRow& row);

// "Jah Ber" for what a word lacks; for a cube row its steps, gem upgrades
// then runes, lowest first; for a gems-short row "Gems: " and the gems.
std::string WantedText(const PlanRow& row, const CubeRules& rules);

// "12 ready, 5 with the cube, 82 more", with "2 short of gems, " before
// "more" when there are such rows.
std::string PlanCountLine(const std::vector<PlanRow>& plan);
