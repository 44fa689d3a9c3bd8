#pragma once
// The items of a save file, read bit by bit as the game stores them: the
// common header, the item code (ASCII in version 96, Huffman-coded since
// 97), the extended body with its property lists, the 3.x additions, and
// the items socketed into each. Every field is read, so that a list ends
// exactly where the next thing begins.

#include <cstdint>
#include <string>
#include <vector>

#include "saves/BitReader.h"
#include "saves/SaveFacts.h"

// Item flags (bits of the 32-bit flag field).
constexpr uint32_t ITEM_IDENTIFIED = 1u << 4;
constexpr uint32_t ITEM_SOCKETED = 1u << 11;
constexpr uint32_t ITEM_EAR = 1u << 16;
constexpr uint32_t ITEM_SIMPLE = 1u << 21;
constexpr uint32_t ITEM_ETHEREAL = 1u << 22;
constexpr uint32_t ITEM_PERSONALIZED = 1u << 24;
constexpr uint32_t ITEM_RUNEWORD = 1u << 26;
constexpr uint32_t ITEM_3X_EXTRA = 1u << 28;

// Where an item lies (location) and, when stored, in which panel.
constexpr int LOCATION_STORED = 0;
constexpr int LOCATION_EQUIPPED = 1;
constexpr int LOCATION_SOCKET = 6;
constexpr int PANEL_INVENTORY = 1;
constexpr int PANEL_CUBE = 4;
constexpr int PANEL_STASH = 5;

constexpr int QUALITY_NORMAL = 2;
constexpr int QUALITY_SUPERIOR = 3;
constexpr int QUALITY_SET = 5;

// One entry of a property list: a stat, its parameter and its real value
// (the stored one less the stat's save add).
struct ItemStat {
    int id = 0;
    int param = 0;
    int64_t value = 0;
};

struct SaveItem {
    uint32_t flags = 0;
    int location = 0;
    int panel = 0;
    std::string code;                // empty for an ear
    const ItemFact* fact = nullptr;  // null for an ear
    int quality = 0;                 // 0 for simple items and ears
    int sockets = 0;                 // total sockets, filled or not
    int filled = 0;                  // items in them
    int stack = -1;                  // 3.x stack value; -1 when the item has none
    int itemLevel = 0;               // 0 for simple items and ears
    int runeWordId = -1;             // the rune word's id (flag 26), else -1
    std::vector<ItemStat> runeWordStats;  // the rune word's own property list (flag 26)
    std::vector<SaveItem> children;  // the items in its sockets

    bool Has(uint32_t flag) const { return (flags & flag) != 0; }
};

// How the items of one list are laid out.
struct ItemLayout {
    int version = 0;
    bool stackField = false;  // 3.x: every item ends with a stack flag
    const FactsSet* facts = nullptr;
};

// Reads one item and its socketed children from a byte boundary, ending at
// the next byte boundary after them.
SaveItem ReadItem(BitReader& bits, const ItemLayout& layout);

// Reads "JM", a 16-bit count and that many top-level items (each with its
// children). A fault names the item by its number, from 1.
std::vector<SaveItem> ReadItemList(BitReader& bits, const ItemLayout& layout);

// The character of a Huffman-coded item code at the reader's position.
char ReadCodeCharacter(BitReader& bits);
