#pragma once
// The lines a rune word's stats show, worded as the game's tooltip words
// them: itemstatcost.txt says which text and where the value goes
// (descfunc, descval, descstr*), equal stats of a group (all resistances,
// all attributes) share one line, and the lines stand by descpriority,
// highest first.

#include <string>
#include <vector>

#include "importer/GameData.h"
#include "importer/StatSheet.h"
#include "importer/StatWording.h"
#include "importer/StringTable.h"

struct StatLine {
    int priority;
    int order;
    std::string text;  // UTF-8, as the string files give it
};

// The sheet's lines in the order the game shows them; stats that grow with
// the character's level show their range from `level` (the word's required
// level) to the highest.
std::vector<StatLine> DescribeStats(const StatSheet& sheet, int level, const GameData& data,
                                    const StringTable& strings, ImportReport& report);
