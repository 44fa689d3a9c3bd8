#include "planner/HoardFile.h"

#include <algorithm>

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

std::string HaveListText(const PlanHave& have, const CubeRules& rules)
{
    const std::string runes = FormatRuneHoard(have.runes);
    const std::string gems = have.gemsKnown ? FormatGemHave(have.gems, rules, ",") : "";
    return runes + (runes.empty() || gems.empty() ? "" : ",") + gems;
}

std::string HoardFileText(const PlanHave& have, const CubeRules& rules)
{
    const std::string line = HaveListText(have, rules);
    return "# Tolvane hoard: the runes and gems you own, as tolvane-cli plan --have takes them\r\n" + line + "\r\n";
}

bool ParseHoardFile(const std::string& bytes, const CubeRules* rules, PlanHave* have, std::string* problem)
{
    *have = PlanHave();
    TextLines lines(bytes);
    std::string line;
    while (lines.Next(line)) {
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::string why;
        if (!AddHaveList(line, rules, *have, &why)) {
            *problem = "line " + std::to_string(lines.Number()) + ": " + why;
            *have = PlanHave();
            return false;
        }
    }
    return true;
}
