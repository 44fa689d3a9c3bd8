#pragma once
// Which base items can carry a rune word. A word of N runes needs a base
// with exactly N sockets: the base must be of a type the word allows (its
// itype columns, none of its etype columns), must drop in the game (no quest
// item, nothing unspawnable), and must allow N sockets: at most
// min(gemsockets, its type's cap), the cap growing with item level.

#include <vector>

#include "importer/GameData.h"

// The most sockets `base` can have at any item level.
int MostSockets(const BaseItemData& base, const GameData& data);

// The lowest item level at which `base` can have `sockets` sockets: 1 under
// the type's first cap, else one above the threshold of the first cap that
// allows them; 0 when no item level does.
int ItemLevelForSockets(const BaseItemData& base, int sockets, const GameData& data);

// Every base that can carry `word`, in table order.
std::vector<const BaseItemData*> BasesOfWord(const RuneWordRow& word, const GameData& data);
