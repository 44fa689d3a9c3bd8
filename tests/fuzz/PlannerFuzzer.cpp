// libFuzzer target: the first line of the input is a --have list, the rest
// rune-word lines of a catalogue. Plans every word with and without the cube
// and aborts when a plan does not make the word or rows come out of order.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "catalogue/CatalogueReader.h"
#include "planner/CubeRecipes.h"
#include "planner/Planner.h"
#include "planner/RuneHoard.h"
#include "FuzzRequire.h"

namespace {

class SilentSink : public MessageSink {
public:
    void ShowMessage(const char*) override {}
};

int Rank(PlanStatus status)
{
    return status == PlanStatus::Ready ? 0 : status == PlanStatus::Cube ? 1 : 2;
}

void CheckRow(const PlanRow& row, const RuneHoard& hoard)
{
    Require(row.tokens.size() == row.runes.size(), "a token without its rune");
    Require((row.status == PlanStatus::Ready) == row.missing.empty(), "ready with runes missing");
    if (row.status != PlanStatus::Cube)
        return;
    RuneHoard after = hoard;
    int64_t uses = 0;
    for (const PlanUpgrade& upgrade : row.upgrades) {
        Require(upgrade.fromRune >= 0 && upgrade.fromRune < CUBE_RECIPE_COUNT, "a recipe that does not exist");
        Require(upgrade.times > 0, "a recipe used no time");
        after[upgrade.fromRune] -= upgrade.times * CUBE_RECIPES[upgrade.fromRune].count;
        Require(after[upgrade.fromRune] >= 0, "a recipe without its runes");
        after[upgrade.fromRune + 1] += upgrade.times;
        uses += upgrade.times;
    }
    Require(uses == row.recipeUses, "recipe uses miscounted");
    Require(MissingRunes(row.runes, after).empty(), "a plan that does not make the word");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    RuneHoard hoard{};
    std::string problem;
    if (!ParseRuneHoard(input.substr(0, newline), hoard, &problem)) {
        Require(!problem.empty(), "a refused list without a reason");
        hoard = RuneHoard{};
    }
    for (int64_t count : hoard)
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
        const std::vector<PlanRow> rows = PlanWords(*catalogue, hoard, PlanFilter(), cube);
        for (size_t i = 0; i < rows.size(); ++i) {
            CheckRow(rows[i], hoard);
            Require(cube || rows[i].status != PlanStatus::Cube, "a cube row without the cube");
            if (i > 0)
                Require(Rank(rows[i - 1].status) <= Rank(rows[i].status), "rows out of order");
        }
    }
    return 0;
}
