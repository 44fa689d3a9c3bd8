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

void StatSheet::AddProperty(const GameData& data, const PropertyUse& use, ImportReport& report)
{
    const auto found = data.properties.find(use.code);
    if (found == data.properties.end()) {
        StatTotal unknown;
        unknown.unknownCode = use.code;
        unknown.paramText = use.param;
        unknown.min = use.min;
        unknown.max = use.max;
        Add(unknown);
        return;
    }
    const int paramNumber = use.paramNumber;
    int previousMin = use.min, previousMax = use.max;
    for (const PropertyFunction& function : found->second) {
        StatTotal total;
        total.min = use.min;
        total.max = use.max;
        std::string statName = function.stat;
        switch (function.func) {
        case FUNC_SAME_AS_PREVIOUS:
            total.min = previousMin;
            total.max = previousMax;
            break;
        case FUNC_MIN_DAMAGE:
            statName = "mindamage";
            break;
        case FUNC_MAX_DAMAGE:
            statName = "maxdamage";
            break;
        case FUNC_DAMAGE_PERCENT:
            for (const char* percent : {"item_maxdamage_percent", "item_mindamage_percent"}) {
                StatTotal damage = total;
                damage.stat = data.FindStat(percent);
                if (damage.stat)
                    Add(damage);
            }
            continue;
        case FUNC_SKILL_TAB:
        case FUNC_SKILL:
        case FUNC_PARAM_VALUE:
            total.param = paramNumber;
            break;
        case FUNC_CLASS_VALUE:
            total.param = function.val;
            break;
        case FUNC_SKILL_EVENT:
            // Chance in min, skill level in max.
            total.param = paramNumber;
            total.skillLevel = use.max;
            total.max = use.min;
            break;
        case FUNC_CHARGES:
            // Charges in min, skill level in max.
            total.param = paramNumber;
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
                total.min = total.max = paramNumber;
            break;
        case FUNC_INDESTRUCTIBLE:
        case FUNC_ETHEREAL: {
            // Both leave the item unbreakable, shown as Indestructible.
            const StatData* stat = data.FindStatById(INDESTRUCTIBLE_STAT_ID);
            if (stat) {
                total.stat = stat;
                total.min = total.max = 1;
                Add(total);
            }
            continue;
        }
        default:
            break;
        }
        total.stat = data.FindStat(statName);
        if (!total.stat) {
            if (!statName.empty())
                report.Warning(WhereInTable(use.file, use.line, use.column,
                                            "property '" + use.code + "' sets stat '" + statName +
                                                "', which itemstatcost.txt does not define"));
            continue;
        }
        previousMin = total.min;
        previousMax = total.max;
        Add(total);
    }
}
