#pragma once
// The player's save files on disk: the game's own saves folder, the files a
// path names (a save, or the saves in a folder), and reading each one as the
// player's most precious data: read-only, shared with the game (which keeps
// its saves open and replaces them), size-checked first, never written,
// locked or renamed.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "saves/SaveFacts.h"
#include "saves/SaveHoard.h"

// The game's saves folder: "Saved Games\Diablo II Resurrected" where Windows
// keeps the user's saved games (UTF-8); empty elsewhere.
std::string DefaultSavesFolder();
// The same as the system names it, for the planner window's wide names.
std::filesystem::path DefaultSavesFolderPath();

// Reads the saves that `paths` (UTF-8) name: each file as it is, each
// folder's .d2s and .d2i files (not its subfolders) in name order, each
// file once however often it is named. A path that is not a file that can
// be read (a folder named like a save, a link that loops, a FIFO, a device)
// is a file with one problem that says what it is; so is such a thing named
// like a save inside a folder.
std::vector<SaveFileHoard> ReadSavePaths(const std::vector<std::string>& paths, const SaveFacts& facts);
// The same for paths as the system names them (the planner window's wide
// names), kept as paths down to the open call.
std::vector<SaveFileHoard> ReadSavePaths(const std::vector<std::filesystem::path>& paths, const SaveFacts& facts);

// A file's size and last write as they were just before it was read: a file
// whose stamp is as before has not been written since (the game, writing a
// save, changes both or at least its time).
struct SaveFileStamp {
    bool exists = false;
    uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    bool operator==(const SaveFileStamp& other) const
    {
        return exists == other.exists && size == other.size && written == other.written;
    }
    bool operator!=(const SaveFileStamp& other) const { return !(*this == other); }
};
// The same read, with each file's stamp in `stamps`, one for each file given.
std::vector<SaveFileHoard> ReadSavePaths(const std::vector<std::filesystem::path>& paths, const SaveFacts& facts,
                                         std::vector<SaveFileStamp>* stamps);
