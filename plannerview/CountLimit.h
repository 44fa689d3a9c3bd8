#pragma once
// Totals read from saves above the one limit of a count (MAX_RUNE_COUNT_ITEM,
// what a count box, the hoard file and the companion take): held at the
// limit, and told, so that the counts can still be shown, typed over and
// saved as a hoard file.

#include <string>

#include "planner/CubeRules.h"
#include "planner/PlanHave.h"
#include "planner/RuneHoard.h"

// Holds every rune and gem count of `runes` and `gems` above the limit at
// the limit. Gives what was held, "Held at 999999: Ber (1200000 in the
// saves), Chipped Topaz (...)", gems named as `cube` names them; empty when
// no count was above it.
std::string HoldCountsAtTheLimit(RuneHoard& runes, GemHoard& gems, const CubeRules& cube);
