#include "planner/PlanHave.h"

#include "catalogue/LetterCase.h"
#include "catalogue/TextLists.h"

bool AddHaveItem(const HoardItem& item, const CubeRules* rules, PlanHave& have, std::string* problem)
{
    const int gem = item.rune < 0 && rules ? rules->FindGemByName(item.name) : -1;
    if (gem < 0) {
        if (AddRuneHoardItem(item, have.runes, problem))
            return true;
        // A name that is no rune may have meant a gem; a rune's own fault
        // (a count past the limit) stands as it was told.
        if (rules && item.rune < 0)
            *problem = "unknown rune or gem: " + item.name;
        return false;
    }
    // A gem named twice adds up, as a rune does, within the one limit.
    int64_t& owned = have.gems[rules->gems[gem].code];
    if (owned + item.count > MAX_RUNE_COUNT_ITEM) {
        *problem = "'" + item.text + "' makes more than " + std::to_string(MAX_RUNE_COUNT_ITEM) + " " +
                   rules->gems[gem].name + ", the most a count can be";
        return false;
    }
    owned += item.count;
    have.gemsKnown = true;
    return true;
}

bool AddHaveItem(const std::string& text, const CubeRules* rules, PlanHave& have, std::string* problem)
{
    HoardItem item;
    return ParseHoardItem(text, &item, problem) && AddHaveItem(item, rules, have, problem);
}

bool AddHaveList(const std::string& list, const CubeRules* rules, PlanHave& have, std::string* problem)
{
    for (const std::string& text : SplitAt(list, ',')) {
        if (!AddHaveItem(text, rules, have, problem))
            return false;
    }
    return true;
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
        text += (text.empty() ? "" : separator) + GemNameKey(gem->name) + ":" + std::to_string(count);
    return text;
}

std::string GemCountsText(const GemHoard& gems, const CubeRules& rules)
{
    std::string text;
    for (const auto& [gem, count] : OwnedGems(gems, rules))
        text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + gem->name;
    return text.empty() ? "none" : text;
}
