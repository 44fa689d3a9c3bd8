#pragma once
// The texts of what save files hold, shared by hoard and plan --saves.

#include <map>
#include <string>
#include <vector>

#include "planner/RuneHoard.h"
#include "plannerview/OwnedBaseText.h"  // BaseItemText
#include "saves/SaveHoard.h"

// The empty bases of every file.
size_t BaseCount(const std::vector<SaveFileHoard>& files);

