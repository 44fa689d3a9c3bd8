#include "planner/Planner.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "catalogue/LetterCase.h"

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

bool PlanUpgrades(const std::vector<int>& runes, const RuneHoard& hoard, const CubeRules& rules,
                  std::vector<PlanUpgrade>* upgrades)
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
        if (rune == 0 || rules.runeSteps[rune - 1].count <= 0)
            return false;  // no recipe makes this rune
        const int64_t lowerNeeded = toMake * rules.runeSteps[rune - 1].count;
        if (lowerNeeded > owned)
            return false;  // more than the whole hoard: no plan, and no overflow further down
        plan.push_back({rune - 1, toMake});
        deficit = lowerNeeded;
    }
    std::reverse(plan.begin(), plan.end());
    *upgrades = std::move(plan);
    return true;
}

namespace {

// The gems' upgrade chains, each from its lowest grade up: a gem made from
// none starts one, and each gem is spent for at most one other (the cube
// file's rule), so every gem lies on exactly one chain.
std::vector<std::vector<int>> GemChains(const CubeRules& rules)
{
    const int count = static_cast<int>(rules.gems.size());
    std::vector<int> madeInto(static_cast<size_t>(count), -1);
    for (int gem = 0; gem < count; ++gem) {
        if (rules.gemSource[gem] >= 0)
            madeInto[rules.gemSource[gem]] = gem;
    }
    std::vector<std::vector<int>> chains;
    for (int gem = 0; gem < count; ++gem) {
        if (rules.gemSource[gem] >= 0)
            continue;
        std::vector<int> chain;
        // At most one step a gem, whatever the rules hold.
        for (int next = gem; next >= 0 && chain.size() < rules.gems.size(); next = madeInto[next])
            chain.push_back(next);
        chains.push_back(std::move(chain));
    }
    return chains;
}

}  // namespace

bool PlanGems(const std::vector<PlanUpgrade>& upgrades, const GemHoard& gems, const CubeRules& rules,
              std::vector<PlanGemUpgrade>* gemUpgrades, std::vector<PlanGemNeed>* gemsShort)
{
    const size_t count = rules.gems.size();
    std::vector<int64_t> demand(count, 0), owned(count, 0);
    for (const PlanUpgrade& upgrade : upgrades) {
        const int gem = rules.runeSteps[upgrade.fromRune].gem;
        if (gem >= 0)
            demand[gem] += upgrade.times;
    }
    for (const auto& [code, number] : gems) {
        const int gem = rules.FindGemByCode(code);
        if (gem >= 0 && number > 0)
            owned[gem] += number;
    }
    gemUpgrades->clear();
    gemsShort->clear();
    const std::vector<std::vector<int>> chains = GemChains(rules);
    // From the lowest grade up, what is left over after a grade's own needs
    // is made into the next: whatever still falls short cannot be had.
    std::vector<int64_t> shortOf(count, 0);
    for (const std::vector<int>& chain : chains) {
        int64_t carried = 0;
        for (size_t i = 0; i < chain.size(); ++i) {
            const int gem = chain[i];
            const int64_t available = owned[gem] + carried;
            carried = 0;
            if (available < demand[gem]) {
                shortOf[gem] = demand[gem] - available;
                continue;
            }
            if (i + 1 < chain.size() && rules.gemSourceCount[chain[i + 1]] > 0)
                carried = (available - demand[gem]) / rules.gemSourceCount[chain[i + 1]];
        }
    }
    for (size_t gem = 0; gem < count; ++gem) {
        if (shortOf[gem] > 0)
            gemsShort->push_back({static_cast<int>(gem), shortOf[gem]});
    }
    if (!gemsShort->empty())
        return false;
    // Every gem can be had: the fewest upgrades, each deficit passed down
    // from the highest grade.
    for (const std::vector<int>& chain : chains) {
        std::vector<PlanGemUpgrade> steps;
        int64_t deficit = 0;
        for (size_t i = chain.size(); i-- > 0;) {
            const int gem = chain[i];
            const int64_t lacking = std::max<int64_t>(0, demand[gem] + deficit - owned[gem]);
            deficit = 0;
            if (lacking == 0 || i == 0)
                continue;
            steps.push_back({chain[i - 1], gem, lacking});
            deficit = lacking * rules.gemSourceCount[gem];
        }
        gemUpgrades->insert(gemUpgrades->end(), steps.rbegin(), steps.rend());
    }
    return true;
}

bool MadeInRealm(const RuneWordEntry& entry, PlanRealm realm, const CubeRules& rules)
{
    WordRealm only = WordRealm::LadderOnly;
    if (realm == PlanRealm::Any || !rules.RealmOf(entry.name, &only))
        return true;
    return (only == WordRealm::LadderOnly) == (realm == PlanRealm::Ladder);
}

bool MadeInGame(const RuneWordEntry& entry, PlanGame game, const CubeRules& rules)
{
    if (game == PlanGame::Any)
        return true;
    const GameMode only = rules.GameOf(entry.name);
    return only == GameMode::Any || only == game;
}

bool BaseInGame(const BaseRecord& base, PlanGame game)
{
    return game == PlanGame::Any || base.game == GameMode::Any || base.game == game;
}

std::vector<BaseRecord> BasesOfGame(const std::vector<BaseRecord>& bases, PlanGame game)
{
    std::vector<BaseRecord> kept;
    std::copy_if(bases.begin(), bases.end(), std::back_inserter(kept),
                 [game](const BaseRecord& base) { return BaseInGame(base, game); });
    return kept;
}

std::vector<PlanRow> PlanWords(const RuneWordCatalogue& catalogue, const PlanHave& have, const PlanFilter& filter,
                               const CubeRules& rules, bool useCube)
{
    std::vector<PlanRow> rows;
    for (int i = 0; i < catalogue.Count(); ++i) {
        const RuneWordEntry& entry = catalogue.Entry(i);
        if (!PassesPlanFilter(entry, filter) || !MadeInRealm(entry, filter.realm, rules) ||
            !MadeInGame(entry, filter.game, rules))
            continue;
        PlanRow row;
        row.entryIndex = i;
        row.tokens = WordTokens(entry);
        row.runes = RunesOfTokens(row.tokens);
        row.missing = MissingRunes(row.runes, have.runes);
        row.status = PlanStatus::Missing;
        if (row.missing.empty()) {
            row.status = PlanStatus::Ready;
        } else if (useCube && PlanUpgrades(row.runes, have.runes, rules, &row.upgrades)) {
            row.status = PlanStatus::Cube;
            if (have.gemsKnown && !PlanGems(row.upgrades, have.gems, rules, &row.gemUpgrades, &row.gemsShort))
                row.status = PlanStatus::GemsShort;
            for (const PlanUpgrade& upgrade : row.upgrades)
                row.recipeUses += upgrade.times;
            for (const PlanGemUpgrade& upgrade : row.gemUpgrades)
                row.recipeUses += upgrade.times;
        } else {
            row.upgrades.clear();
        }
        rows.push_back(std::move(row));
    }
    auto gemsShort = [](const PlanRow& row) {
        int64_t total = 0;
        for (const PlanGemNeed& need : row.gemsShort)
            total += need.count;
        return total;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const PlanRow& a, const PlanRow& b) {
        if (a.status != b.status)
            return PlanStatusRank(a.status) < PlanStatusRank(b.status);
        switch (a.status) {
        case PlanStatus::Cube: return a.recipeUses < b.recipeUses;
        case PlanStatus::GemsShort: return gemsShort(a) < gemsShort(b);
        case PlanStatus::Missing: return a.missing.size() < b.missing.size();
        case PlanStatus::Ready: break;
        }
        return false;
    });
    return rows;
}
