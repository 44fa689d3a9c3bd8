#include "planwin/PlannerModel.h"

#include "catalogue/Windows1252.h"
#include "planner/CubeRecipes.h"
#include "savefiles/SavePathReading.h"

std::vector<PlanTableRow> PlannerModel::Rows(PlanColumn sortColumn, bool ascending, std::string* countLine) const
{
    const std::vector<PlanRow> plan = PlanWords(catalogue, hoard, filter, useCube);
    *countLine = PlanCountLine(plan);
    std::vector<PlanTableRow> rows = MakePlanTable(catalogue, plan);
    SortPlanTable(rows, sortColumn, ascending);
    return rows;
}

std::vector<PlannerModel::BaseLine> PlannerModel::BasesOf(int entryIndex) const
{
    const std::string word = Utf8FromWindows1252(catalogue.Entry(entryIndex).name);
    std::vector<BaseLine> lines, others;
    for (const BaseRecord& record : bases.records) {
        if (record.word != word)
            continue;
        for (const OwnedBaseAt& item : owned) {
            if (CarriesWordOf(item.base, record))
                lines.push_back({&record, &item});
        }
        others.push_back({&record, nullptr});
    }
    lines.insert(lines.end(), others.begin(), others.end());
    return lines;
}

std::vector<std::string> PlannerModel::CubePlanOf(int entryIndex) const
{
    const std::vector<int> runes = RunesOfTokens(WordTokens(catalogue.Entry(entryIndex)));
    std::vector<PlanUpgrade> upgrades;
    if (MissingRunes(runes, hoard).empty() || !PlanUpgrades(runes, hoard, &upgrades))
        return {};
    std::vector<std::string> steps;
    for (const PlanUpgrade& upgrade : upgrades) {
        const CubeRecipe& recipe = CUBE_RECIPES[upgrade.fromRune];
        std::string step = std::to_string(upgrade.times) + " x " + std::to_string(recipe.count) + " " +
                           RUNE_TABLE[upgrade.fromRune].caption;
        if (recipe.gem)
            step += std::string(" + ") + recipe.gem;
        steps.push_back(step + " -> " + RUNE_TABLE[upgrade.fromRune + 1].caption);
    }
    return steps;
}

std::string PlannerModel::ReadSaves(const std::vector<std::string>& paths)
{
    if (facts.sets.empty())
        return "No saves read: d2saves.tsv, which reading them needs, was not found beside the program";
    const std::vector<SaveFileHoard> files = ReadSavePaths(paths, facts);
    hoard = TotalRunes(files);
    owned = OwnedBasesOf(files);
    size_t characters = 0, stashes = 0;
    std::string unread;
    for (const SaveFileHoard& file : files) {
        if (!file.Read())
            unread += (unread.empty() ? "" : "; ") + FileNameOf(file.file) + " (" + file.problem + ")";
        else
            (file.kind == SaveFileKind::Character ? characters : stashes) += 1;
    }
    std::string read = std::to_string(characters) + (characters == 1 ? " character" : " characters");
    if (stashes)
        read += stashes == 1 ? " and the shared stash" : " and " + std::to_string(stashes) + " shared stashes";
    const int64_t runes = RunesOwned();
    std::string line = read + ": " + std::to_string(runes) + (runes == 1 ? " rune, " : " runes, ") +
                       std::to_string(owned.size()) + (owned.size() == 1 ? " empty base" : " empty bases");
    if (!unread.empty())
        line += ". Not read: " + unread;
    return line;
}

int64_t PlannerModel::RunesOwned() const
{
    return RuneCountTotal(hoard);
}
