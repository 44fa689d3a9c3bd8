#include "planner/PlanTable.h"

#include "catalogue/TextLists.h"

#include "catalogue/LetterCase.h"

namespace {

std::string Caption(const std::string& token)
{
    const int rune = FindRuneByToken(UpperCase(token).c_str());
    return rune >= 0 ? RUNE_TABLE[rune].caption : token;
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

std::string RuneCaptionsText(const PlanRow& row)
{
    std::string text;
    for (const std::string& token : row.tokens)
        text += (text.empty() ? "" : " ") + Caption(token);
    return text;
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
