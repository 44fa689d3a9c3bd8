#pragma once
// How a rune word's details fill the pane: the properties every kind of item
// gets, a section per kind of item with the rest, then an empty line and the
// notes. Each header and each stat stands on its own line; lines are packed
// only where the pane cannot show the word otherwise, and only as much as
// needed.

#include <string>
#include <vector>

#include "importer/GameData.h"
#include "importer/ItemCategories.h"

struct PropertySection {
    int kind = BONUS_WEAPON;
    std::string label;          // the categories of that kind: "swords", "weapons", "body armors"
    std::string alsoIn;         // kinds without a category it names too: "In weapons and spears:"
    bool headerShared = false;  // the header shares its line with the first property
    std::vector<std::string> lines;

    std::string Header() const;
};

struct PaneLayout {
    std::vector<std::string> common;
    std::vector<PropertySection> sections;
    std::vector<std::string> notes;
    bool noteGap = true;  // an empty line between the properties and the notes
    int packedLines = 0;  // lines saved by packing stats or headers together

    int LineCount() const;
    // The pane's lines in order, "" for the gap.
    std::vector<std::string> Lines() const;
};

// The lines each bonus kind shows (its own stats and its runes' bonuses, in
// BonusKind order) laid out: one list when all kinds show the same, else the
// lines they share, then a section per kind.
PaneLayout LayOutProperties(const std::vector<int>& kinds, const std::vector<std::vector<std::string>>& linesOfKind,
                            const WordPlaces& places);

// Fits the layout into `available` lines, step by step while it does not
// fit: the weapons' section names the spears, daggers or orbs of the note
// "Also in ..." in its header, which makes the note needless; the notes lose
// their empty line; properties share lines ("A, B"), the common ones first;
// a header shares its line with its first property. Gives the lines left
// over (< 0 when even that does not fit).
int FitToPane(PaneLayout& layout, const WordPlaces& places, int available);
