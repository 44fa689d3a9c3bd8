#include "plannerview/SaveReadSummary.h"

namespace {

std::string Counted(size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

bool AnySaveRead(const std::vector<SaveFileHoard>& files)
{
    for (const SaveFileHoard& file : files) {
        if (file.Read())
            return true;
    }
    return false;
}

std::string ReadSummary(const std::vector<SaveFileHoard>& files, const std::vector<std::string>& named)
{
    if (files.empty()) {
        std::string places;
        for (const std::string& name : named)
            places += (places.empty() ? "" : ", ") + name;
        return "No save read: no .d2s or .d2i file was found" + (places.empty() ? "" : " in " + places);
    }
    size_t characters = 0, stashes = 0, bases = 0;
    std::string unread;
    for (const SaveFileHoard& file : files) {
        if (!file.Read()) {
            unread += (unread.empty() ? "" : "; ") + FileNameOf(file.file) + " (" + file.problem + ")";
            continue;
        }
        (file.kind == SaveFileKind::Character ? characters : stashes) += 1;
        bases += file.BaseTotal();
    }
    std::string summary;
    if (characters == 0 && stashes == 0) {
        summary = "No save read";
    } else {
        if (characters)
            summary = Counted(characters, "character", "characters");
        if (stashes)
            summary += (summary.empty() ? "" : " and ") +
                       (stashes == 1 ? std::string("the shared stash") : Counted(stashes, "shared stash", "shared stashes"));
        summary += ": " + Counted(static_cast<size_t>(RuneCountTotal(TotalRunes(files))), "rune", "runes") + ", " +
                   Counted(static_cast<size_t>(GemCountTotal(TotalGems(files))), "gem", "gems") + ", " +
                   Counted(bases, "empty base", "empty bases");
    }
    if (!unread.empty())
        summary += ". Not read: " + unread;
    return summary;
}
