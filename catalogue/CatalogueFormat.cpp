#include "catalogue/CatalogueFormat.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "catalogue/DecimalText.h"
#include "catalogue/TextEncoding.h"

namespace {

constexpr size_t FIELD_SIZE = 1000;
// "ERROR: Unknown rune [" + token + "]" stays within 99 characters.
constexpr size_t MAX_SHOWN_TOKEN = 77;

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

// Every ';' becomes CR LF; the text is cut at CATALOGUE_MAX_DESCRIPTION
// characters, never between the two characters of a line break.
void CopyDescription(char* target, const char* source)
{
    size_t length = 0;
    for (const char* c = source; *c; ++c) {
        if (*c == ';') {
            if (length + 2 > CATALOGUE_MAX_DESCRIPTION)
                break;
            target[length++] = '\r';
            target[length++] = '\n';
        } else {
            if (length + 1 > CATALOGUE_MAX_DESCRIPTION)
                break;
            target[length++] = *c;
        }
    }
    target[length] = '\0';
}

// A text cut to the file's limits, into its field in `form`: the one place
// where catalogue text becomes UTF-8 (the file is Windows-1252). The fields
// have room for it (NAME_ROOM and the others).
void StoreText(char* field, size_t room, const char* fileText, CatalogueText form)
{
    if (form == CatalogueText::FileBytes)
        CopyBounded(field, room, fileText);
    else
        CopyBounded(field, room, Utf8FromWindows1252(fileText).c_str());
}

bool IsNumberSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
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

void MarkRune(const char* token, RuneWordEntry& entry, MessageSink& messages, CatalogueText form)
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
    char shownInForm[MAX_SHOWN_TOKEN * UTF8_BYTES_PER_FILE_CHARACTER + 1];
    StoreText(shownInForm, sizeof shownInForm, shown, form);
    char message[sizeof shownInForm + 32];
    std::snprintf(message, sizeof message, "ERROR: Unknown rune [%s]", shownInForm);
    messages.ShowMessage(message);
}

void ParseCatalogueLine(RuneWordCatalogue& catalogue, const char* line, MessageSink& messages, CatalogueText form)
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

    // The runes' text in the file's bytes, for its limit; then in `form`.
    char runeText[RUNE_TEXT_SIZE] = "";
    size_t runeTextLength = 0;
    for (int32_t i = 0; i < runeCount; ++i) {
        if (!CutField(&cursor, field))
            return;
        const size_t tokenLength = std::strlen(field);
        if (runeTextLength + tokenLength + 1 <= CATALOGUE_MAX_RUNE_TEXT) {
            std::memcpy(runeText + runeTextLength, field, tokenLength);
            runeTextLength += tokenLength;
            runeText[runeTextLength++] = ' ';
            runeText[runeTextLength] = '\0';
            MarkRune(field, entry, messages, form);
        } else if (FindRuneByToken(field) < 0) {
            // No room left in the rune text: a known rune is left out with
            // its flag, an unknown token is still reported.
            MarkRune(field, entry, messages, form);
        }
    }
    StoreText(entry.runeText, sizeof entry.runeText, runeText, form);

    if (!CutField(&cursor, field))
        return;
    entry.itemTypes = ParseCatalogueNumber(field);
    CopyBounded(entry.itemTypeText, sizeof entry.itemTypeText, FormatItemTypes(entry.itemTypes));

    if (!CutField(&cursor, field))
        return;
    field[std::min(std::strlen(field), CATALOGUE_MAX_NAME)] = '\0';
    StoreText(entry.name, sizeof entry.name, field, form);

    char description[CATALOGUE_MAX_DESCRIPTION + 1];
    CopyDescription(description, cursor);
    StoreText(entry.description, sizeof entry.description, description, form);

    catalogue.Add(entry);
}

std::string FormatCatalogueLine(const CatalogueLine& line)
{
    std::string text = std::to_string(line.level) + ";" + std::to_string(line.runeTokens.size()) + ";";
    for (const std::string& token : line.runeTokens)
        text += token + ";";
    text += std::to_string(line.itemTypes) + ";" + line.name;
    for (const std::string& property : line.properties)
        text += ";" + property;
    return text;
}

size_t ShownDescriptionLength(const std::vector<std::string>& properties)
{
    size_t length = 0;
    for (size_t i = 0; i < properties.size(); ++i)
        length += properties[i].size() + (i ? 2 : 0);  // each ';' between them is shown as CR LF
    return length;
}
