#pragma once
// What the planner window shows, apart from the window: the catalogue and
// the bases file it reads at start, the player's runes and own empty bases,
// and the rows and details a set of filters gives.

#include <string>
#include <vector>

#include "catalogue/BasesFormat.h"
#include "catalogue/RuneWordCatalogue.h"
#include "planner/PlanTable.h"
#include "planner/Planner.h"
#include "planner/RuneHoard.h"
#include "saves/SaveFacts.h"
#include "saves/SaveHoard.h"

class PlannerModel {
public:
    RuneWordCatalogue catalogue;
    BasesFile bases;
    SaveFacts facts;  // what reading saves needs; empty when d2saves.tsv was not found
    RuneHoard hoard{};
    std::vector<OwnedBaseAt> owned;

    PlanFilter filter;
    bool useCube = false;

    // The rows the filters give, sorted as asked, and their count line.
    std::vector<PlanTableRow> Rows(PlanColumn sortColumn, bool ascending, std::string* countLine) const;

    // The word's bases from the bases file: the player's own that fit (its
    // sockets exactly) first, each with where it lies, then every base.
    struct BaseLine {
        const BaseRecord* record;
        const OwnedBaseAt* own;  // null for a base the player does not own
    };
    std::vector<BaseLine> BasesOf(int entryIndex) const;

    // The word's cube plan with the player's runes, one step a line; empty
    // when the word needs no cube or the cube cannot make it.
    std::vector<std::string> CubePlanOf(int entryIndex) const;

    // Reads the saves `paths` (UTF-8) name: their runes replace the counts,
    // their empty bases become the player's own. Gives the line that says
    // what was read ("3 characters and the shared stash: 41 runes, 6 empty
    // bases"), naming each file that could not be read.
    std::string ReadSaves(const std::vector<std::string>& paths);

    int64_t RunesOwned() const;
};
