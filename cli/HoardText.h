#pragma once
// The texts of what save files hold, shared by hoard and plan --saves.

#include <map>
#include <string>
#include <vector>

#include "planner/RuneHoard.h"
#include "saves/SaveHoard.h"

// The empty bases of every file.
size_t BaseCount(const std::vector<SaveFileHoard>& files);

// A base as TSV names it: its code and sockets, then "superior" and
// "ethereal" where they apply ("crs 4 superior").
std::string BaseItemText(const OwnedBase& base);

