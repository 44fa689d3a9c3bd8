#include "catalogue/RuneTables.h"

#include <cstring>

const RuneInfo RUNE_TABLE[RUNE_COUNT] = {
    {"EL", "El", 1000},       {"ELD", "Eld", 1001},     {"TIR", "Tir", 1002},
    {"NEF", "Nef", 1003},     {"ETH", "Eth", 1004},     {"ITH", "Ith", 1005},
    {"TAL", "Tal", 1006},     {"RAL", "Ral", 1007},     {"ORT", "Ort", 1008},
    {"THUL", "Thul", 1009},   {"AMN", "Amn", 1010},     {"SOL", "Sol", 1011},
    {"SHAEL", "Shael", 1012}, {"DOL", "Dol", 1013},     {"HEL", "Hel", 1014},
    {"IO", "Io", 1015},       {"LUM", "Lum", 1016},     {"KO", "Ko", 1017},
    {"FAL", "Fal", 1018},     {"LEM", "Lem", 1019},     {"PUL", "Pul", 1020},
    {"UM", "Um", 1021},       {"MAL", "Mal", 1022},     {"IST", "Ist", 1023},
    {"GUL", "Gul", 1024},     {"VEX", "Vex", 1025},     {"OHM", "Ohm", 1026},
    {"LO", "Lo", 1027},       {"SUR", "Sur", 1028},     {"BER", "Ber", 1029},
    {"JAH", "Jah", 1030},     {"CHAM", "Cham", 1031},   {"ZOD", "Zod", 1032},
};

const ItemTypeInfo ITEM_TYPE_TABLE[ITEM_TYPE_COUNT] = {
    {IT_HELMS, "Helms", "Helms", 1035, "helms"},
    {IT_BODY_ARMORS, "Body Armors", "Body armor", 1037, "body-armor"},
    {IT_SHIELDS, "Shields", "Shields", 1038, "shields"},
    {IT_PALADIN_SHIELDS, "Paladin shields", "Paladin shields", 1039, "paladin-shields"},
    {IT_AXES, "Axes", "Axes", 1040, "axes"},
    {IT_CLAWS, "Claws", "Claws", 1041, "claws"},
    {IT_CLUBS, "Clubs", "Clubs", 1042, "clubs"},
    {IT_HAMMERS, "Hammers", "Hammers", 1043, "hammers"},
    {IT_MACES, "Maces", "Maces", 1044, "maces"},
    {IT_MISSILE_WEAPONS, "Missile Weapons", "Missile weapons", 1045, "missile-weapons"},
    {IT_POLEARMS, "Polearms", "Polearms", 1046, "polearms"},
    {IT_SCEPTERS, "Scepters", "Scepters", 1047, "scepters"},
    {IT_STAVES, "Staves (not Orbs)", "Staves (not orbs)", 1048, "staves"},
    {IT_SWORDS, "Swords", "Swords", 1049, "swords"},
    {IT_WANDS, "Wands", "Wands", 1052, "wands"},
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
