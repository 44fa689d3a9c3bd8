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

std::string HaveGemName(const std::string& shownName)
{
    std::string name = LowerCase(shownName);
    for (char& c : name) {
        if (c == ' ')
            c = '-';
    }
    return name;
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

namespace {

std::string Counted(size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string ReadSummary(const std::vector<SaveFileHoard>& files)
{
    size_t characters = 0, stashes = 0;
    std::string unread;
    for (const SaveFileHoard& file : files) {
        if (!file.Read())
            unread += (unread.empty() ? "" : ", ") + file.file;
        else if (file.kind == SaveFileKind::Character)
            ++characters;
        else
            ++stashes;
    }
    std::string read;
    if (characters)
        read = Counted(characters, "character", "characters");
    if (stashes)
        read += (read.empty() ? "" : " and ") + std::string(stashes == 1 ? "the shared stash" : "") +
                (stashes == 1 ? "" : Counted(stashes, "shared stash", "shared stashes"));
    if (read.empty())
        read = "no save";
    std::string summary = read + ": " + Counted(static_cast<size_t>(RuneCountTotal(TotalRunes(files))), "rune", "runes") +
                          ", " + Counted(static_cast<size_t>(GemCountTotal(TotalGems(files))), "gem", "gems") + ", " +
                          Counted(BaseCount(files), "empty base", "empty bases");
    if (!unread.empty())
        summary += "; not read: " + unread;
    return summary;
}
