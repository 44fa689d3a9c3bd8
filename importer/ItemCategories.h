#pragma once
// Where a rune word can be made: the base items that can carry it (the
// socket rule), resolved through the itemtypes.txt tree onto the
// catalogue's 15 categories, plus the kinds of item that have no category
// (spears, daggers, orbs), and which runes' socket bonuses apply (weapon,
// helm or shield).

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/BasesFormat.h"
#include "importer/GameData.h"

// Bit i is the kind EXTRA_KIND_NAMES[i] names.
enum ExtraKind { EXTRA_SPEARS = 1, EXTRA_DAGGERS = 2, EXTRA_ORBS = 4 };

struct WordPlaces {
    int32_t mask = 0;   // catalogue categories
    int extras = 0;     // ExtraKind bits
    bool bonusKinds[BONUS_KIND_COUNT] = {false, false, false};
};

// The categories and extra kinds of one base item: those of its type and
// its second type.
struct BaseKind {
    int32_t mask = 0;
    int extras = 0;
};
BaseKind KindOfBase(const BaseItemData& base);
// Works out every base's kind and class once after loading, for KindOfBase
// and ClassOfBase to give.
void IndexBaseKinds(GameData& data);

// The place of the base's kind in the order of kinds (KindOrder): its first
// catalogue category, else its extra kind; -1 for none.
int KindOrderOfBase(const BaseItemData& base);

// The name of the one class that can use `base` ("Amazon"; the Warlock with
// its expansion), or empty when every class can.
std::string ClassOfBase(const BaseItemData& base, const GameData& data);

// Where the bases that can carry `word` belong.
WordPlaces PlacesOfWord(const RuneWordRow& word, const GameData& data);
// Where these bases belong.
WordPlaces PlacesOfBases(const std::vector<const BaseItemData*>& bases);

// "spears", "spears and daggers", "spears, daggers and orbs".
std::string ExtraKindsText(int extras);

// What a section of bonus kind `kind` is headed with: the word's categories
// of that kind ("swords", "weapons", "body armors", "helms and body armors",
// "shields").
std::string BonusKindLabel(int kind, const WordPlaces& places);
