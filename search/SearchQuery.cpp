#include "search/SearchQuery.h"

#include <cstring>

#include "catalogue/DecimalText.h"

SearchQuery MakeDefaultQuery()
{
    SearchQuery query;
    std::memset(&query, 0, sizeof query);
    query.minLevel = LOWEST_LEVEL;
    query.maxLevel = HIGHEST_LEVEL;
    query.matchMode = MATCH_TOTAL;
    return query;
}

// The dialog's messages name the range's ends.
static_assert(LOWEST_LEVEL == 1 && HIGHEST_LEVEL == 99, "the refusal messages name levels 1 and 99");

const char* CheckLevelRange(int32_t minLevel, int32_t maxLevel)
{
    if (minLevel < LOWEST_LEVEL)
        return "Minimum character level cannot be lower than 1!";
    if (maxLevel > HIGHEST_LEVEL)
        return "Maximum character level cannot be greater than 99!";
    if (minLevel >= maxLevel)
        return "Minimum character level must be lower than Maximum character level!";
    return nullptr;
}

bool MatchesRunes(const RuneWordEntry& entry, const unsigned char* selectedRunes, int matchMode)
{
    bool usesAny = false;
    for (int rune = 0; rune < RUNE_COUNT; ++rune) {
        if (!entry.runes[rune])
            continue;
        usesAny = true;
        if (matchMode == MATCH_TOTAL) {
            if (!selectedRunes[rune])
                return false;
        } else if (selectedRunes[rune]) {
            return true;
        }
    }
    // Total: every used rune was owned, if there was one. Partial: none was.
    return matchMode == MATCH_TOTAL && usesAny;
}

std::vector<int> RunSearch(RuneWordCatalogue& catalogue, const SearchQuery& query)
{
    std::vector<int> matches;
    for (int i = 0; i < catalogue.Count(); ++i) {
        RuneWordEntry& entry = catalogue.Entry(i);
        entry.listRow = -1;
        if (entry.level < query.minLevel || entry.level > query.maxLevel)
            continue;
        if ((entry.itemTypes & query.typeMask) == 0)
            continue;
        if (!MatchesRunes(entry, query.selectedRunes, query.matchMode))
            continue;
        entry.listRow = static_cast<int32_t>(matches.size());
        matches.push_back(i);
    }
    return matches;
}

int32_t LevelFromText(const char* text)
{
    const char* c = text;
    while (*c == ' ' || *c == '\t')
        ++c;
    const DecimalScan scan = ScanDecimal(c);
    c = scan.end;
    while (*c == ' ' || *c == '\t')
        ++c;
    if (!scan.hasDigits || *c != '\0')
        return 0;
    const int64_t value =
        scan.negative ? -static_cast<int64_t>(scan.magnitude) : static_cast<int64_t>(scan.magnitude);
    if (value < INT32_MIN || value > INT32_MAX)
        return 0;  // beyond any 32-bit number: not a number
    return static_cast<int32_t>(value);
}
