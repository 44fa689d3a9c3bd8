#include "catalogue/RuneTables.h"

#include <cstring>

#include "res/resource.h"

// Rune i has the check box IDC_RUNE_FIRST + i.
const RuneInfo RUNE_TABLE[RUNE_COUNT] = {
    {"EL", "El", IDC_RUNE_FIRST + 0},        {"ELD", "Eld", IDC_RUNE_FIRST + 1},      {"TIR", "Tir", IDC_RUNE_FIRST + 2},
    {"NEF", "Nef", IDC_RUNE_FIRST + 3},      {"ETH", "Eth", IDC_RUNE_FIRST + 4},      {"ITH", "Ith", IDC_RUNE_FIRST + 5},
    {"TAL", "Tal", IDC_RUNE_FIRST + 6},      {"RAL", "Ral", IDC_RUNE_FIRST + 7},      {"ORT", "Ort", IDC_RUNE_FIRST + 8},
    {"THUL", "Thul", IDC_RUNE_FIRST + 9},    {"AMN", "Amn", IDC_RUNE_FIRST + 10},     {"SOL", "Sol", IDC_RUNE_FIRST + 11},
    {"SHAEL", "Shael", IDC_RUNE_FIRST + 12}, {"DOL", "Dol", IDC_RUNE_FIRST + 13},     {"HEL", "Hel", IDC_RUNE_FIRST + 14},
    {"IO", "Io", IDC_RUNE_FIRST + 15},       {"LUM", "Lum", IDC_RUNE_FIRST + 16},     {"KO", "Ko", IDC_RUNE_FIRST + 17},
    {"FAL", "Fal", IDC_RUNE_FIRST + 18},     {"LEM", "Lem", IDC_RUNE_FIRST + 19},     {"PUL", "Pul", IDC_RUNE_FIRST + 20},
    {"UM", "Um", IDC_RUNE_FIRST + 21},       {"MAL", "Mal", IDC_RUNE_FIRST + 22},     {"IST", "Ist", IDC_RUNE_FIRST + 23},
    {"GUL", "Gul", IDC_RUNE_FIRST + 24},     {"VEX", "Vex", IDC_RUNE_FIRST + 25},     {"OHM", "Ohm", IDC_RUNE_FIRST + 26},
    {"LO", "Lo", IDC_RUNE_FIRST + 27},       {"SUR", "Sur", IDC_RUNE_FIRST + 28},     {"BER", "Ber", IDC_RUNE_FIRST + 29},
    {"JAH", "Jah", IDC_RUNE_FIRST + 30},     {"CHAM", "Cham", IDC_RUNE_FIRST + 31},   {"ZOD", "Zod", IDC_RUNE_FIRST + 32},
};

const ItemTypeInfo ITEM_TYPE_TABLE[ITEM_TYPE_COUNT] = {
    {IT_HELMS, "Helms", "Helms", IDC_HELMS, "helms"},
    {IT_BODY_ARMORS, "Body Armors", "Body armor", IDC_BODY_ARMOR, "body-armor"},
    {IT_SHIELDS, "Shields", "Shields", IDC_SHIELDS, "shields"},
    {IT_PALADIN_SHIELDS, "Paladin shields", "Paladin shields", IDC_PALADIN_SHIELDS, "paladin-shields"},
    {IT_AXES, "Axes", "Axes", IDC_AXES, "axes"},
    {IT_CLAWS, "Claws", "Claws", IDC_CLAWS, "claws"},
    {IT_CLUBS, "Clubs", "Clubs", IDC_CLUBS, "clubs"},
    {IT_HAMMERS, "Hammers", "Hammers", IDC_HAMMERS, "hammers"},
    {IT_MACES, "Maces", "Maces", IDC_MACES, "maces"},
    {IT_MISSILE_WEAPONS, "Missile Weapons", "Missile weapons", IDC_MISSILE_WEAPONS, "missile-weapons"},
    {IT_POLEARMS, "Polearms", "Polearms", IDC_POLEARMS, "polearms"},
    {IT_SCEPTERS, "Scepters", "Scepters", IDC_SCEPTERS, "scepters"},
    {IT_STAVES, "Staves (not Orbs)", "Staves (not orbs)", IDC_STAVES, "staves"},
    {IT_SWORDS, "Swords", "Swords", IDC_SWORDS, "swords"},
    {IT_WANDS, "Wands", "Wands", IDC_WANDS, "wands"},
};

int FindRuneByToken(const char* token)
{
    for (int i = 0; i < RUNE_COUNT; ++i) {
        if (std::strcmp(token, RUNE_TABLE[i].fileToken) == 0)
            return i;
    }
    return -1;
}

const char* FormatItemTypes(int32_t mask)
{
    // 2000 bytes as the texts' fields; the longest text is 151 characters.
    static char text[2000];
    size_t length = 0;
    text[0] = '\0';
    for (const ItemTypeInfo& type : ITEM_TYPE_TABLE) {
        if ((mask & type.bit) == 0)
            continue;
        const char* separator = length == 0 ? "" : ", ";
        const size_t added = std::strlen(separator) + std::strlen(type.textName);
        if (length + added >= sizeof text)
            break;  // cannot happen with the 15 names; keeps the copy bounded
        std::strcpy(text + length, separator);
        std::strcat(text + length, type.textName);
        length += added;
    }
    if (length == 0)
        std::strcpy(text, "-");
    return text;
}
