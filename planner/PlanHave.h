#pragma once
// What a player has for a plan: runes, and gems when they are known (a save
// was read, or the player named a gem). Without them a plan assumes every
// gem the cube's steps take.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "planner/CubeRules.h"
#include "planner/RuneHoard.h"

// Gems by item code ("gcy"), as the save reader counts them.
using GemHoard = std::map<std::string, int64_t>;

struct PlanHave {
    RuneHoard runes{};
    GemHoard gems;
    bool gemsKnown = false;
};

// Adds one item of a --have list, read by ParseHoardItem: a rune or "all"
// as AddRuneHoardItem takes them, or a gem of `rules` (none when null) by
// its name in any letter case, with blanks or hyphens ("chipped-topaz:2",
// "Chipped Topaz:2"); a gem makes the gems known. False with a message in
// `problem` when it is none of them.
bool AddHaveItem(const HoardItem& item, const CubeRules* rules, PlanHave& have, std::string* problem);
// The same for an item not read yet.
bool AddHaveItem(const std::string& text, const CubeRules* rules, PlanHave& have, std::string* problem);

// Adds the comma-separated items of `list`, each as AddHaveItem takes it;
// false at the first it refuses, with the items before it added.
bool AddHaveList(const std::string& list, const CubeRules* rules, PlanHave& have, std::string* problem);

// The gems of `gems` owned (a count above 0) that `rules` knows, in its
// order, each with its count.
std::vector<std::pair<const CubeGem*, int64_t>> OwnedGems(const GemHoard& gems, const CubeRules& rules);

// Those gems in --have's form, "chipped-topaz:7", joined by `separator`:
// each name written as GemNameKey reads it back.
std::string FormatGemHave(const GemHoard& gems, const CubeRules& rules, const std::string& separator);

// Those gems as a player reads them, "7 Chipped Topaz, 1 Perfect Skull";
// "none" when none is owned.
std::string GemCountsText(const GemHoard& gems, const CubeRules& rules);
