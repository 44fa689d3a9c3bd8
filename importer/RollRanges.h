#pragma once
// The rolls file of a folder of the game's tables ("d2rolls.tsv", format in
// saves/RollFacts.h): each rune word's runes, the classes of item that carry
// it and its properties, those the game rolls in a range with the stats
// that hold the rolled value; and each base item's sockets from Larzuk's
// quest with the cube's socket recipe for it.

#include <string>

#include "importer/GameData.h"
#include "importer/GameTable.h"
#include "importer/ImportReport.h"
#include "importer/StringTable.h"

// The file's bytes (CR LF lines). `cube` is the folder's cubemain.txt, or
// null when it has none: then no base has a recipe.
std::string RollsFileText(const GameData& data, const StringTable& strings, const GameTable* cube,
                          const std::string& sourceName, ImportReport& report);
