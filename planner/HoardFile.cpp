#include "planner/HoardFile.h"

#include "catalogue/LetterCase.h"
#include "catalogue/TextLines.h"

std::string FormatRuneHoard(const RuneHoard& hoard)
{
    std::string text;
    for (int rune = 0; rune < RUNE_COUNT; ++rune) {
        if (hoard[rune] > 0)
            text += (text.empty() ? "" : ",") + LowerCase(RUNE_TABLE[rune].fileToken) + ":" + std::to_string(hoard[rune]);
    }
    return text;
}

std::string HoardFileText(const RuneHoard& hoard)
{
    return "# Tolvane hoard: the runes you own, as tolvane-cli plan --have takes them\r\n" + FormatRuneHoard(hoard) +
           "\r\n";
}

bool ParseHoardFile(const std::string& bytes, RuneHoard* hoard, std::string* problem)
{
    hoard->fill(0);
    TextLines lines(bytes);
    std::string line;
    while (lines.Next(line)) {
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::string why;
        if (!ParseRuneHoard(line, *hoard, &why)) {
            *problem = "line " + std::to_string(lines.Number()) + ": " + why;
            hoard->fill(0);
            return false;
        }
    }
    return true;
}
