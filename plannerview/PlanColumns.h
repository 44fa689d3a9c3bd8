#pragma once
// The plan's columns, one list for both faces: each entry is one column of
// a plan row with what each face makes of it, the window's heading, cell
// and order, the companion's table heading and cell, its TSV field and its
// JSON key and value, any face leaving it out. The window's results and the
// companion's table, TSV and JSON are all drawn from this list, so a new
// column, or a new wording of one, is one change here.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "planner/PlanTable.h"
#include "planner/Planner.h"
#include "plannerview/PlanSession.h"

// One row of the plan with what its columns are made of.
struct PlanRowView {
    const PlanRow& row;
    const RuneWordEntry& entry;
    const CubeRules& cube;
    // The session of the companion's plan, for the columns of its saves;
    // null for the window's table, which shows none of them.
    const PlanSession* session = nullptr;
    std::vector<const OwnedBaseAt*> own;  // the player's bases that carry the word (plan --saves)
    std::vector<LarzukMark> larzuk;       // the player's bases Larzuk or the cube could make carry it
};

// The row of `session`'s plan with the player's bases of its word.
PlanRowView ViewOfRow(const PlanSession& session, const PlanRow& row);

// No column of the window's results.
constexpr int NOT_IN_WINDOW = -1;

// The window's face of a column: where its results show it (a PlanColumn,
// or NOT_IN_WINDOW), its heading and cell, and how it sorts: below 0, 0 or
// above 0 for the first row before, beside or after the second; null: by
// the cell's text in any letter case.
struct WindowFace {
    int column;
    const char* heading;
    std::string (*cell)(const PlanRowView&);
    int (*order)(const PlanTableRow&, const PlanTableRow&);
};

// The companion's face of a column.
struct CompanionFace {
    const char* heading;                         // the table's; null: not in the table
    std::string (*cell)(const PlanRowView&);     // the table's cell
    std::string (*field)(const PlanRowView&);    // TSV's field; null: not in TSV
    const char* key;                             // JSON's key; null: not in JSON
    nlohmann::json (*json)(const PlanRowView&);  // JSON's value
    bool ofSaves;                                // only with plan --saves
};

struct PlanColumnEntry {
    WindowFace window;
    CompanionFace companion;
};

// The columns in the order the companion's table, TSV and JSON show them;
// the window shows its own in PlanColumn's order.
const std::vector<PlanColumnEntry>& PlanColumns();

// The entry the window shows as `column`.
const PlanColumnEntry& WindowColumn(PlanColumn column);

// The window's rows of `plan`, in the planner's order, their cells from the
// list.
std::vector<PlanTableRow> MakePlanTable(const RuneWordCatalogue& catalogue, const std::vector<PlanRow>& plan,
                                        const CubeRules& rules);

// Sorts the window's rows by `column`, up or down, in the column's order.
// Equal rows keep the planner's order; the status sorts in the planner's
// order of statuses; numbers as numbers, the runes and what is missing in
// rune order (El to Zod), texts in any letter case.
void SortPlanTable(std::vector<PlanTableRow>& rows, PlanColumn column, bool ascending);
