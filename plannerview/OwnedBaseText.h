#pragma once
// A base of the player's as TSV names it, in the plan's bases and in hoard.

#include <string>

#include "saves/SaveHoard.h"

// Its code and sockets, then "superior" and "ethereal" where they apply
// ("crs 4 superior").
std::string BaseItemText(const OwnedBase& base);
