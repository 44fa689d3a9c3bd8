#pragma once
// The catalogue file's format, reading and writing side by side: one rune
// word per line,
//
//   level;rune count;rune 1;...;rune n;item types;name;property 1;...;property n
//
// with the limits of what the reader keeps. The reader (CatalogueReader)
// feeds its lines to ParseCatalogueLine; the importer writes lines with
// FormatCatalogueLine and checks them against the same limits.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/MessageSink.h"
#include "catalogue/RuneWordCatalogue.h"

// Characters of a line the reader keeps; the rest of a longer line is lost.
constexpr size_t CATALOGUE_MAX_LINE = 997;
// Characters of a name, of the runes' text and of the properties (after each
// ';' between properties has become CR LF) that an entry holds.
constexpr size_t CATALOGUE_MAX_NAME = NAME_SIZE - 1;
constexpr size_t CATALOGUE_MAX_RUNE_TEXT = RUNE_TEXT_SIZE - 1;
constexpr size_t CATALOGUE_MAX_DESCRIPTION = 999;
// Rune words a catalogue holds.
constexpr int CATALOGUE_MAX_WORDS = MAX_ENTRIES;
static_assert(DESCRIPTION_ROOM == CATALOGUE_MAX_DESCRIPTION * UTF8_BYTES_PER_FILE_CHARACTER + 1,
              "an entry's description holds the longest one the reader keeps, in UTF-8");

// The form of an entry's texts and of the reader's messages. The file is
// Windows-1252; the reader converts it once, so that every layer holds UTF-8.
// Only the dialog asks for the file's bytes: its ANSI calls show them as they
// are.
enum class CatalogueText { Utf8, FileBytes };

// Adds at most one entry for one rune-word line given without its line break
// (the file's bytes); the limits count the file's characters in either form.
void ParseCatalogueLine(RuneWordCatalogue& catalogue, const char* line, MessageSink& messages,
                        CatalogueText form = CatalogueText::Utf8);

// Sets the flag of the rune `token` (the file's bytes) names, or tells the
// player it names none, in `form`.
void MarkRune(const char* token, RuneWordEntry& entry, MessageSink& messages,
              CatalogueText form = CatalogueText::Utf8);

// Decimal number of a field: leading white space, an optional sign, digits up
// to the first other character; 0 without digits; clamped to 32 bits.
int32_t ParseCatalogueNumber(const char* text);

// One line's fields, as the importer writes them.
struct CatalogueLine {
    int level = 0;
    std::vector<std::string> runeTokens;
    int32_t itemTypes = 0;
    std::string name;
    std::vector<std::string> properties;  // "" for the empty line before notes
};

// The line, without its line break. The fields must hold no ';'.
std::string FormatCatalogueLine(const CatalogueLine& line);

// How many characters the properties take in an entry, each ';' between
// them shown as CR LF.
size_t ShownDescriptionLength(const std::vector<std::string>& properties);
