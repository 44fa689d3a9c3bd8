#include "saves/SaveHoard.h"

#include "catalogue/LetterCase.h"

int64_t SaveFileHoard::RuneTotal() const
{
    int64_t total = 0;
    for (const SavePlace& place : places)
        total += RuneCountTotal(place.runes);
    return total;
}

int64_t SaveFileHoard::GemTotal() const
{
    int64_t total = 0;
    for (const SavePlace& place : places)
        total += GemCountTotal(place.gems);
    return total;
}

size_t SaveFileHoard::BaseTotal() const
{
    size_t total = 0;
    for (const SavePlace& place : places)
        total += place.bases.size();
    return total;
}

int64_t RuneCountTotal(const RuneCounts& counts)
{
    int64_t total = 0;
    for (int64_t count : counts)
        total += count;
    return total;
}

RuneCounts TotalRunes(const std::vector<SaveFileHoard>& files)
{
    RuneCounts total{};
    for (const SaveFileHoard& file : files) {
        for (const SavePlace& place : file.places) {
            for (int rune = 0; rune < RUNE_COUNT; ++rune)
                total[rune] += place.runes[rune];
        }
    }
    return total;
}

GemCounts TotalGems(const std::vector<SaveFileHoard>& files)
{
    GemCounts total;
    for (const SaveFileHoard& file : files) {
        for (const SavePlace& place : file.places) {
            for (const auto& [code, count] : place.gems)
                total[code] += count;
        }
    }
    return total;
}

int64_t GemCountTotal(const GemCounts& counts)
{
    int64_t total = 0;
    for (const auto& entry : counts)
        total += entry.second;
    return total;
}

std::map<std::string, std::string> GemNamesOf(const std::vector<SaveFileHoard>& files)
{
    std::map<std::string, std::string> names;
    for (const SaveFileHoard& file : files)
        names.insert(file.gemNames.begin(), file.gemNames.end());
    return names;
}

std::vector<OwnedBaseAt> OwnedBasesOf(const std::vector<SaveFileHoard>& files)
{
    std::vector<OwnedBaseAt> owned;
    for (const SaveFileHoard& file : files) {
        for (const SavePlace& place : file.places) {
            for (const OwnedBase& base : place.bases)
                owned.push_back({base, file.file, place.name});
        }
    }
    return owned;
}

bool CarriesWordOf(const OwnedBase& base, const BaseRecord& record)
{
    return base.code == record.code && base.sockets == record.runes;
}

std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsSaveFileName(const std::string& name)
{
    if (name.size() < 4)
        return false;
    const std::string extension = LowerCase(name.substr(name.size() - 4));
    return extension == ".d2s" || extension == ".d2i";
}
