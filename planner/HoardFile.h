#pragma once
// A hoard file: the runes and gems a player owns, saved as text in the
// companion's --have form ("el:3,ber:1,chipped-topaz:7"), on one line or
// several; lines starting with '#' are comments. The planner window opens
// and saves it; the companion's "hoard --format have" writes the same line.

#include <string>

#include "planner/CubeRules.h"
#include "planner/PlanHave.h"
#include "planner/RuneHoard.h"

// The runes in --have's form, in order, "rune:count" for each one owned;
// "" for none.
std::string FormatRuneHoard(const RuneHoard& hoard);

// The runes and, when the gems are known, the gems owned in `rules`' order,
// as one --have list: "el:3,ber:1,chipped-topaz:7"; "" for none. The hoard
// file's line and the companion's "hoard --format have".
std::string HaveListText(const PlanHave& have, const CubeRules& rules);

// The whole file: a comment line, then the runes and, when the gems are
// known, the gems owned in `rules`' order, with CR LF.
std::string HoardFileText(const PlanHave& have, const CubeRules& rules);

// Reads a hoard file's bytes into `have` (emptied first): runes, and gems
// named as `rules` names them (none when null), which makes the gems known.
// False with "line N: ..." in `problem` for the first item it cannot read,
// and nothing kept.
bool ParseHoardFile(const std::string& bytes, const CubeRules* rules, PlanHave* have, std::string* problem);
