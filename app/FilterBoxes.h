#pragma once
// The main dialog's check boxes of the runes and the item categories, in the
// order of the core's rune and category tables.

#include "catalogue/RuneTables.h"

// The box of rune `rune` (El = 0 .. Zod = 32).
int RuneBoxId(int rune);

// The box of the category at `index` of ITEM_TYPE_TABLE.
int CategoryBoxId(int index);
