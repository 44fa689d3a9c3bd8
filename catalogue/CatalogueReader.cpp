#include "catalogue/CatalogueReader.h"

#include <algorithm>

#include "catalogue/DecimalText.h"

#include <cstdio>
#include <cstring>

#include "catalogue/CatalogueLineReader.h"

namespace {

constexpr size_t FIELD_SIZE = 1000;
// "ERROR: Unknown rune [" + token + "]" stays within 99 characters.
constexpr size_t MAX_SHOWN_TOKEN = 77;
constexpr size_t MAX_NAME_LENGTH = NAME_SIZE - 1;
constexpr size_t MAX_DESCRIPTION_LENGTH = 999;
constexpr size_t MAX_RUNE_TEXT_LENGTH = RUNE_TEXT_SIZE - 1;

// Cuts the text from `*cursor` up to the next ';' into `field` (at most
// FIELD_SIZE - 1 characters kept) and moves the cursor past the ';'. False,
// with the cursor untouched, when no ';' follows.
bool CutField(const char** cursor, char* field)
{
    const char* start = *cursor;
    const char* separator = std::strchr(start, ';');
    if (!separator)
        return false;
    size_t length = static_cast<size_t>(separator - start);
    if (length > FIELD_SIZE - 1)
        length = FIELD_SIZE - 1;
    std::memcpy(field, start, length);
    field[length] = '\0';
    *cursor = separator + 1;
    return true;
}

void CopyBounded(char* target, size_t targetSize, const char* source)
{
    size_t length = std::strlen(source);
    if (length > targetSize - 1)
        length = targetSize - 1;
    std::memcpy(target, source, length);
    target[length] = '\0';
}

// Every ';' becomes CR LF; the text is cut at MAX_DESCRIPTION_LENGTH
// characters, never between the two characters of a line break.
void CopyDescription(char* target, const char* source)
{
    size_t length = 0;
    for (const char* c = source; *c; ++c) {
        if (*c == ';') {
            if (length + 2 > MAX_DESCRIPTION_LENGTH)
                break;
            target[length++] = '\r';
            target[length++] = '\n';
        } else {
            if (length + 1 > MAX_DESCRIPTION_LENGTH)
                break;
            target[length++] = *c;
        }
    }
    target[length] = '\0';
}

bool IsNumberSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

void LoadLines(CatalogueLineReader& reader, RuneWordCatalogue& catalogue, MessageSink& messages)
{
    char line[CatalogueLineReader::MAX_LINE_LENGTH + 2];
    while (reader.ReadLine(line, sizeof line)) {
        // A NUL byte ends the line's text, as for any C string.
        const size_t textLength = std::strlen(line);
        if (line[0] == '#')
            continue;
        // Short line: at most 3 characters counting its line break (a last
        // line without one counts as if it had it).
        if (textLength + 1 <= 3)
            continue;
        if (catalogue.IsFull()) {
            messages.ShowMessage(MSG_CATALOGUE_TRUNCATED);
            return;
        }
        ParseCatalogueLine(catalogue, line, messages);
    }
    if (reader.HadReadError())
        messages.ShowMessage(MSG_CATALOGUE_READ_ERROR);
}

}  // namespace

int32_t ParseCatalogueNumber(const char* text)
{
    const char* c = text;
    while (IsNumberSpace(*c))
        ++c;
    // No digits give 0; the rest of the field is ignored; beyond 32 bits the
    // nearest limit.
    const DecimalScan scan = ScanDecimal(c);
    const int64_t limit = scan.negative ? 2147483648LL : 2147483647LL;
    const int64_t magnitude = std::min<int64_t>(static_cast<int64_t>(scan.magnitude), limit);
    return static_cast<int32_t>(scan.negative ? -magnitude : magnitude);
}

void MarkRune(const char* token, RuneWordEntry& entry, MessageSink& messages)
{
    const int rune = FindRuneByToken(token);
    if (rune >= 0) {
        entry.runes[rune] = 1;
        return;
    }
    char shown[MAX_SHOWN_TOKEN + 1];
    if (std::strlen(token) > MAX_SHOWN_TOKEN) {
        std::memcpy(shown, token, MAX_SHOWN_TOKEN - 3);
        std::memcpy(shown + MAX_SHOWN_TOKEN - 3, "...", 4);
    } else {
        std::strcpy(shown, token);
    }
    char message[128];
    std::snprintf(message, sizeof message, "ERROR: Unknown rune [%s]", shown);
    messages.ShowMessage(message);
}

void ParseCatalogueLine(RuneWordCatalogue& catalogue, const char* line, MessageSink& messages)
{
    RuneWordEntry entry;
    entry.Clear();
    char field[FIELD_SIZE];
    const char* cursor = line;

    if (!CutField(&cursor, field))
        return;
    entry.level = ParseCatalogueNumber(field);

    if (!CutField(&cursor, field))
        return;
    const int32_t runeCount = ParseCatalogueNumber(field);

    size_t runeTextLength = 0;
    for (int32_t i = 0; i < runeCount; ++i) {
        if (!CutField(&cursor, field))
            return;
        const size_t tokenLength = std::strlen(field);
        if (runeTextLength + tokenLength + 1 <= MAX_RUNE_TEXT_LENGTH) {
            std::memcpy(entry.runeText + runeTextLength, field, tokenLength);
            runeTextLength += tokenLength;
            entry.runeText[runeTextLength++] = ' ';
            entry.runeText[runeTextLength] = '\0';
            MarkRune(field, entry, messages);
        } else if (FindRuneByToken(field) < 0) {
            // No room left in the rune text: a known rune is left out with
            // its flag, an unknown token is still reported.
            MarkRune(field, entry, messages);
        }
    }

    if (!CutField(&cursor, field))
        return;
    entry.itemTypes = ParseCatalogueNumber(field);
    CopyBounded(entry.itemTypeText, sizeof entry.itemTypeText, FormatItemTypes(entry.itemTypes));

    if (!CutField(&cursor, field))
        return;
    CopyBounded(entry.name, MAX_NAME_LENGTH + 1, field);

    CopyDescription(entry.description, cursor);

    catalogue.Add(entry);
}

bool LoadCatalogueFrom(const char* path, RuneWordCatalogue& catalogue, MessageSink& messages)
{
    CatalogueLineReader reader;
    if (!reader.Open(path)) {
        messages.ShowMessage(MSG_CATALOGUE_NOT_FOUND);
        return false;
    }
    catalogue.Clear();
    LoadLines(reader, catalogue, messages);
    catalogue.SortByLevel();
    return true;
}

void LoadCatalogue(RuneWordCatalogue& catalogue, MessageSink& messages)
{
    LoadCatalogueFrom(CATALOGUE_FILE_NAME, catalogue, messages);
}
