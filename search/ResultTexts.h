#pragma once
// The texts a search puts on screen: the rows of the result list, the count
// label and the details pane. The dialog and the companion both use them.

#include <string>
#include <vector>

#include "catalogue/RuneWordCatalogue.h"

struct ResultRow {
    std::string level;     // "%d" of the entry's level
    std::string runeText;  // the entry's rune tokens, each with its blank
    std::string name;
};

// Row k shows the k-th match of `matches` (catalogue positions from RunSearch).
std::vector<ResultRow> BuildResultRows(const RuneWordCatalogue& catalogue, const std::vector<int>& matches);

// "No items found.", "One item found." or "N items found.".
std::string FormatCountText(int matchCount);

// The entry's category names, an empty line, then its properties.
std::string DetailsText(const RuneWordEntry& entry);

// Position of the valid entry shown in `row`, or -1 when none is linked to it.
int FindEntryOfRow(const RuneWordCatalogue& catalogue, int row);
