#pragma once
// The save facts of a folder of the game's tables: each item code of
// weapons.txt, armor.txt and misc.txt with its class, stack flag, quest
// flag, kind and shown name, and each stat's save widths (itemstatcost.txt),
// for a reader of save files of the versions those tables belong to.

#include <filesystem>
#include <string>
#include <vector>

#include "importer/ImportReport.h"

struct FactsSource {
    std::vector<int> versions;     // the save versions these tables read (96, 97, 98)
    std::filesystem::path folder;  // the tables, with their string files
    // Further string files, after the folder's own: the names the game
    // shows today for tables that carry only internal ones (LoD's).
    std::vector<std::filesystem::path> stringFiles;
};

// The whole facts file for `sources`, in order; false, told, when a table or
// a column is missing or a cell is not what it must be.
bool WriteSaveFacts(const std::vector<FactsSource>& sources, std::string* text, ImportReport& report);
