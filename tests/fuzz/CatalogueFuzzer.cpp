// libFuzzer target: arbitrary bytes as the content of "d2items.dat", read
// as the dialog reads it (the file's bytes) and as every other layer does
// (UTF-8), then searches with query values taken from the same bytes. Aborts
// when an invariant of the loaded catalogue, of its UTF-8 form or of a search
// does not hold.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>

#include "catalogue/CatalogueReader.h"
#include "catalogue/TextEncoding.h"
#include "search/ResultTexts.h"
#include "search/SearchQuery.h"
#include "FuzzRequire.h"

namespace {

// Whether `text` is well-formed UTF-8: no stray continuation byte, no
// sequence cut short, overlong, a surrogate or past U+10FFFF.
bool IsUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;  // 0x80..0xC1 and 0xF5 up start no character
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        if (length == 0 || i + length > text.size())
            return false;
        unsigned code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

size_t CharacterCount(const std::string& utf8)
{
    size_t count = 0;
    for (unsigned char c : utf8)
        count += (c & 0xC0) != 0x80;
    return count;
}

// The file's text as the converter gives it back from UTF-8: its control
// characters (the line breaks of a description, a TAB) dropped and the five
// bytes Windows-1252 leaves undefined, shown as U+FFFD, back as '?'.
std::string AsConvertedBack(const std::string& fileText)
{
    std::string text;
    for (unsigned char c : fileText) {
        if (c < 0x20 || c == 0x7F)
            continue;
        const bool undefined = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
        text += undefined ? '?' : static_cast<char>(c);
    }
    return text;
}

// A text of the UTF-8 form is well-formed and the same text as the file's.
void RequireSameText(const std::string& utf8, const std::string& fileText, const char* what)
{
    Require(IsUtf8(utf8), what);
    Require(Windows1252FromUtf8(utf8) == AsConvertedBack(fileText), what);
}

class CountingSink : public MessageSink {
public:
    explicit CountingSink(CatalogueText form) : form(form) {}
    void ShowMessage(const char* text) override
    {
        // The dialog's limit counts characters, in either form.
        const size_t length = form == CatalogueText::Utf8 ? CharacterCount(text) : std::strlen(text);
        Require(length <= 99, "a message longer than 99 characters");
        messages.push_back(text);
    }
    CatalogueText form;
    std::vector<std::string> messages;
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

// The UTF-8 form holds the same words as the file's bytes, each text well-
// formed UTF-8 that converts back to the file's.
void CheckUtf8Form(const RuneWordCatalogue& utf8, const RuneWordCatalogue& bytes)
{
    Require(utf8.Count() == bytes.Count(), "as many words in UTF-8 as in the file's bytes");
    for (int i = 0; i < bytes.Count(); ++i) {
        const RuneWordEntry& u = utf8.Entry(i);
        const RuneWordEntry& b = bytes.Entry(i);
        Require(u.level == b.level && u.itemTypes == b.itemTypes && std::memcmp(u.runes, b.runes, RUNE_COUNT) == 0 &&
                    std::strcmp(u.itemTypeText, b.itemTypeText) == 0,
                "the same numbers, flags and categories in both forms");
        RequireSameText(u.name, b.name, "the name in UTF-8 is the file's");
        RequireSameText(u.description, b.description, "the description in UTF-8 is the file's");
        RequireSameText(u.runeText, b.runeText, "the rune text in UTF-8 is the file's");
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
    CountingSink messages(CatalogueText::FileBytes);
    Require(LoadCatalogueFrom(path.c_str(), *catalogue, messages, CatalogueText::FileBytes), "an existing file opens");
    CheckCatalogue(*catalogue);

    static auto utf8 = std::make_unique<RuneWordCatalogue>();
    CountingSink utf8Messages(CatalogueText::Utf8);
    Require(LoadCatalogueFrom(path.c_str(), *utf8, utf8Messages), "an existing file opens in UTF-8");
    CheckUtf8Form(*utf8, *catalogue);
    Require(utf8Messages.messages.size() == messages.messages.size(), "the same messages in both forms");
    for (size_t i = 0; i < messages.messages.size(); ++i)
        RequireSameText(utf8Messages.messages[i], messages.messages[i], "a message in UTF-8 is the file's");

    for (unsigned salt = 0; salt < 3; ++salt) {
        const SearchQuery query = QueryFrom(data, size, salt);
        if (CheckLevelRange(query.minLevel, query.maxLevel) == nullptr)
            CheckSearch(*catalogue, query);
        else
            Require(query.minLevel < 1 || query.maxLevel > 99 || query.minLevel >= query.maxLevel, "refusal reason");
    }
    return 0;
}
