#pragma once
// The rune words known during a run: a fixed table of MAX_ENTRIES entries and
// a count, held in place by its owner (the main dialog). Nothing is allocated.

#include <cstdint>

#include "catalogue/RuneTables.h"

constexpr int MAX_ENTRIES = 100;

// The character levels of the game: the one range the dialog's search, the
// companion's search and plan, and the importer's level-based stats keep to.
constexpr int32_t LOWEST_LEVEL = 1;
constexpr int32_t HIGHEST_LEVEL = 99;

constexpr bool IsCharacterLevel(int32_t level)
{
    return level >= LOWEST_LEVEL && level <= HIGHEST_LEVEL;
}

// The dialog's widths of the texts, in the file's characters with the
// terminating NUL; the catalogue format's limits follow from them.
constexpr int NAME_SIZE = 100;
constexpr int DESCRIPTION_SIZE = 2000;
constexpr int RUNE_TEXT_SIZE = 100;
constexpr int ITEM_TYPE_TEXT_SIZE = 2000;

// The fields hold a text in the file's Windows-1252 bytes for the dialog, in
// UTF-8 for every other reader (CatalogueText), where one character takes up
// to three bytes (the euro sign, curly quotes): room for the longest text the
// reader keeps in either form.
constexpr int UTF8_BYTES_PER_FILE_CHARACTER = 3;
constexpr int NAME_ROOM = (NAME_SIZE - 1) * UTF8_BYTES_PER_FILE_CHARACTER + 1;
constexpr int DESCRIPTION_ROOM = 999 * UTF8_BYTES_PER_FILE_CHARACTER + 1;  // CATALOGUE_MAX_DESCRIPTION
constexpr int RUNE_TEXT_ROOM = (RUNE_TEXT_SIZE - 1) * UTF8_BYTES_PER_FILE_CHARACTER + 1;

struct RuneWordEntry {
    int32_t level;
    unsigned char runes[RUNE_COUNT];  // 1 where the word contains the rune
    int32_t itemTypes;
    char name[NAME_ROOM];
    char description[DESCRIPTION_ROOM];  // lines separated by CR LF
    char runeText[RUNE_TEXT_ROOM];       // "NEF TIR ": tokens as read, each with a blank
    char itemTypeText[ITEM_TYPE_TEXT_SIZE];  // the program's own ASCII names
    int32_t listRow;  // row of the result list showing it, or -1

    // Every number, flag and text zero: the empty entry.
    void Clear();
};

class RuneWordCatalogue {
public:
    RuneWordCatalogue();

    void Clear();
    // Appends a complete entry. Returns false, leaving the catalogue as it
    // was, when all MAX_ENTRIES are in use.
    bool Add(const RuneWordEntry& entry);
    // Stable bubble sort by ascending level, moving whole entries.
    void SortByLevel();

    int Count() const { return m_count; }
    bool IsFull() const { return m_count >= MAX_ENTRIES; }
    const RuneWordEntry& Entry(int index) const { return m_entries[index]; }
    RuneWordEntry& Entry(int index) { return m_entries[index]; }

private:
    RuneWordEntry m_entries[MAX_ENTRIES];
    int32_t m_count;
};
