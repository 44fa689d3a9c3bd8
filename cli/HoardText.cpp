#include "cli/HoardText.h"

#include "catalogue/LetterCase.h"
#include "planner/HoardFile.h"

size_t BaseCount(const std::vector<SaveFileHoard>& files)
{
    size_t count = 0;
    for (const SaveFileHoard& file : files)
        count += file.BaseTotal();
    return count;
}

std::string BaseItemText(const OwnedBase& base)
{
    return base.code + " " + std::to_string(base.sockets) + (base.superior ? " superior" : "") +
           (base.ethereal ? " ethereal" : "");
}

std::string HaveLine(const RuneHoard& runes, const GemCounts& gems, const std::map<std::string, std::string>& gemNames)
{
    std::string line = FormatRuneHoard(runes);
    for (const auto& [code, count] : gems) {
        if (count > 0)
            line += (line.empty() ? "" : ",") + HaveGemName(gemNames.at(code)) + ":" + std::to_string(count);
    }
    return line;
}
