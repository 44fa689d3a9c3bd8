#pragma once
// The base items of weapons.txt and armor.txt: each base's item type, its
// own socket limit, its requirements and tier, and whether it can drop.

#include "importer/GameData.h"
#include "importer/GameTable.h"
#include "importer/ImportReport.h"

// Adds the bases of `table` to data.bases. Needs data's item types loaded.
// False when a column it needs is missing; a bad cell is an error in
// `report` naming its file, line and column.
bool LoadBaseItems(const GameTable& table, GameData& data, ImportReport& report);
