#include "importer/StatSheet.h"

#include <algorithm>

namespace {

// The stat the game's code sets for functions whose properties.txt row
// names none: indestructible (stat 152).
constexpr int INDESTRUCTIBLE_STAT_ID = 152;

}  // namespace

void StatSheet::Add(const StatTotal& total)
{
    for (StatTotal& existing : m_totals) {
        if (existing.stat == total.stat && existing.param == total.param &&
            existing.skillLevel == total.skillLevel && existing.unknownCode == total.unknownCode &&
            existing.paramText == total.paramText) {
            existing.min += total.min;
            existing.max += total.max;
            existing.sources += total.sources;
            return;
        }
    }
    StatTotal added = total;
    added.order = m_nextOrder++;
    m_totals.push_back(added);
}

namespace {

// The values one function of a property gives its stat: the property's
// range, moved about where the function keeps other things in it.
StatTotal ValuesOf(const PropertyFunction& function, const PropertyUse& use, const StatTotal& previous)
{
    StatTotal total;
    total.min = use.min;
    total.max = use.max;
    switch (function.func) {
    case FUNC_SAME_AS_PREVIOUS:
        total.min = previous.min;
        total.max = previous.max;
        break;
    case FUNC_SKILL_TAB:
    case FUNC_SKILL:
    case FUNC_PARAM_VALUE:
        total.param = use.paramNumber;
        break;
    case FUNC_CLASS_VALUE:
        total.param = function.val;
        break;
    case FUNC_SKILL_EVENT:  // chance in min, skill level in max
    case FUNC_CHARGES:      // charges in min, skill level in max
        total.param = use.paramNumber;
        total.skillLevel = use.max;
        total.max = use.min;
        break;
    case FUNC_MIN_ONLY:
        total.max = use.min;
        break;
    case FUNC_MAX_ONLY:
        total.min = use.max;
        break;
    case FUNC_PARAM:
        // A value given by the parameter; a row without one gives its range.
        if (!use.param.empty())
            total.min = total.max = use.paramNumber;
        break;
    case FUNC_INDESTRUCTIBLE:
    case FUNC_ETHEREAL:
        total.min = total.max = 1;
        break;
    default:
        break;
    }
    return total;
}

// Functions the game's code gives their stats, whatever properties.txt
// names; their stats, when the tables lack them, are passed over silently.
bool SetsFixedStats(int func)
{
    return func == FUNC_DAMAGE_PERCENT || func == FUNC_INDESTRUCTIBLE || func == FUNC_ETHEREAL;
}

// The name of the stat a function sets, where it names one.
std::string StatNameOf(const PropertyFunction& function)
{
    switch (function.func) {
    case FUNC_MIN_DAMAGE: return "mindamage";
    case FUNC_MAX_DAMAGE: return "maxdamage";
    default: return function.stat;
    }
}

// The stats of a function that sets fixed ones: enhanced damage sets both
// ends; indestructible and ethereal both leave the item unbreakable, shown
// as Indestructible.
std::vector<const StatData*> FixedStats(const PropertyFunction& function, const GameData& data)
{
    std::vector<const StatData*> stats;
    if (function.func == FUNC_DAMAGE_PERCENT) {
        stats = {data.FindStat("item_maxdamage_percent"), data.FindStat("item_mindamage_percent")};
    } else {
        stats = {data.FindStatById(INDESTRUCTIBLE_STAT_ID)};
    }
    stats.erase(std::remove(stats.begin(), stats.end(), nullptr), stats.end());
    return stats;
}

}  // namespace

void StatSheet::AddUnknownProperty(const PropertyUse& use)
{
    StatTotal unknown;
    unknown.unknownCode = use.code;
    unknown.paramText = use.param;
    unknown.min = use.min;
    unknown.max = use.max;
    Add(unknown);
}

void StatSheet::AddProperty(const GameData& data, const PropertyUse& use, ImportReport& report)
{
    const auto found = data.properties.find(use.code);
    if (found == data.properties.end()) {
        AddUnknownProperty(use);
        return;
    }
    StatTotal previous = ValuesOf({}, use, {});
    for (const PropertyFunction& function : found->second) {
        StatTotal total = ValuesOf(function, use, previous);
        if (SetsFixedStats(function.func)) {
            for (const StatData* stat : FixedStats(function, data)) {
                total.stat = stat;
                Add(total);
            }
            continue;
        }
        const std::string statName = StatNameOf(function);
        total.stat = data.FindStat(statName);
        if (!total.stat) {
            if (!statName.empty())
                report.Warning(WhereInTable(use.file, use.line, use.column,
                                            "property '" + use.code + "' sets stat '" + statName +
                                                "', which itemstatcost.txt does not define"));
            continue;
        }
        previous = total;
        Add(total);
    }
}
