#pragma once
// Reads a character file (.d2s) or a shared stash file (.d2i) to its last
// byte and finds the player's own runes and empty socketed bases by place.
// Runes in sockets, equipped and belt items, and the mercenary's, the
// corpse's and the Iron Golem's items are not the player's to use: they are
// read (every list must end where the next thing begins) but not counted.

#include <cstdint>
#include <string>

#include "saves/SaveFacts.h"
#include "saves/SaveHoard.h"

// No real save comes near this; a larger file is refused unread.
constexpr uint64_t MAX_SAVE_FILE_BYTES = 8u * 1024 * 1024;

// Reads the bytes of one file, named `file` in the result. A file that is
// damaged, truncated, of a version the facts do not cover, or not a save
// gets one problem naming the place, the item and the byte offset, and
// counts nothing.
SaveFileHoard ReadSaveFile(const std::string& file, const std::string& bytes, const SaveFacts& facts);
