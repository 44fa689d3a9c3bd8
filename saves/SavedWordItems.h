#pragma once
// The rune word items and the unsocketed bases of a save file, as the
// reader meets them: every place counts here, equipped items and the
// mercenary's too, since the question is what the player has.

#include <string>
#include <vector>

#include "saves/SaveItems.h"

// A rune word item as a save holds it.
struct SavedWordItem {
    std::string place;
    std::string code;
    std::string name;  // the base's shown name
    bool weapon = false;
    int sockets = 0;
    bool ethereal = false;
    int wordId = -1;                 // as stored; the runes say which word it is
    std::vector<std::string> runes;      // the rune codes in its sockets, in order
    std::vector<std::string> runeNames;  // the same as the game names them ("Tal")
    std::vector<ItemStat> stats;     // its rune word property list
};

// A normal or superior weapon or armour without sockets, stored (in the
// inventory, the stash, the cube or a shared tab).
struct UnsocketedBase {
    std::string place;
    std::string code;
    std::string name;
    bool superior = false;
    bool ethereal = false;
    int itemLevel = 0;
};

// Where the reader keeps them for one file.
struct SavedWordItems {
    std::vector<SavedWordItem> words;
    std::vector<UnsocketedBase> unsocketed;
};

// Notes `item` (a top-level item lying at `place`) when it is a rune word or
// an unsocketed base.
void NoteWordItem(const SaveItem& item, const std::string& place, SavedWordItems& items);

