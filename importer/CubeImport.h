#pragma once
// The cube file from the game's tables: the gems of misc.txt (its items of a
// type under "gem"), the enabled rune and gem upgrades of cubemain.txt, and
// the words that can be made only on the ladder or only outside it.

#include <string>
#include <vector>

#include "catalogue/CubeFormat.h"
#include "importer/GameData.h"
#include "importer/GameTable.h"
#include "importer/ImportReport.h"
#include "importer/StringTable.h"

// The cube file's bytes into `text`; false, told, when a table lacks a
// column the recipes are read from or the recipes break the file's rules.
// Recipes that are not plain upgrades (other inputs, conditions, a ladder
// season) are passed over; an upgrade the planner cannot follow is a warning.
bool WriteCubeFile(const GameTable& cubemain, const GameTable& misc, const GameData& data,
                   const StringTable& strings, const std::vector<CubeWordRealm>& realms,
                   const std::string& sourceName, std::string* text, ImportReport& report);
