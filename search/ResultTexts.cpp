#include "search/ResultTexts.h"

#include <cstdio>

std::vector<ResultRow> BuildResultRows(const RuneWordCatalogue& catalogue, const std::vector<int>& matches)
{
    std::vector<ResultRow> rows;
    rows.reserve(matches.size());
    for (int position : matches) {
        const RuneWordEntry& entry = catalogue.Entry(position);
        rows.push_back({std::to_string(entry.level), entry.runeText, entry.name});
    }
    return rows;
}

std::string FormatCountText(int matchCount)
{
    if (matchCount == 0)
        return "No items found.";
    if (matchCount == 1)
        return "One item found.";
    char text[32];
    std::snprintf(text, sizeof text, "%d items found.", matchCount);
    return text;
}

std::string DetailsText(const RuneWordEntry& entry)
{
    std::string text = entry.itemTypeText;
    text += "\r\n\r\n";
    text += entry.description;
    return text;
}

int FindEntryOfRow(const RuneWordCatalogue& catalogue, int row)
{
    if (row < 0)
        return -1;
    for (int i = 0; i < catalogue.Count(); ++i) {
        if (catalogue.Entry(i).listRow == row)
            return i;
    }
    return -1;
}
