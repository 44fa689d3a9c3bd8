#include "planner/PlanTable.h"

#include "catalogue/TextLists.h"

#include <algorithm>

#include "catalogue/LetterCase.h"

namespace {

std::string Caption(const std::string& token)
{
    const int rune = FindRuneByToken(UpperCase(token).c_str());
    return rune >= 0 ? RUNE_TABLE[rune].caption : token;
}

// Where a row's status stands: in PlanStatus's order, missing rows then by
// how many runes are missing.
long long StatusRank(const PlanTableRow& row)
{
    return PlanStatusRank(row.status) + (row.status == PlanStatus::Missing ? row.missing : 0);
}

template <typename T>
int Order(const T& x, const T& y)
{
    return x < y ? -1 : y < x ? 1 : 0;
}

int Compare(const PlanTableRow& a, const PlanTableRow& b, PlanColumn column)
{
    switch (column) {
    case PLAN_STATUS:
        return Order(StatusRank(a), StatusRank(b));
    case PLAN_LEVEL: return Order(a.level, b.level);
    case PLAN_SOCKETS: return Order(a.sockets, b.sockets);
    case PLAN_RUNES: return Order(a.runes, b.runes);
    case PLAN_WANTED: return Order(a.wanted, b.wanted);
    default: break;
    }
    return Order(LowerCase(a.cells[column]), LowerCase(b.cells[column]));
}

}  // namespace

std::string PlanStatusText(const PlanRow& row)
{
    if (row.status == PlanStatus::Missing)
        return std::string(PlanStatusCaption(row.status)) + " " + std::to_string(row.missing.size());
    return PlanStatusCaption(row.status);
}

std::string RuneStepText(const PlanUpgrade& upgrade, const CubeRules& rules)
{
    const CubeRules::RuneStep& step = rules.runeSteps[upgrade.fromRune];
    const std::string times = upgrade.times > 1 ? std::to_string(upgrade.times) + " " : std::string();
    std::string text = std::to_string(upgrade.times * step.count) + " " + RUNE_TABLE[upgrade.fromRune].caption;
    if (step.gem >= 0)
        text += " + " + times + rules.gems[step.gem].name;
    return text + " -> " + times + RUNE_TABLE[upgrade.fromRune + 1].caption;
}

std::string GemStepText(const PlanGemUpgrade& upgrade, const CubeRules& rules)
{
    const std::string times = upgrade.times > 1 ? std::to_string(upgrade.times) + " " : std::string();
    return std::to_string(upgrade.times * rules.gemSourceCount[upgrade.toGem]) + " " + rules.gems[upgrade.fromGem].name +
           " -> " + times + rules.gems[upgrade.toGem].name;
}

std::string GemsShortText(const PlanRow& row, const CubeRules& rules)
{
    std::string text;
    for (const PlanGemNeed& need : row.gemsShort) {
        text += (text.empty() ? "" : ", ") + (need.count > 1 ? std::to_string(need.count) + " " : std::string()) +
                rules.gems[need.gem].name;
    }
    return text;
}

std::string GemsShortWording(const PlanRow& row, const CubeRules& rules, GemsShortPlace place)
{
    const std::string gems = GemsShortText(row, rules);
    switch (place) {
    case GemsShortPlace::Column: return "Gems: " + gems;
    case GemsShortPlace::CubePlan: return "needs " + gems + " for " + Joined(CubeSteps(row, rules), ", ");
    case GemsShortPlace::Details: break;
    }
    return "Gems still needed: " + gems;
}

std::string CubePlanText(const PlanRow& row, const CubeRules& rules)
{
    if (row.status == PlanStatus::GemsShort)
        return GemsShortWording(row, rules, GemsShortPlace::CubePlan);
    return Joined(CubeSteps(row, rules), ", ");
}

std::vector<std::string> CubeSteps(const PlanRow& row, const CubeRules& rules)
{
    std::vector<std::string> steps;
    for (const PlanGemUpgrade& upgrade : row.gemUpgrades)
        steps.push_back(GemStepText(upgrade, rules));
    for (const PlanUpgrade& upgrade : row.upgrades)
        steps.push_back(RuneStepText(upgrade, rules));
    return steps;
}

std::string WantedText(const PlanRow& row, const CubeRules& rules)
{
    std::string text;
    if (row.status == PlanStatus::Cube)
        return Joined(CubeSteps(row, rules), ", ");
    if (row.status == PlanStatus::GemsShort)
        return GemsShortWording(row, rules, GemsShortPlace::Column);
    for (int position : row.missing)
        text += (text.empty() ? "" : " ") + Caption(row.tokens[position]);
    return text;
}

std::vector<PlanTableRow> MakePlanTable(const RuneWordCatalogue& catalogue, const std::vector<PlanRow>& plan,
                                        const CubeRules& rules)
{
    std::vector<PlanTableRow> rows;
    rows.reserve(plan.size());
    for (size_t i = 0; i < plan.size(); ++i) {
        const PlanRow& row = plan[i];
        const RuneWordEntry& entry = catalogue.Entry(row.entryIndex);
        PlanTableRow table;
        table.entryIndex = row.entryIndex;
        table.planOrder = static_cast<int>(i);
        table.status = row.status;
        table.level = entry.level;
        table.sockets = static_cast<int>(row.tokens.size());
        table.missing = static_cast<int>(row.missing.size());
        table.recipeUses = row.recipeUses;
        table.runes = row.runes;
        if (row.status == PlanStatus::Cube) {
            for (const PlanUpgrade& upgrade : row.upgrades)
                table.wanted.push_back(upgrade.fromRune + 1);
        } else {
            for (int position : row.missing)
                table.wanted.push_back(row.runes[static_cast<size_t>(position)]);
        }
        table.cells[PLAN_STATUS] = PlanStatusText(row);
        table.cells[PLAN_WORD] = entry.name;
        table.cells[PLAN_LEVEL] = std::to_string(entry.level);
        for (const std::string& token : row.tokens)
            table.cells[PLAN_RUNES] += (table.cells[PLAN_RUNES].empty() ? "" : " ") + Caption(token);
        table.cells[PLAN_SOCKETS] = std::to_string(table.sockets);
        table.cells[PLAN_WANTED] = WantedText(row, rules);
        rows.push_back(std::move(table));
    }
    return rows;
}

void SortPlanTable(std::vector<PlanTableRow>& rows, PlanColumn column, bool ascending)
{
    std::stable_sort(rows.begin(), rows.end(), [&](const PlanTableRow& a, const PlanTableRow& b) {
        const int compared = Compare(a, b, column);
        if (compared != 0)
            return ascending ? compared < 0 : compared > 0;
        return a.planOrder < b.planOrder;
    });
}

std::string PlanCountLine(const std::vector<PlanRow>& plan)
{
    size_t ready = 0, cube = 0, gemsShort = 0;
    for (const PlanRow& row : plan) {
        ready += row.status == PlanStatus::Ready;
        cube += row.status == PlanStatus::Cube;
        gemsShort += row.status == PlanStatus::GemsShort;
    }
    std::string line = std::to_string(ready) + " ready, " + std::to_string(cube) + " with the cube, ";
    if (gemsShort)
        line += std::to_string(gemsShort) + " short of gems, ";
    return line + std::to_string(plan.size() - ready - cube - gemsShort) + " more";
}
