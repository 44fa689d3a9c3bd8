#include "app/FilterBoxes.h"

#include "res/resource.h"

namespace {

// In the order of ITEM_TYPE_TABLE: Helms (bit 0) to Wands (bit 14).
const int CATEGORY_BOX_IDS[ITEM_TYPE_COUNT] = {
    IDC_HELMS,          IDC_BODY_ARMOR, IDC_SHIELDS,  IDC_PALADIN_SHIELDS, IDC_AXES,
    IDC_CLAWS,          IDC_CLUBS,      IDC_HAMMERS,  IDC_MACES,           IDC_MISSILE_WEAPONS,
    IDC_POLEARMS,       IDC_SCEPTERS,   IDC_STAVES,   IDC_SWORDS,          IDC_WANDS,
};

}  // namespace

int RuneBoxId(int rune)
{
    return IDC_RUNE_FIRST + rune;
}

int CategoryBoxId(int index)
{
    return CATEGORY_BOX_IDS[index];
}
