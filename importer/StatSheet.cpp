#include "importer/StatSheet.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Property functions of the game's code, by number (properties.txt func*).
enum PropertyFunc {
    FUNC_VALUE = 1,
    FUNC_ARMOR_PERCENT = 2,
    FUNC_SAME_AS_PREVIOUS = 3,
    FUNC_MIN_DAMAGE = 5,
    FUNC_MAX_DAMAGE = 6,
    FUNC_DAMAGE_PERCENT = 7,
    FUNC_SPEED = 8,
    FUNC_SKILL_TAB = 10,
    FUNC_SKILL_EVENT = 11,
    FUNC_MIN_ONLY = 15,
    FUNC_MAX_ONLY = 16,
    FUNC_PARAM = 17,
    FUNC_CHARGES = 19,
    FUNC_INDESTRUCTIBLE = 20,
    FUNC_CLASS_VALUE = 21,
    FUNC_SKILL = 22,
    FUNC_ETHEREAL = 23,
    FUNC_PARAM_VALUE = 24,
};

// The stat the game's code sets for functions whose properties.txt row
// names none: indestructible (stat 152).
constexpr int INDESTRUCTIBLE_STAT_ID = 152;

int ParamNumber(const GameData& data, const std::string& param)
{
    if (param.empty())
        return 0;
    char* end = nullptr;
    const long long number = std::strtoll(param.c_str(), &end, 10);
    if (*end == '\0')
        return static_cast<int>(std::max(-10000000LL, std::min(10000000LL, number)));
    if (const SkillData* skill = data.FindSkill(param))
        return skill->id;
    return 0;
}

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
    const int paramNumber = ParamNumber(data, use.param);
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
            total.param = ParamNumber(data, function.val);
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
