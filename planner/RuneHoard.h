#pragma once
// How many of each rune a player owns, and the companion's way of saying it:
// "ber:3,jah,all".

#include <array>
#include <cstdint>
#include <string>

#include "catalogue/RuneTables.h"

constexpr int64_t MAX_RUNE_COUNT_ITEM = 999999;

using RuneHoard = std::array<int64_t, RUNE_COUNT>;

// Splits one item of such a list, NAME or NAME:COUNT, into its name
// (trimmed, as written) and count (1 without one); false with a message in
// `problem` for an empty item or a bad count.
bool ParseHoardItem(const std::string& item, std::string* name, int64_t* count, std::string* problem);

// Adds one item of such a list to `hoard`: false with a message naming it in
// `problem` when it is not one (an empty item is not).
bool AddRuneHoardItem(const std::string& item, RuneHoard& hoard, std::string* problem);

// Adds the comma-separated items of `list` to `hoard`. An item is RUNE or
// RUNE:COUNT, in any letter case, with blanks around its parts allowed;
// COUNT runs from 1 to MAX_RUNE_COUNT_ITEM, "all" stands for every rune, and
// a rune named twice adds up, to MAX_RUNE_COUNT_ITEM at most: the one limit
// of a count, in the companion, the hoard file and the planner window. On a bad item, returns false with a message
// naming it in `problem`; `hoard` may then hold the items before it.
bool ParseRuneHoard(const std::string& list, RuneHoard& hoard, std::string* problem);
