#pragma once
// The Horadric Cube's rune upgrades: rune i (and a gem from Thul up) becomes
// rune i + 1. A rune can only be made from the rune directly below it.

#include "catalogue/RuneTables.h"

struct CubeRecipe {
    int count;        // runes of the lower kind the recipe takes
    const char* gem;  // the gem it also takes, or null
};

constexpr int CUBE_RECIPE_COUNT = RUNE_COUNT - 1;

// CUBE_RECIPES[i] turns rune i into rune i + 1. The game's values, as
// data/runewords/cube.tsv lists them (a test compares the two).
extern const CubeRecipe CUBE_RECIPES[CUBE_RECIPE_COUNT];
