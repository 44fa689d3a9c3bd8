#pragma once
// The rune planner: for every rune word that passes the filters, what the
// player still lacks for it and, with the cube, how to upgrade surplus runes
// into what is missing.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/RuneWordCatalogue.h"
#include "planner/RuneHoard.h"

struct PlanFilter {
    int32_t typeMask = IT_ALL;
    int32_t minLevel = LOWEST_LEVEL;
    int32_t maxLevel = HIGHEST_LEVEL;
    std::vector<std::string> textWords;  // each must occur, in any case
    int sockets = 0;                     // exact rune count; 0 = any
};

enum class PlanStatus { Ready, Cube, Missing };

struct PlanUpgrade {
    int fromRune;     // turned into fromRune + 1
    int64_t times;    // recipe uses
};

struct PlanRow {
    int entryIndex;             // position in the catalogue
    std::vector<std::string> tokens;  // the word's rune tokens, in order
    std::vector<int> runes;     // the rune each token names, or -1
    PlanStatus status;
    std::vector<int> missing;   // positions in `runes` not covered, in word order
    std::vector<PlanUpgrade> upgrades;  // lowest rune first; only for Cube rows
    int64_t recipeUses = 0;
};

// Where a row stands in the order of statuses: ready, then cube (fewest
// recipe uses first), then missing (fewest missing runes first). The
// planner's list and the table's Status column both sort by it.
std::pair<int, int64_t> PlanStatusOrder(PlanStatus status, int64_t recipeUses, size_t missing);

// The word's rune tokens, in order: its rune text cut at each blank.
std::vector<std::string> WordTokens(const RuneWordEntry& entry);
// The rune each token names, or -1.
std::vector<int> RunesOfTokens(const std::vector<std::string>& tokens);

// The missing positions of `runes` when `hoard` covers occurrences from the left.
std::vector<int> MissingRunes(const std::vector<int>& runes, const RuneHoard& hoard);

// The fewest recipe uses that make every missing rune from the runes owned
// beyond those the word uses itself; false when the hoard cannot. A rune
// only comes from the one below it, so the plan is forced: each deficit is
// passed down from the highest rune.
bool PlanUpgrades(const std::vector<int>& runes, const RuneHoard& hoard, std::vector<PlanUpgrade>* upgrades);

// Every entry that passes the filter: ready rows in catalogue order, then
// (with `useCube`) cube rows by fewest recipe uses, then missing rows by
// fewest missing runes; ties keep catalogue order.
std::vector<PlanRow> PlanWords(const RuneWordCatalogue& catalogue, const RuneHoard& hoard, const PlanFilter& filter,
                               bool useCube);
