#include "planner/PlanHave.h"

#include "catalogue/LetterCase.h"

bool IsRuneItem(const std::string& item)
{
    RuneHoard scratch{};
    std::string problem;
    return AddRuneHoardItem(item, scratch, &problem);
}

bool AddHaveItem(const std::string& item, const CubeRules* rules, PlanHave& have, std::string* problem)
{
    std::string name;
    int64_t count = 0;
    if (!ParseHoardItem(item, &name, &count, problem))
        return false;
    const int gem = rules ? rules->FindGemByName(name) : -1;
    if (gem < 0) {
        if (AddRuneHoardItem(item, have.runes, problem))
            return true;
        // A name that is no rune may have meant a gem; a rune's own fault
        // (a count past the limit) stands as it was told.
        const std::string upper = UpperCase(name);
        if (rules && upper != "ALL" && FindRuneByToken(upper.c_str()) < 0)
            *problem = "unknown rune or gem: " + name;
        return false;
    }
    // A gem named twice adds up, as a rune does, within the one limit.
    int64_t& owned = have.gems[rules->gems[gem].code];
    if (owned + count > MAX_RUNE_COUNT_ITEM) {
        *problem = "'" + item + "' makes more than " + std::to_string(MAX_RUNE_COUNT_ITEM) + " " +
                   rules->gems[gem].name + ", the most a count can be";
        return false;
    }
    owned += count;
    have.gemsKnown = true;
    return true;
}

std::string HaveGemName(const std::string& shownName)
{
    std::string name = LowerCase(shownName);
    for (char& c : name) {
        if (c == ' ')
            c = '-';
    }
    return name;
}

std::vector<std::pair<const CubeGem*, int64_t>> OwnedGems(const GemHoard& gems, const CubeRules& rules)
{
    std::vector<std::pair<const CubeGem*, int64_t>> owned;
    for (const CubeGem& gem : rules.gems) {
        const auto found = gems.find(gem.code);
        if (found != gems.end() && found->second > 0)
            owned.emplace_back(&gem, found->second);
    }
    return owned;
}

std::string FormatGemHave(const GemHoard& gems, const CubeRules& rules, const std::string& separator)
{
    std::string text;
    for (const auto& [gem, count] : OwnedGems(gems, rules))
        text += (text.empty() ? "" : separator) + HaveGemName(gem->name) + ":" + std::to_string(count);
    return text;
}
