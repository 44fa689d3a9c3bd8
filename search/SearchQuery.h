#pragma once
// One press of Search: the player's choices, the check of the level range and
// the matching against the catalogue.

#include <cstdint>
#include <vector>

#include "catalogue/RuneWordCatalogue.h"

constexpr int MATCH_TOTAL = 0;    // every rune of the word is owned
constexpr int MATCH_PARTIAL = 1;  // at least one rune of the word is owned

struct SearchQuery {
    unsigned char selectedRunes[RUNE_COUNT];  // 1 = the player owns the rune
    int32_t typeMask;
    int32_t minLevel;
    int32_t maxLevel;
    int matchMode;
};

// A query with nothing ticked, levels 1 to 99 and total match: what the
// dialog shows when it opens.
SearchQuery MakeDefaultQuery();

// Null when 1 <= minLevel < maxLevel <= 99; otherwise the first refusal
// message, in the order: minimum, maximum, order of the two.
const char* CheckLevelRange(int32_t minLevel, int32_t maxLevel);

bool MatchesRunes(const RuneWordEntry& entry, const unsigned char* selectedRunes, int matchMode);

// Examines the valid entries in catalogue order, sets every one's listRow (-1,
// or its position among the matches) and returns the matching positions.
std::vector<int> RunSearch(RuneWordCatalogue& catalogue, const SearchQuery& query);

// The value of a level box's text: optional blanks, an optional sign, decimal
// digits and optional blanks; 0 when the text is empty, not a number, beyond
// 32 bits, or has anything else after its digits (the boxes take digits only
// when typed, so such a text was pasted and is read as no number at all).
int32_t LevelFromText(const char* text);
