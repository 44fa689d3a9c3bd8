#pragma once
// The companion's plan, row by row, as its three outputs show it: each
// column written once, with its table heading and cell, its TSV field and
// its JSON key and value, any of them left out where that output has no
// such column. A new column is one more entry here.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "planner/Planner.h"
#include "plannerview/PlanSession.h"

// One row of the plan with what its columns are made of.
struct PlanRowView {
    const PlanSession& session;
    const PlanRow& row;
    const RuneWordEntry& entry;
    std::vector<const OwnedBaseAt*> own;  // the player's bases that carry the word (plan --saves)
    std::vector<LarzukMark> larzuk;       // the player's bases Larzuk or the cube could make carry it
};

// The row of `session`'s plan with the player's bases of its word.
PlanRowView ViewOfRow(const PlanSession& session, const PlanRow& row);

struct CompanionColumn {
    const char* heading;                           // the table's; null: not in the table
    std::string (*cell)(const PlanRowView&);       // the table's cell
    std::string (*field)(const PlanRowView&);      // TSV's field; null: not in TSV
    const char* key;                               // JSON's key; null: not in JSON
    nlohmann::json (*json)(const PlanRowView&);    // JSON's value
    bool ofSaves;                                  // only with plan --saves
};

// The columns in the order the table and TSV show them.
const std::vector<CompanionColumn>& CompanionColumns();
