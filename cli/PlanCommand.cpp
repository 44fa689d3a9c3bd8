#include <algorithm>
#include <cstdio>
#include <set>

#include "catalogue/LetterCase.h"

#include "catalogue/RuneTables.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "planner/CubeRecipes.h"
#include "planner/Planner.h"

namespace {

const char* StatusName(PlanStatus status)
{
    switch (status) {
    case PlanStatus::Ready: return "ready";
    case PlanStatus::Cube: return "cube";
    case PlanStatus::Missing: break;
    }
    return "missing";
}

// A whole number within [low, high] into `value`, or a usage problem.
bool ParseBounded(const std::string& option, const std::string& text, int32_t low, int32_t high, int32_t* value,
                  std::string* problem)
{
    if (!ParseStrictInt(text.c_str(), value) || *value < low || *value > high) {
        *problem = "bad number for " + option + ": " + text;
        return false;
    }
    return true;
}

// The tokens the word lacks, in word order.
std::vector<std::string> MissingTokens(const PlanRow& row)
{
    std::vector<std::string> missing;
    for (int position : row.missing)
        missing.push_back(row.tokens[position]);
    return missing;
}

std::string Joined(const std::vector<std::string>& items, const char* separator)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
}

std::string UpgradesField(const PlanRow& row)
{
    std::vector<std::string> items;
    for (const PlanUpgrade& upgrade : row.upgrades) {
        items.push_back(std::to_string(upgrade.times) + " " + RUNE_TABLE[upgrade.fromRune].fileToken + ">" +
                        RUNE_TABLE[upgrade.fromRune + 1].fileToken);
    }
    return Joined(items, ";");
}

std::string GemsField(const PlanRow& row)
{
    std::vector<std::string> items;
    for (const PlanUpgrade& upgrade : row.upgrades) {
        if (const char* gem = CUBE_RECIPES[upgrade.fromRune].gem)
            items.push_back(std::to_string(upgrade.times) + " " + gem);
    }
    return Joined(items, ";");
}

// "2 x (2 Sur + Flawless Amethyst -> Ber)" per recipe, lowest rune first.
std::string SpelledOutPlan(const PlanRow& row)
{
    std::vector<std::string> items;
    for (const PlanUpgrade& upgrade : row.upgrades) {
        const CubeRecipe& recipe = CUBE_RECIPES[upgrade.fromRune];
        std::string item = std::to_string(upgrade.times) + " x (" + std::to_string(recipe.count) + " " +
                           RUNE_TABLE[upgrade.fromRune].caption;
        if (recipe.gem)
            item += std::string(" + ") + recipe.gem;
        item += std::string(" -> ") + RUNE_TABLE[upgrade.fromRune + 1].caption + ")";
        items.push_back(item);
    }
    return Joined(items, ", ");
}

nlohmann::json JsonOf(const RuneWordEntry& entry, const PlanRow& row)
{
    nlohmann::json upgrades = nlohmann::json::array();
    for (const PlanUpgrade& upgrade : row.upgrades) {
        const char* gem = CUBE_RECIPES[upgrade.fromRune].gem;
        upgrades.push_back({{"from", RUNE_TABLE[upgrade.fromRune].fileToken},
                            {"to", RUNE_TABLE[upgrade.fromRune + 1].fileToken},
                            {"times", upgrade.times},
                            {"gem", gem ? nlohmann::json(gem) : nlohmann::json(nullptr)}});
    }
    return {{"level", entry.level},
            {"runes", JsonStringList(row.tokens)},
            {"name", Utf8FromWindows1252(entry.name)},
            {"status", StatusName(row.status)},
            {"missing", JsonStringList(MissingTokens(row))},
            {"upgrades", upgrades},
            {"itemTypes", Utf8FromWindows1252(entry.itemTypeText)},
            {"description", LinesForJson(entry.description)}};
}

}  // namespace

CLI::App* AddPlanCommand(CLI::App& app, PlanOptions& options)
{
    CLI::App* command =
        app.add_subcommand("plan", "Rune words by what you still lack, counting runes; --cube plans upgrades");
    AddCommonOptions(*command, options.file, options.format);
    command->add_option("--have", options.have,
                        "runes you own: comma-separated RUNE or RUNE:COUNT (ber:2,jah,tal:12), or all for one of each");
    CLI::Option* types = command->add_option("--types", options.types, "categories as in search (default: all)");
    CLI::Option* mask = command->add_option("--mask", options.mask, "categories as a number");
    types->excludes(mask);
    command->add_option("--min", options.minText, "lowest required level, 1 to 99 (1)");
    command->add_option("--max", options.maxText, "highest required level, 1 to 99 (99)");
    command->add_option("--text", options.text, "words that must all occur in the name, categories or properties");
    command->add_option("--sockets", options.sockets, "only words of exactly this many runes");
    command->add_flag("--cube", options.cube, "count runes the cube can make from your spare runes");
    command->add_option("--limit", options.limit, "print only the first N rows");
    command->add_option("--base", options.base,
                        "only words this base item can carry (Monarch, \"phase blade\"); with --sockets, a base of "
                        "exactly that many sockets");
    command->add_option("--bases-file", options.basesFile,
                        "bases file for --base (default: d2bases.tsv here, else beside the program)");
    return command;
}

int RunPlanCommand(const PlanOptions& options)
{
    std::string problem;
    RuneHoard hoard{};
    if (!options.have.empty() && !ParseRuneHoard(options.have, hoard, &problem))
        return UsageError(problem);
    PlanFilter filter;
    if (!ParseTypeFilter(options.types, options.mask, IT_ALL, &filter.typeMask, &problem))
        return UsageError(problem);
    int32_t sockets = 0, limit = -1;
    if (!options.sockets.empty() && !ParseBounded("--sockets", options.sockets, 1, 6, &sockets, &problem))
        return UsageError(problem);
    filter.sockets = sockets;
    if (!options.limit.empty() && !ParseBounded("--limit", options.limit, 0, INT32_MAX, &limit, &problem))
        return UsageError(problem);
    if (!ParseStrictInt(options.minText.c_str(), &filter.minLevel))
        return UsageError("bad number for --min: " + options.minText);
    if (!ParseStrictInt(options.maxText.c_str(), &filter.maxLevel))
        return UsageError("bad number for --max: " + options.maxText);
    if (filter.minLevel < 1 || filter.minLevel > 99 || filter.maxLevel < 1 || filter.maxLevel > 99) {
        std::fprintf(stderr, "tolvane-cli: levels run from 1 to 99: --min %d --max %d\n", filter.minLevel,
                     filter.maxLevel);
        return EXIT_REFUSED;
    }
    if (filter.minLevel > filter.maxLevel) {
        std::fprintf(stderr, "tolvane-cli: --min %d is above --max %d\n", filter.minLevel, filter.maxLevel);
        return EXIT_REFUSED;
    }
    filter.textWords = BlankSeparated(options.text);

    const auto catalogue = LoadCommandCatalogue(options.file);
    if (!catalogue)
        return EXIT_NO_CATALOGUE;

    std::vector<PlanRow> rows = PlanWords(*catalogue, hoard, filter, options.cube);
    if (!options.base.empty()) {
        BasesFile bases;
        if (!LoadCommandBases(options.basesFile, &bases))
            return EXIT_NO_CATALOGUE;
        std::set<std::string> words;
        std::vector<std::string> names;
        for (const BaseRecord& record : bases.records) {
            if (EqualIgnoringCase(record.base, options.base))
                words.insert(record.word);
            names.push_back(record.base);
        }
        if (words.empty())
            return UsageError(UnknownNameProblem("base", options.base, names));
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const PlanRow& row) {
                                      return !words.count(Utf8FromWindows1252(catalogue->Entry(row.entryIndex).name));
                                  }),
                   rows.end());
    }
    if (limit >= 0 && rows.size() > static_cast<size_t>(limit))
        rows.resize(static_cast<size_t>(limit));

    switch (ResolveOutputFormat(options.format)) {
    case OutputFormat::Tsv:
        for (const PlanRow& row : rows) {
            const RuneWordEntry& entry = catalogue->Entry(row.entryIndex);
            std::printf("%d\t%s\t%s\t%s\t%s\t%s\t%s\n", entry.level, Joined(row.tokens, " ").c_str(),
                        EscapeText(entry.name).c_str(), StatusName(row.status), Joined(MissingTokens(row), " ").c_str(),
                        UpgradesField(row).c_str(), GemsField(row).c_str());
        }
        break;
    case OutputFormat::Table: {
        std::vector<std::vector<std::string>> cells;
        for (const PlanRow& row : rows) {
            const RuneWordEntry& entry = catalogue->Entry(row.entryIndex);
            cells.push_back({std::to_string(entry.level), Joined(row.tokens, " "), entry.name, StatusName(row.status),
                             Joined(MissingTokens(row), " "), SpelledOutPlan(row)});
        }
        std::fputs(FormatTable({"Clvl", "Runes", "Name", "Status", "Missing", "Cube plan"}, cells).c_str(), stdout);
        break;
    }
    case OutputFormat::Json: {
        nlohmann::json json = nlohmann::json::array();
        for (const PlanRow& row : rows)
            json.push_back(JsonOf(catalogue->Entry(row.entryIndex), row));
        PrintJson(json);
        break;
    }
    }
    return EXIT_OK;
}
