#pragma once
// One plan as both faces show it, the companion's plan command and the
// planner window: the data files it is made of, the counts (typed, opened
// from a hoard file or read from saves, each at most the one limit of a
// count), the filters, the saves of the world counted with the player's own
// bases and those Larzuk or the cube could socket, and what they give: the
// rows, each word's bases with the player's first, where its runes lie.

#include <string>
#include <vector>

#include "catalogue/BasesFormat.h"
#include "catalogue/RuneWordCatalogue.h"
#include "planner/CubeRules.h"
#include "planner/PlanHave.h"
#include "planner/Planner.h"
#include "saves/RollFacts.h"
#include "saves/RuneWordItems.h"
#include "saves/SaveHoard.h"
#include "plannerview/RunePlaces.h"

// A base of a word's list: the player's own that fits (`own`), one of the
// player's unsocketed ones Larzuk or the cube could make fit (`larzuk`), or
// one of the bases file's (neither).
struct WordBase {
    const BaseRecord* record;
    const OwnedBaseAt* own;              // null for a base the player does not own
    const LarzukMark* larzuk = nullptr;  // for an unsocketed one of the player's
};

class PlanSession {
public:
    RuneWordCatalogue catalogue;
    BasesFile bases;
    CubeRules cube;   // the cube's recipes and where each word can be made (d2cube.tsv)
    RollFacts rolls;  // the words' runes and Larzuk's sockets (d2rolls.tsv)

    // The counts; without known gems the cube's steps take every gem as owned.
    PlanHave have;
    PlanFilter filter;
    bool useCube = false;

    // The saves of the world counted, every file of it, and what they hold
    // for a plan: the player's own empty bases and the unsocketed ones Larzuk
    // or the cube could socket, with their marks by word (pointing into
    // `larzuk`). Empty without saves.
    std::vector<SaveFileHoard> saves;
    std::vector<OwnedBaseAt> owned;
    std::vector<LarzukCandidate> larzuk;
    LarzukByWord larzukMarks;

    // Counts the saves of one world (FilesOfWorld) in: their runes and gems
    // added to the counts, each held at the limit, and the gems known; their
    // bases the player's own. Gives what was held, or "".
    std::string CountSaves(const std::vector<SaveFileHoard>& files);
    // Forgets the saves and their bases; the counts stay.
    void ForgetSaves();

    // The rows the counts and filters give, in the planner's order.
    std::vector<PlanRow> Plan() const;

    // The word's bases, the one rule of which of the player's bases can carry
    // it: the player's own that fit (its sockets exactly, a base the bases
    // file lists for it in the filter's game), in the order the saves hold
    // them, each with where it lies; then the player's
    // unsocketed ones Larzuk or the cube could make fit; then every base of
    // the file for it.
    std::vector<WordBase> BasesOf(int entryIndex) const;

    // Where the runes of a row's word lie among the saves counted.
    std::vector<RunePlace> WhereRunesOf(const PlanRow& row) const;
};
