#pragma once
// The one line that says what a read of save files gave, for the companion's
// hoard and the planner window: "3 characters and the shared stash: 41
// runes, 12 gems, 6 empty bases", then each file not read with its reason.

#include <string>
#include <vector>

#include "saves/SaveHoard.h"

// What `files` hold, read from the paths `named` (UTF-8, as the player gave
// them): when none could be read, "No save read", and why.
std::string ReadSummary(const std::vector<SaveFileHoard>& files, const std::vector<std::string>& named);

// Whether any of `files` was read to its end.
bool AnySaveRead(const std::vector<SaveFileHoard>& files);
