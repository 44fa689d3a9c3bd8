#pragma once
// The rolls file as the companion's commands load it.

#include <string>

#include "saves/RollFacts.h"

// Loads the rolls file `path` (UTF-8; d2rolls.tsv here, else beside the
// program, when empty), telling each problem once on standard error; false
// when it cannot be opened or is damaged.
bool LoadCommandRolls(const std::string& path, RollFacts* rolls);
