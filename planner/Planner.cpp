#include "planner/Planner.h"

#include <algorithm>
#include <cstring>

#include "catalogue/LetterCase.h"
#include "planner/CubeRecipes.h"

std::pair<int, int64_t> PlanStatusOrder(PlanStatus status, int64_t recipeUses, size_t missing)
{
    switch (status) {
    case PlanStatus::Ready: return {0, 0};
    case PlanStatus::Cube: return {1, recipeUses};
    case PlanStatus::Missing: break;
    }
    return {2, static_cast<int64_t>(missing)};
}

std::vector<std::string> WordTokens(const RuneWordEntry& entry)
{
    // Every token is followed by one blank, so the text's end is no token.
    std::vector<std::string> tokens;
    const char* text = entry.runeText;
    while (*text) {
        const char* blank = std::strchr(text, ' ');
        const size_t length = blank ? static_cast<size_t>(blank - text) : std::strlen(text);
        tokens.emplace_back(text, length);
        text += length;
        if (*text == ' ')
            ++text;
    }
    return tokens;
}

std::vector<int> RunesOfTokens(const std::vector<std::string>& tokens)
{
    std::vector<int> runes;
    for (const std::string& token : tokens)
        runes.push_back(FindRuneByToken(token.c_str()));
    return runes;
}

namespace {

bool PassesPlanFilter(const RuneWordEntry& entry, const PlanFilter& filter)
{
    if (entry.level < filter.minLevel || entry.level > filter.maxLevel)
        return false;
    if ((entry.itemTypes & filter.typeMask) == 0)
        return false;
    if (filter.sockets > 0 && WordTokens(entry).size() != static_cast<size_t>(filter.sockets))
        return false;
    if (filter.textWords.empty())
        return true;
    // A separator no word holds keeps a word from matching across two texts.
    const std::string haystack =
        LowerCase(entry.name) + '\x01' + LowerCase(entry.itemTypeText) + '\x01' + LowerCase(entry.description);
    for (const std::string& word : filter.textWords) {
        if (haystack.find(LowerCase(word)) == std::string::npos)
            return false;
    }
    return true;
}

}  // namespace

std::vector<int> MissingRunes(const std::vector<int>& runes, const RuneHoard& hoard)
{
    RuneHoard left = hoard;
    std::vector<int> missing;
    for (size_t i = 0; i < runes.size(); ++i) {
        const int rune = runes[i];
        if (rune >= 0 && left[rune] > 0)
            --left[rune];
        else
            missing.push_back(static_cast<int>(i));
    }
    return missing;
}

bool PlanUpgrades(const std::vector<int>& runes, const RuneHoard& hoard, std::vector<PlanUpgrade>* upgrades)
{
    RuneHoard need{};
    for (int rune : runes) {
        if (rune < 0)
            return false;  // no recipe makes a rune the game does not have
        ++need[rune];
    }
    int64_t owned = 0;
    for (int64_t count : hoard)
        owned += count;

    std::vector<PlanUpgrade> plan;
    int64_t deficit = 0;  // runes of the current kind still to be found
    for (int rune = RUNE_COUNT - 1; rune >= 0; --rune) {
        const int64_t surplus = std::max<int64_t>(0, hoard[rune] - need[rune]);
        const int64_t lacking = std::max<int64_t>(0, need[rune] - hoard[rune]) + deficit;
        const int64_t toMake = std::max<int64_t>(0, lacking - surplus);
        deficit = 0;
        if (toMake == 0)
            continue;
        if (rune == 0)
            return false;
        const int64_t lowerNeeded = toMake * CUBE_RECIPES[rune - 1].count;
        if (lowerNeeded > owned)
            return false;  // more than the whole hoard: no plan, and no overflow further down
        plan.push_back({rune - 1, toMake});
        deficit = lowerNeeded;
    }
    std::reverse(plan.begin(), plan.end());
    *upgrades = std::move(plan);
    return true;
}

std::vector<PlanRow> PlanWords(const RuneWordCatalogue& catalogue, const RuneHoard& hoard, const PlanFilter& filter,
                               bool useCube)
{
    std::vector<PlanRow> rows;
    for (int i = 0; i < catalogue.Count(); ++i) {
        const RuneWordEntry& entry = catalogue.Entry(i);
        if (!PassesPlanFilter(entry, filter))
            continue;
        PlanRow row;
        row.entryIndex = i;
        row.tokens = WordTokens(entry);
        row.runes = RunesOfTokens(row.tokens);
        row.missing = MissingRunes(row.runes, hoard);
        row.status = PlanStatus::Missing;
        if (row.missing.empty()) {
            row.status = PlanStatus::Ready;
        } else if (useCube && PlanUpgrades(row.runes, hoard, &row.upgrades)) {
            row.status = PlanStatus::Cube;
            for (const PlanUpgrade& upgrade : row.upgrades)
                row.recipeUses += upgrade.times;
        }
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const PlanRow& a, const PlanRow& b) {
        return PlanStatusOrder(a.status, a.recipeUses, a.missing.size()) <
               PlanStatusOrder(b.status, b.recipeUses, b.missing.size());
    });
    return rows;
}
