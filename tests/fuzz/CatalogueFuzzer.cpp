// libFuzzer target: arbitrary bytes as the content of "d2items.dat", then
// searches with query values taken from the same bytes. Aborts when an
// invariant of the loaded catalogue or of a search does not hold.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

#include "catalogue/CatalogueReader.h"
#include "search/ResultTexts.h"
#include "search/SearchQuery.h"
#include "FuzzRequire.h"

namespace {

class CountingSink : public MessageSink {
public:
    void ShowMessage(const char* text) override
    {
        Require(std::strlen(text) <= 99, "a message longer than 99 characters");
        ++count;
    }
    int count = 0;
};

bool Terminated(const char* field, size_t size)
{
    return std::memchr(field, '\0', size) != nullptr;
}

void CheckCatalogue(const RuneWordCatalogue& catalogue)
{
    Require(catalogue.Count() >= 0 && catalogue.Count() <= MAX_ENTRIES, "count within 0..100");
    for (int i = 0; i < MAX_ENTRIES; ++i) {
        const RuneWordEntry& entry = catalogue.Entry(i);
        Require(Terminated(entry.name, sizeof entry.name), "name terminated in its field");
        Require(Terminated(entry.description, sizeof entry.description), "description terminated");
        Require(Terminated(entry.runeText, sizeof entry.runeText), "rune text terminated");
        Require(Terminated(entry.itemTypeText, sizeof entry.itemTypeText), "item-type text terminated");
        if (i >= catalogue.Count()) {
            Require(entry.level == 0 && entry.itemTypes == 0 && entry.name[0] == 0, "entries past the count empty");
            continue;
        }
        Require(std::strlen(entry.description) <= CATALOGUE_MAX_DESCRIPTION, "description within its limit");
        if (i > 0)
            Require(catalogue.Entry(i - 1).level <= entry.level, "levels ascending");
        Require(std::strcmp(entry.itemTypeText, FormatItemTypes(entry.itemTypes)) == 0, "item-type text of the mask");
        // Every flag is named by a token of the rune text. (The converse holds
        // for tokens without blanks; a token with a blank names no rune, and
        // its pieces cannot be told apart from separate tokens.)
        std::set<int> named;
        std::string text = entry.runeText;
        Require(text.empty() || text.back() == ' ', "every token followed by a blank");
        for (size_t start = 0, blank; (blank = text.find(' ', start)) != std::string::npos; start = blank + 1) {
            const int rune = FindRuneByToken(text.substr(start, blank - start).c_str());
            if (rune >= 0)
                named.insert(rune);
        }
        for (int rune = 0; rune < RUNE_COUNT; ++rune) {
            Require(entry.runes[rune] <= 1, "flags are 0 or 1");
            if (entry.runes[rune])
                Require(named.count(rune) == 1, "a flag without its token in the rune text");
        }
    }
}

// The search's contract checked against a plain restatement of its tests.
void CheckSearch(RuneWordCatalogue& catalogue, const SearchQuery& query)
{
    const std::vector<int> matches = RunSearch(catalogue, query);
    size_t next = 0;
    for (int i = 0; i < catalogue.Count(); ++i) {
        const RuneWordEntry& entry = catalogue.Entry(i);
        bool usesAny = false, allOwned = true, anyOwned = false;
        for (int rune = 0; rune < RUNE_COUNT; ++rune) {
            if (!entry.runes[rune])
                continue;
            usesAny = true;
            allOwned &= query.selectedRunes[rune] != 0;
            anyOwned |= query.selectedRunes[rune] != 0;
        }
        const bool runesMatch = query.matchMode == MATCH_TOTAL ? usesAny && allOwned : anyOwned;
        const bool matches_ = entry.level >= query.minLevel && entry.level <= query.maxLevel &&
                              (entry.itemTypes & query.typeMask) != 0 && runesMatch;
        if (matches_) {
            Require(next < matches.size() && matches[next] == i, "matches in catalogue order");
            Require(entry.listRow == static_cast<int32_t>(next), "k-th match has listRow k");
            Require(FindEntryOfRow(catalogue, static_cast<int>(next)) == i, "row finds its entry");
            ++next;
        } else {
            Require(entry.listRow == -1, "an unmatched entry has listRow -1");
        }
    }
    Require(next == matches.size(), "no extra matches");
    Require(BuildResultRows(catalogue, matches).size() == matches.size(), "one row per match");
    Require(DetailsText(catalogue.Entry(0)).size() <= 1999, "details fit their buffer");
}

SearchQuery QueryFrom(const uint8_t* data, size_t size, unsigned salt)
{
    // Query values from the input's last bytes, so the fuzzer steers them too.
    uint8_t bytes[16] = {};
    for (size_t i = 0; i < sizeof bytes && i < size; ++i)
        bytes[i] = data[size - 1 - i] ^ static_cast<uint8_t>(salt * 37);
    SearchQuery query = MakeDefaultQuery();
    query.minLevel = bytes[0] % 100;
    query.maxLevel = bytes[1] % 101;
    query.typeMask = ((bytes[2] << 8) | bytes[3]) & IT_ALL;
    query.matchMode = bytes[4] & 1;
    for (int rune = 0; rune < RUNE_COUNT; ++rune)
        query.selectedRunes[rune] = (bytes[5 + rune / 8] >> (rune % 8)) & 1;
    if (salt == 2)
        std::memset(query.selectedRunes, 1, sizeof query.selectedRunes);
    return query;
}

std::string FilePath()
{
    static const std::string path = "/tmp/tolvane-fuzz-" + std::to_string(getpid()) + ".dat";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FilePath();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    static auto catalogue = std::make_unique<RuneWordCatalogue>();
    CountingSink messages;
    Require(LoadCatalogueFrom(path.c_str(), *catalogue, messages), "an existing file opens");
    CheckCatalogue(*catalogue);

    for (unsigned salt = 0; salt < 3; ++salt) {
        const SearchQuery query = QueryFrom(data, size, salt);
        if (CheckLevelRange(query.minLevel, query.maxLevel) == nullptr)
            CheckSearch(*catalogue, query);
        else
            Require(query.minLevel < 1 || query.maxLevel > 99 || query.minLevel >= query.maxLevel, "refusal reason");
    }
    return 0;
}
