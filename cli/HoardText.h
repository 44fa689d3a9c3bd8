#pragma once
// The texts of what save files hold, shared by hoard and plan --saves.

#include <string>
#include <vector>

#include "saves/SaveHoard.h"

// The empty bases of every file.
size_t BaseCount(const std::vector<SaveFileHoard>& files);

// A base as TSV names it: its code and sockets, then "superior" and
// "ethereal" where they apply ("crs 4 superior").
std::string BaseItemText(const OwnedBase& base);

// "3 characters and the shared stash: 41 runes, 6 empty bases", with the
// files that could not be read.
std::string ReadSummary(const std::vector<SaveFileHoard>& files);
