#pragma once
// Reads the catalogue file "d2items.dat" into a RuneWordCatalogue. Problems
// are told to the player through a MessageSink; malformed lines are dropped
// silently.

#include <cstdint>
#include <cstdio>

#include "catalogue/CatalogueFormat.h"
#include "catalogue/MessageSink.h"
#include "catalogue/RuneWordCatalogue.h"

constexpr const char* CATALOGUE_FILE_NAME = "d2items.dat";

constexpr const char* MSG_CATALOGUE_NOT_FOUND = "d2items.dat not found!";
constexpr const char* MSG_CATALOGUE_TRUNCATED =
    "d2items.dat holds more than 100 rune words: only the first 100 were loaded.";  // CATALOGUE_MAX_WORDS
constexpr const char* MSG_CATALOGUE_READ_ERROR =
    "d2items.dat could not be read to its end: only the rune words before the fault were loaded.";

// Loads "d2items.dat" from the current directory and sorts it by level. The
// texts and messages are UTF-8 unless the caller asks for the file's bytes
// (CatalogueText::FileBytes: the dialog alone, whose ANSI calls take them).
void LoadCatalogue(RuneWordCatalogue& catalogue, MessageSink& messages, CatalogueText form = CatalogueText::Utf8);
// The same from another path (the companion's --file), with the same
// messages; false when the file could not be opened.
bool LoadCatalogueFrom(const char* path, RuneWordCatalogue& catalogue, MessageSink& messages,
                       CatalogueText form = CatalogueText::Utf8);
// The same from a file already opened (null: it could not be; the reader
// closes it), for names the narrow path functions cannot give (FileOpen.h).
bool LoadCatalogueFromFile(std::FILE* file, RuneWordCatalogue& catalogue, MessageSink& messages,
                           CatalogueText form = CatalogueText::Utf8);

