#pragma once
// The two fixed vocabularies of the game: the 33 runes and the 15 item
// categories a rune word can be made in. Constant tables; nothing reads them
// from a file.

#include <cstdint>

constexpr int RUNE_COUNT = 33;
constexpr int ITEM_TYPE_COUNT = 15;
// A word has a rune per socket, and no item has more than six sockets.
constexpr int MAX_WORD_RUNES = 6;

constexpr int32_t IT_HELMS = 0x0001;
constexpr int32_t IT_BODY_ARMORS = 0x0002;
constexpr int32_t IT_SHIELDS = 0x0004;
constexpr int32_t IT_PALADIN_SHIELDS = 0x0008;
constexpr int32_t IT_AXES = 0x0010;
constexpr int32_t IT_CLAWS = 0x0020;
constexpr int32_t IT_CLUBS = 0x0040;
constexpr int32_t IT_HAMMERS = 0x0080;
constexpr int32_t IT_MACES = 0x0100;
constexpr int32_t IT_MISSILE_WEAPONS = 0x0200;
constexpr int32_t IT_POLEARMS = 0x0400;
constexpr int32_t IT_SCEPTERS = 0x0800;
constexpr int32_t IT_STAVES = 0x1000;
constexpr int32_t IT_SWORDS = 0x2000;
constexpr int32_t IT_WANDS = 0x4000;
constexpr int32_t IT_ALL = 0x7FFF;

struct RuneInfo {
    const char* fileToken;  // as the catalogue file writes it: "EL" .. "ZOD"
    const char* caption;    // as the check box shows it: "El" .. "Zod"
};

struct ItemTypeInfo {
    int32_t bit;
    const char* textName;  // used in texts built by FormatItemTypes
    const char* cliKey;    // the companion's name for the category
};

extern const RuneInfo RUNE_TABLE[RUNE_COUNT];
extern const ItemTypeInfo ITEM_TYPE_TABLE[ITEM_TYPE_COUNT];

// Index of the rune whose file token equals `token` exactly (same length,
// same characters, same case), or -1.
int FindRuneByToken(const char* token);

// Names of the categories set in `mask`, in bit order, separated by ", ";
// "-" when none of bits 0 to 14 is set. The text lives in one buffer owned by
// the function and is overwritten by the next call (GUI thread only).
const char* FormatItemTypes(int32_t mask);
