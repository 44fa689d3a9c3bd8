#pragma once
// How many of each rune a player owns, and the companion's way of saying it:
// "ber:3,jah,all".

#include <array>
#include <cstdint>
#include <string>

#include "catalogue/RuneTables.h"

constexpr int64_t MAX_RUNE_COUNT_ITEM = 999999;

using RuneHoard = std::array<int64_t, RUNE_COUNT>;

// One item of such a list, read once: what it names and how many.
struct HoardItem {
    std::string text;   // as written, for messages
    std::string name;   // trimmed, as written
    int64_t count = 1;  // 1 without one
    int rune = -1;      // the rune it names, RUNE_COUNT for "all", -1 for no rune (a gem's name, perhaps)
};

// Reads one item of such a list, NAME or NAME:COUNT: the one reader of an
// item, for the companion's --have and --runes, the hoard file and the
// planner window. False with a message in `problem` for an empty item or a
// bad count; a name no rune has is for the caller to judge.
bool ParseHoardItem(const std::string& text, HoardItem* item, std::string* problem);

// Adds an item read to `hoard`: false with a message naming it in `problem`
// when it names no rune or makes a count past the limit.
bool AddRuneHoardItem(const HoardItem& item, RuneHoard& hoard, std::string* problem);

// Reads one item of such a list and adds it to `hoard`: false with a
// message naming it in `problem` when it is not one (an empty item is not).
bool AddRuneHoardItem(const std::string& item, RuneHoard& hoard, std::string* problem);

// Adds the comma-separated items of `list` to `hoard`. An item is RUNE or
// RUNE:COUNT, in any letter case, with blanks around its parts allowed;
// COUNT runs from 1 to MAX_RUNE_COUNT_ITEM, "all" stands for every rune, and
// a rune named twice adds up, to MAX_RUNE_COUNT_ITEM at most: the one limit
// of a count, in the companion, the hoard file and the planner window. On a bad item, returns false with a message
// naming it in `problem`; `hoard` may then hold the items before it.
bool ParseRuneHoard(const std::string& list, RuneHoard& hoard, std::string* problem);
