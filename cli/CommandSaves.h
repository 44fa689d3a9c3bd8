#pragma once
// The companion's side of save files: the facts file, and the saves a
// command reads with what it tells on standard error.

#include <string>
#include <vector>

#include "saves/SaveFacts.h"
#include "saves/SaveHoard.h"

// Loads the facts file `path` (UTF-8; d2saves.tsv here, else beside the
// program, when empty), telling each problem once on standard error; false
// when it cannot be opened or is damaged.
bool LoadCommandFacts(const std::string& path, SaveFacts* facts);

// What hoard and plan --saves read: the facts (`factsFile`, or the shipped
// one), then the saves `paths` name (the game's saves folder on Windows when
// none is given). Each file that cannot be read is told on standard error,
// once, with its problem. False, with the exit status in `status`, when
// nothing can be read at all (no facts, no path); `*someUnread` says whether
// any file was left unread.
bool ReadCommandSaves(const std::vector<std::string>& paths, const std::string& factsFile,
                      std::vector<SaveFileHoard>* files, bool* someUnread, int* status);
