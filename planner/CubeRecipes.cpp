#include "planner/CubeRecipes.h"

const CubeRecipe CUBE_RECIPES[CUBE_RECIPE_COUNT] = {
    {3, nullptr},  // El -> Eld
    {3, nullptr},  // Eld -> Tir
    {3, nullptr},  // Tir -> Nef
    {3, nullptr},  // Nef -> Eth
    {3, nullptr},  // Eth -> Ith
    {3, nullptr},  // Ith -> Tal
    {3, nullptr},  // Tal -> Ral
    {3, nullptr},  // Ral -> Ort
    {3, nullptr},  // Ort -> Thul
    {3, "Chipped Topaz"},      // Thul -> Amn
    {3, "Chipped Amethyst"},   // Amn -> Sol
    {3, "Chipped Sapphire"},   // Sol -> Shael
    {3, "Chipped Ruby"},       // Shael -> Dol
    {3, "Chipped Emerald"},    // Dol -> Hel
    {3, "Chipped Diamond"},    // Hel -> Io
    {3, "Flawed Topaz"},       // Io -> Lum
    {3, "Flawed Amethyst"},    // Lum -> Ko
    {3, "Flawed Sapphire"},    // Ko -> Fal
    {3, "Flawed Ruby"},        // Fal -> Lem
    {3, "Flawed Emerald"},     // Lem -> Pul
    {2, "Flawed Diamond"},     // Pul -> Um
    {2, "Topaz"},              // Um -> Mal
    {2, "Amethyst"},           // Mal -> Ist
    {2, "Sapphire"},           // Ist -> Gul
    {2, "Ruby"},               // Gul -> Vex
    {2, "Emerald"},            // Vex -> Ohm
    {2, "Diamond"},            // Ohm -> Lo
    {2, "Flawless Topaz"},     // Lo -> Sur
    {2, "Flawless Amethyst"},  // Sur -> Ber
    {2, "Flawless Sapphire"},  // Ber -> Jah
    {2, "Flawless Ruby"},      // Jah -> Cham
    {2, "Flawless Emerald"},   // Cham -> Zod
};
