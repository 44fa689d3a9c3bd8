#include <algorithm>
#include <map>
#include <cstdio>
#include <set>

#include "catalogue/LetterCase.h"

#include "catalogue/RuneTables.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/HoardText.h"
#include "cli/SaveFiles.h"
#include "cli/StandardOutput.h"
#include "planner/CubeRecipes.h"
#include "planner/PlanTable.h"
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

// The cube's steps as the planner window shows them, lowest rune first.
std::string SpelledOutPlan(const PlanRow& row)
{
    return row.status == PlanStatus::Cube ? WantedText(row) : std::string();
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

// The player's own bases that can carry each word: exactly its sockets, and
// a base the bases file lists for it.
using BasesByWord = std::map<std::string, std::vector<OwnedBaseAt>>;

BasesByWord OwnedBasesByWord(const std::vector<SaveFileHoard>& files, const BasesFile& bases)
{
    BasesByWord byWord;
    const std::vector<OwnedBaseAt> owned = OwnedBasesOf(files);
    // In file order within each word, as the files and places came.
    for (const OwnedBaseAt& item : owned) {
        for (const BaseRecord& record : bases.records) {
            if (CarriesWordOf(item.base, record))
                byWord[record.word].push_back(item);
        }
    }
    return byWord;
}

// "Monarch (stash of Barbarian.d2s)", "Monarch (superior, ethereal, stash of
// Barbarian.d2s)", for the table.
std::string OwnedText(const std::vector<OwnedBaseAt>& owned)
{
    std::string text;
    for (const OwnedBaseAt& item : owned) {
        const std::string kind = std::string(item.base.superior ? "superior, " : "") +
                                 (item.base.ethereal ? "ethereal, " : "");
        text += (text.empty() ? "" : ", ") + item.base.name + " (" + kind + item.place + " of " +
                FileNameOf(item.file) + ")";
    }
    return text;
}

// "uit 4@FILE:stash;...", for TSV.
std::string OwnedField(const std::vector<OwnedBaseAt>& owned)
{
    std::string field;
    for (const OwnedBaseAt& item : owned)
        field += (field.empty() ? "" : ";") + BaseItemText(item.base) + "@" + item.file + ":" + item.place;
    return field;
}

// The filter of the options; false, with the refusal told, for a level range
// outside the game's or upside down.
bool MakePlanFilter(const PlanOptions& options, PlanFilter* filter)
{
    filter->typeMask = TypeFilter(options.query, IT_ALL);
    filter->sockets = options.sockets;
    filter->minLevel = options.minLevel;
    filter->maxLevel = options.maxLevel;
    filter->textWords = BlankSeparated(options.text);
    if (!IsCharacterLevel(filter->minLevel) || !IsCharacterLevel(filter->maxLevel)) {
        std::fprintf(stderr, "tolvane-cli: levels run from %d to %d: --min %d --max %d\n", LOWEST_LEVEL,
                     HIGHEST_LEVEL, filter->minLevel, filter->maxLevel);
        return false;
    }
    if (filter->minLevel > filter->maxLevel) {
        std::fprintf(stderr, "tolvane-cli: --min %d is above --max %d\n", filter->minLevel, filter->maxLevel);
        return false;
    }
    return true;
}

// The names (UTF-8) of the words base `baseName` can carry, from the bases
// file; false, told, when the file cannot be read or the base is unknown.
bool WordsOfBase(const PlanOptions& options, std::set<std::string>* words, int* status)
{
    BasesFile bases;
    if (!LoadCommandBases(options.basesFile, &bases)) {
        *status = EXIT_NO_CATALOGUE;
        return false;
    }
    std::vector<std::string> names;
    for (const BaseRecord& record : bases.records) {
        if (EqualIgnoringCase(record.base, options.base))
            words->insert(record.word);
        names.push_back(record.base);
    }
    if (words->empty()) {
        *status = UsageError(UnknownNameProblem("base", options.base, names));
        return false;
    }
    return true;
}

// With `owned` (plan --saves), each row also names the player's own bases
// that can carry the word.
void PrintPlan(const RuneWordCatalogue& catalogue, const std::vector<PlanRow>& rows, const std::string& format,
               const BasesByWord* owned)
{
    static const std::vector<OwnedBaseAt> none;
    auto ownedOf = [&](const RuneWordEntry& entry) -> const std::vector<OwnedBaseAt>& {
        const auto found = owned ? owned->find(Utf8FromWindows1252(entry.name)) : BasesByWord::const_iterator();
        return owned && found != owned->end() ? found->second : none;
    };
    switch (ResolveOutputFormat(format)) {
    case OutputFormat::Tsv:
        for (const PlanRow& row : rows) {
            const RuneWordEntry& entry = catalogue.Entry(row.entryIndex);
            std::vector<std::string> fields = {std::to_string(entry.level), Joined(row.tokens, " "),
                                               Utf8FromWindows1252(entry.name), StatusName(row.status),
                                               Joined(MissingTokens(row), " "), UpgradesField(row), GemsField(row)};
            if (owned)
                fields.push_back(OwnedField(ownedOf(entry)));
            WriteOut(TsvLine(fields));
        }
        break;
    case OutputFormat::Table: {
        std::vector<std::vector<std::string>> cells;
        for (const PlanRow& row : rows) {
            const RuneWordEntry& entry = catalogue.Entry(row.entryIndex);
            cells.push_back({std::to_string(entry.level), Joined(row.tokens, " "), Utf8FromWindows1252(entry.name),
                             StatusName(row.status), Joined(MissingTokens(row), " "), SpelledOutPlan(row)});
            if (owned)
                cells.back().push_back(OwnedText(ownedOf(entry)));
        }
        std::vector<std::string> header = {"Clvl", "Runes", "Name", "Status", "Missing", "Cube plan"};
        if (owned)
            header.push_back("Your bases");
        WriteOut(FormatTable(header, cells));
        break;
    }
    case OutputFormat::Json: {
        nlohmann::json json = nlohmann::json::array();
        for (const PlanRow& row : rows) {
            const RuneWordEntry& entry = catalogue.Entry(row.entryIndex);
            json.push_back(JsonOf(entry, row));
            if (!owned)
                continue;
            nlohmann::json bases = nlohmann::json::array();
            for (const OwnedBaseAt& item : ownedOf(entry)) {
                bases.push_back({{"code", item.base.code}, {"name", item.base.name}, {"sockets", item.base.sockets},
                                 {"superior", item.base.superior}, {"ethereal", item.base.ethereal},
                                 {"file", item.file}, {"place", item.place}});
            }
            json.back()["yourBases"] = bases;
        }
        PrintJson(json);
        break;
    }
    }
}

}  // namespace

CLI::App* AddPlanCommand(CLI::App& app, PlanOptions& options)
{
    CLI::App* command =
        app.add_subcommand("plan", "Rune words by what you still lack, counting runes; --cube plans upgrades");
    AddQueryOptions(*command, options.query, "none: all");
    AddRunesOption(*command, "--have", options.have,
                   "runes you own: comma-separated RUNE or RUNE:COUNT (ber:2,jah,tal:12), or all for one of each");
    const std::string levels = std::to_string(LOWEST_LEVEL) + " to " + std::to_string(HIGHEST_LEVEL);
    command->add_option("--min", options.minLevel,
                        "lowest required level, " + levels + " (" + std::to_string(LOWEST_LEVEL) + ")");
    command->add_option("--max", options.maxLevel,
                        "highest required level, " + levels + " (" + std::to_string(HIGHEST_LEVEL) + ")");
    command->add_option("--text", options.text, "words that must all occur in the name, categories or properties");
    command->add_option("--sockets", options.sockets, "only words of exactly this many runes")
        ->check(CLI::Range(1, MAX_WORD_RUNES));
    command->add_flag("--cube", options.cube, "count runes the cube can make from your spare runes");
    command->add_option("--limit", options.limit, "print only the first N rows")->check(CLI::NonNegativeNumber);
    command->add_option("--base", options.base,
                        "only words this base item can carry (Monarch, \"phase blade\"); with --sockets, a base of "
                        "exactly that many sockets");
    command->add_option("--bases-file", options.basesFile,
                        "bases file for --base and --saves (default: d2bases.tsv here, else beside the program)");
    command
        ->add_option_function<std::vector<std::string>>(
            "--saves",
            [&options](const std::vector<std::string>& paths) {
                // "--saves" alone gives one empty value.
                options.saves = true;
                for (const std::string& path : paths) {
                    if (!path.empty())
                        options.savePaths.push_back(path);
                }
            },
            "add the runes of these save files or folders (on Windows, none: the game's saves folder), and list "
            "your empty bases that can carry each word")
        ->expected(0, CLI::detail::expected_max_vector_size)
        ->allow_extra_args();
    command->add_option("--facts-file", options.factsFile,
                        "save facts for --saves (default: d2saves.tsv here, else beside the program)");
    return command;
}

int RunPlanCommand(const PlanOptions& options)
{
    PlanFilter filter;
    if (!MakePlanFilter(options, &filter))
        return EXIT_REFUSED;
    const auto catalogue = LoadCommandCatalogue(options.query.file);
    if (!catalogue)
        return EXIT_NO_CATALOGUE;
    RuneHoard hoard = options.have;
    std::vector<SaveFileHoard> files;
    BasesByWord owned;
    bool someUnread = false;
    if (options.saves) {
        int status = EXIT_OK;
        BasesFile bases;
        if (!ReadCommandSaves(options.savePaths, options.factsFile, &files, &someUnread, &status))
            return status;
        if (!LoadCommandBases(options.basesFile, &bases))
            return EXIT_NO_CATALOGUE;
        const RuneHoard saved = TotalRunes(files);
        for (int rune = 0; rune < RUNE_COUNT; ++rune)
            hoard[rune] += saved[rune];
        owned = OwnedBasesByWord(files, bases);
    }
    std::vector<PlanRow> rows = PlanWords(*catalogue, hoard, filter, options.cube);
    if (!options.base.empty()) {
        std::set<std::string> words;
        int status = EXIT_OK;
        if (!WordsOfBase(options, &words, &status))
            return status;
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const PlanRow& row) {
                                      return !words.count(Utf8FromWindows1252(catalogue->Entry(row.entryIndex).name));
                                  }),
                   rows.end());
    }
    if (options.limit >= 0 && rows.size() > static_cast<size_t>(options.limit))
        rows.resize(static_cast<size_t>(options.limit));
    PrintPlan(*catalogue, rows, options.query.format, options.saves ? &owned : nullptr);
    return someUnread ? EXIT_SOME_SAVES_UNREAD : EXIT_OK;
}
