#include "catalogue/RuneTables.h"

#include <cstring>

const RuneInfo RUNE_TABLE[RUNE_COUNT] = {
    {"EL", "El"},        {"ELD", "Eld"},      {"TIR", "Tir"},
    {"NEF", "Nef"},      {"ETH", "Eth"},      {"ITH", "Ith"},
    {"TAL", "Tal"},      {"RAL", "Ral"},      {"ORT", "Ort"},
    {"THUL", "Thul"},    {"AMN", "Amn"},     {"SOL", "Sol"},
    {"SHAEL", "Shael"}, {"DOL", "Dol"},     {"HEL", "Hel"},
    {"IO", "Io"},       {"LUM", "Lum"},     {"KO", "Ko"},
    {"FAL", "Fal"},     {"LEM", "Lem"},     {"PUL", "Pul"},
    {"UM", "Um"},       {"MAL", "Mal"},     {"IST", "Ist"},
    {"GUL", "Gul"},     {"VEX", "Vex"},     {"OHM", "Ohm"},
    {"LO", "Lo"},       {"SUR", "Sur"},     {"BER", "Ber"},
    {"JAH", "Jah"},     {"CHAM", "Cham"},   {"ZOD", "Zod"},
};

const ItemTypeInfo ITEM_TYPE_TABLE[ITEM_TYPE_COUNT] = {
    {IT_HELMS, "Helms", "helms"},
    {IT_BODY_ARMORS, "Body Armors", "body-armor"},
    {IT_SHIELDS, "Shields", "shields"},
    {IT_PALADIN_SHIELDS, "Paladin shields", "paladin-shields"},
    {IT_AXES, "Axes", "axes"},
    {IT_CLAWS, "Claws", "claws"},
    {IT_CLUBS, "Clubs", "clubs"},
    {IT_HAMMERS, "Hammers", "hammers"},
    {IT_MACES, "Maces", "maces"},
    {IT_MISSILE_WEAPONS, "Missile Weapons", "missile-weapons"},
    {IT_POLEARMS, "Polearms", "polearms"},
    {IT_SCEPTERS, "Scepters", "scepters"},
    {IT_STAVES, "Staves (not Orbs)", "staves"},
    {IT_SWORDS, "Swords", "swords"},
    {IT_WANDS, "Wands", "wands"},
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
