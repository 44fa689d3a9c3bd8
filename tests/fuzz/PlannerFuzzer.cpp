// libFuzzer target: the first line of the input is a --have list (runes and
// the shipped cube file's gems), the rest rune-word lines of a catalogue.
// Plans every word with and without the cube, by the shipped recipes, and
// aborts when a plan does not make the word, spends a gem it lacks, or rows
// come out of order. The whole input is also read as a hoard file, which
// must be refused with a reason or written back to the same counts.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "catalogue/CatalogueReader.h"
#include "catalogue/FileOpen.h"
#include "planner/HoardFile.h"
#include "planner/Planner.h"
#include "planner/RuneHoard.h"
#include "FuzzRequire.h"

namespace {

class SilentSink : public MessageSink {
public:
    void ShowMessage(const char*) override {}
};

const CubeRules& ShippedRules()
{
    static const CubeRules rules = [] {
        std::string bytes;
        Require(ReadWholeFile(TOLVANE_SOURCE_DIR "/data/d2cube.tsv", &bytes), "no shipped cube file");
        const CubeFile file = ParseCubeFile(bytes);
        Require(file.problems.empty(), "the shipped cube file has problems");
        return MakeCubeRules(file);
    }();
    return rules;
}

void CheckRow(const PlanRow& row, const PlanHave& have, const CubeRules& rules)
{
    Require(row.tokens.size() == row.runes.size(), "a token without its rune");
    Require((row.status == PlanStatus::Ready) == row.missing.empty(), "ready with runes missing");
    Require((row.status == PlanStatus::GemsShort) == !row.gemsShort.empty(), "gems short without a gem named");
    Require(have.gemsKnown || row.status != PlanStatus::GemsShort, "gems short while gems are not counted");
    if (row.status != PlanStatus::Cube)
        return;
    RuneHoard after = have.runes;
    std::vector<int64_t> gems(rules.gems.size(), 0);
    for (size_t i = 0; i < rules.gems.size(); ++i) {
        const auto found = have.gems.find(rules.gems[i].code);
        gems[i] = found == have.gems.end() ? 0 : found->second;
    }
    int64_t uses = 0;
    for (const PlanGemUpgrade& upgrade : row.gemUpgrades) {
        Require(rules.gemSource[upgrade.toGem] == upgrade.fromGem && upgrade.times > 0, "a gem upgrade the rules lack");
        gems[upgrade.fromGem] -= upgrade.times * rules.gemSourceCount[upgrade.toGem];
        Require(gems[upgrade.fromGem] >= 0, "a gem upgrade without its gems");
        gems[upgrade.toGem] += upgrade.times;
        uses += upgrade.times;
    }
    for (const PlanUpgrade& upgrade : row.upgrades) {
        const CubeRules::RuneStep& step = rules.runeSteps[upgrade.fromRune];
        Require(upgrade.fromRune >= 0 && upgrade.fromRune + 1 < RUNE_COUNT && step.count > 0,
                "a recipe that does not exist");
        Require(upgrade.times > 0, "a recipe used no time");
        after[upgrade.fromRune] -= upgrade.times * step.count;
        Require(after[upgrade.fromRune] >= 0, "a recipe without its runes");
        after[upgrade.fromRune + 1] += upgrade.times;
        if (have.gemsKnown && step.gem >= 0) {
            gems[step.gem] -= upgrade.times;
            Require(gems[step.gem] >= 0, "a recipe without its gem");
        }
        uses += upgrade.times;
    }
    Require(uses == row.recipeUses, "recipe uses miscounted");
    Require(MissingRunes(row.runes, after).empty(), "a plan that does not make the word");
}

void CheckHoardFile(const std::string& bytes, const CubeRules& rules)
{
    PlanHave have;
    std::string problem;
    if (!ParseHoardFile(bytes, &rules, &have, &problem)) {
        Require(problem.rfind("line ", 0) == 0, "a refused hoard file without its line");
        Require(have.runes == RuneHoard{} && have.gems.empty(), "a refused hoard file kept counts");
        return;
    }
    for (int64_t count : have.runes)
        Require(count >= 0 && count <= MAX_RUNE_COUNT_ITEM, "a rune count beyond the limit");
    for (const auto& [code, count] : have.gems)
        Require(count > 0 && count <= MAX_RUNE_COUNT_ITEM, "a gem count beyond the limit");
    PlanHave again;
    Require(ParseHoardFile(HoardFileText(have, rules), &rules, &again, &problem), "a written hoard file not read");
    Require(again.runes == have.runes && again.gems == have.gems && again.gemsKnown == (have.gemsKnown && !have.gems.empty()),
            "a hoard file not read back as written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    const CubeRules& rules = ShippedRules();
    CheckHoardFile(input, rules);
    PlanHave have;
    const std::string list = input.substr(0, newline);
    for (size_t start = 0; start <= list.size();) {
        const size_t comma = std::min(list.find(',', start), list.size());
        std::string problem;
        if (!AddHaveItem(list.substr(start, comma - start), &rules, have, &problem))
            Require(!problem.empty(), "a refused item without a reason");
        start = comma + 1;
    }
    for (int64_t count : have.runes)
        Require(count >= 0, "a negative rune count");

    auto catalogue = std::make_unique<RuneWordCatalogue>();
    SilentSink sink;
    size_t start = newline == std::string::npos ? input.size() : newline + 1;
    while (start < input.size() && !catalogue->IsFull()) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos)
            end = input.size();
        const std::string line = input.substr(start, std::min<size_t>(end - start, CATALOGUE_MAX_LINE));
        if (line.find('\0') == std::string::npos)
            ParseCatalogueLine(*catalogue, line.c_str(), sink);
        start = end + 1;
    }

    for (bool cube : {false, true}) {
        const std::vector<PlanRow> rows = PlanWords(*catalogue, have, PlanFilter(), rules, cube);
        for (size_t i = 0; i < rows.size(); ++i) {
            CheckRow(rows[i], have, rules);
            Require(cube || (rows[i].status != PlanStatus::Cube && rows[i].status != PlanStatus::GemsShort),
                    "a cube row without the cube");
            if (i > 0)
                Require(PlanStatusRank(rows[i - 1].status) <= PlanStatusRank(rows[i].status), "rows out of order");
        }
    }
    return 0;
}
