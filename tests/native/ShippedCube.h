#pragma once
// The shipped cube file's rules (data/d2cube.tsv): the game's recipes as the
// importer wrote them, read once for every planner test.

#include "planner/CubeRules.h"

const CubeRules& ShippedCubeRules();
