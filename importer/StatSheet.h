#pragma once
// A rune word's stats as the game adds them up: each property turned into
// stats through properties.txt, and equal stats (same stat, same parameter)
// summed, range end by range end.

#include <string>
#include <vector>

#include "importer/GameData.h"

struct StatTotal {
    const StatData* stat = nullptr;  // null for a property the tables do not define
    int param = 0;           // skill, skill tab, class or monster number; 0 when none
    std::string paramText;   // the parameter as written, for unknown codes
    long long min = 0;       // the value's range (for skill events: the chance)
    long long max = 0;
    long long skillLevel = 0;      // skill events and charges: the skill's level
    int sources = 1;         // how many properties fed it (poison length is their average)
    std::string unknownCode; // the property code when it is unknown
    int order = 0;           // first appearance, to keep the tables' order among equals
};

class StatSheet {
public:
    // Adds the stats of one property. Unknown codes and stats are kept as
    // generic entries and reported as warnings.
    void AddProperty(const GameData& data, const PropertyUse& use, ImportReport& report);

    const std::vector<StatTotal>& Totals() const { return m_totals; }

private:
    void AddUnknownProperty(const PropertyUse& use);
    void Add(const StatTotal& total);
    std::vector<StatTotal> m_totals;
    int m_nextOrder = 0;
};
