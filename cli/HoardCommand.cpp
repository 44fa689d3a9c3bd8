#include <map>

#include "catalogue/BasesFormat.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/HoardText.h"
#include "cli/CommandSaves.h"
#include "plannerview/SaveReadSummary.h"
#include "cli/Output.h"
#include "cli/StandardOutput.h"
#include "planner/HoardFile.h"
#include "plannerview/SaveWorlds.h"

namespace {

const std::vector<std::string>& HoardFormatNames()
{
    static const std::vector<std::string> names = {"table", "tsv", "json", "have"};
    return names;
}

// One line per file, place, kind and item, as TSV and the table show them.
std::vector<std::vector<std::string>> HoardRows(const std::vector<SaveFileHoard>& files)
{
    std::vector<std::vector<std::string>> rows;
    for (const SaveFileHoard& file : files) {
        for (const SavePlace& place : file.places) {
            for (int rune = 0; rune < RUNE_COUNT; ++rune) {
                if (place.runes[rune] > 0)
                    rows.push_back({file.file, place.name, "rune", RUNE_TABLE[rune].caption,
                                    std::to_string(place.runes[rune]), "", WorldKey(file.world)});
            }
            for (const auto& [code, count] : place.gems)
                rows.push_back({file.file, place.name, "gem", file.gemNames.at(code), std::to_string(count), "",
                                WorldKey(file.world)});
            std::map<std::string, std::pair<int, std::string>> bases;  // item -> count, name
            for (const OwnedBase& base : place.bases) {
                auto& entry = bases[BaseItemText(base)];
                ++entry.first;
                entry.second = base.name;
            }
            for (const auto& [item, counted] : bases)
                rows.push_back({file.file, place.name, "base", item, std::to_string(counted.first), counted.second,
                                WorldKey(file.world)});
        }
    }
    return rows;
}

// Gems by their shown name, in the order of their codes.
nlohmann::json JsonOfGems(const GemCounts& gems, const std::map<std::string, std::string>& names)
{
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [code, count] : gems)
        json[names.at(code)] = count;
    return json;
}

nlohmann::json JsonOfFile(const SaveFileHoard& file)
{
    nlohmann::json places = nlohmann::json::array();
    for (const SavePlace& place : file.places) {
        nlohmann::json runes = nlohmann::json::object(), bases = nlohmann::json::array();
        for (int rune = 0; rune < RUNE_COUNT; ++rune) {
            if (place.runes[rune] > 0)
                runes[RUNE_TABLE[rune].caption] = place.runes[rune];
        }
        for (const OwnedBase& base : place.bases) {
            bases.push_back({{"code", base.code}, {"name", base.name}, {"kind", base.kind}, {"sockets", base.sockets},
                             {"superior", base.superior}, {"ethereal", base.ethereal}});
        }
        places.push_back(
            {{"place", place.name}, {"runes", runes}, {"gems", JsonOfGems(place.gems, file.gemNames)}, {"bases", bases}});
    }
    nlohmann::json json = {{"file", file.file},
                           {"kind", file.kind == SaveFileKind::Character ? "character" : "shared stash"},
                           {"version", file.version},
                           {"world", WorldKey(file.world)},
                           {"read", file.Read()},
                           {"places", places}};
    if (file.kind == SaveFileKind::Character)
        json["character"] = file.characterName;
    if (!file.Read())
        json["problem"] = file.problem;
    return json;
}

// The runes, rune total, gems and gem total of `files`, as JSON keys.
nlohmann::json JsonOfTotals(const std::vector<SaveFileHoard>& files)
{
    const RuneHoard total = TotalRunes(files);
    const GemCounts gems = TotalGems(files);
    nlohmann::json runes = nlohmann::json::object();
    for (int rune = 0; rune < RUNE_COUNT; ++rune) {
        if (total[rune] > 0)
            runes[RUNE_TABLE[rune].caption] = total[rune];
    }
    return {{"runes", runes},
            {"runeTotal", RuneCountTotal(total)},
            {"gems", JsonOfGems(gems, GemNamesOf(files))},
            {"gemTotal", GemCountTotal(gems)},
            {"baseTotal", BaseCount(files)}};
}

// The totals of `files` as one --have list, the gems as the cube file names
// and orders them.
std::string HaveLineOf(const std::vector<SaveFileHoard>& files, const CubeRules& rules)
{
    PlanHave have;
    have.runes = TotalRunes(files);
    have.gems = TotalGems(files);
    have.gemsKnown = true;
    return HaveListText(have, rules);
}

// `files`: those of the worlds shown; `world`: the one world whose totals
// stand for the whole (have, and the JSON's own totals).
void PrintHoard(const std::vector<SaveFileHoard>& files, const SaveWorld& world, const std::string& format,
                const std::vector<std::string>& named, const CubeRules& rules)
{
    const std::vector<SaveFileHoard> chosen = FilesOfWorld(files, world);
    if (format == "have") {
        WriteOut(HaveLineOf(chosen, rules) + "\n");
        return;
    }
    const std::vector<WorldTotals> worlds = WorldsOf(files);
    if (format == "json") {
        nlohmann::json list = nlohmann::json::array(), worldList = nlohmann::json::array();
        for (const SaveFileHoard& file : files)
            list.push_back(JsonOfFile(file));
        for (const WorldTotals& totals : worlds) {
            nlohmann::json entry = {{"world", WorldKey(totals.world)},
                                    {"title", WorldLine(totals)},
                                    {"characters", totals.characters},
                                    {"stashes", totals.stashes}};
            entry.update(JsonOfTotals(FilesOfWorld(files, totals.world)));
            worldList.push_back(entry);
        }
        nlohmann::json json = {{"files", list}, {"world", WorldKey(world)}, {"worlds", worldList}};
        json.update(JsonOfTotals(chosen));
        PrintJson(json);
        return;
    }
    const std::vector<std::vector<std::string>> rows = HoardRows(files);
    if (ResolveOutputFormat(format) == OutputFormat::Tsv) {
        for (const std::vector<std::string>& row : rows)
            WriteOut(TsvLine(row));
        return;
    }
    WriteOut(FormatTable({"File", "Place", "Kind", "Item", "Count", "Name", "World"}, rows));
    WriteOut("\n" + ReadSummary(files, named) + "\n");
    if (worlds.size() == 1) {
        const std::string have = HaveLineOf(chosen, rules);
        if (!have.empty())
            WriteOut("In all: " + have + "\n");
        return;
    }
    // Nothing crosses between worlds: each has its own total.
    for (const WorldTotals& totals : worlds) {
        const std::string have = HaveLineOf(FilesOfWorld(files, totals.world), rules);
        WriteOut(WorldKey(totals.world) + ": " + WorldLine(totals) + (have.empty() ? "" : "\n  " + have) + "\n");
    }
}

}  // namespace

CLI::App* AddHoardCommand(CLI::App& app, HoardOptions& options)
{
    CLI::App* command = app.add_subcommand(
        "hoard", "Your runes, gems and empty socketed bases, read from the game's save files (.d2s, .d2i)");
    AddSavePathsOption(*command, options.paths);
    command->add_option("--format", options.format,
                        "table, tsv, json, or have: one line for plan --have (default: table on a terminal, tsv "
                        "otherwise)")
        ->check(CLI::IsMember(HoardFormatNames()));
    AddFactsFileOption(*command, options.factsFile);
    command->add_option("--cube-file", options.cubeFile,
                        "the gems' names for the have line, as plan --have takes them" +
                            DataFileDefault(CUBE_FILE_NAME));
    AddWorldOption(*command, options.world);
    return command;
}

int RunHoardCommand(const HoardOptions& options)
{
    std::vector<SaveFileHoard> files;
    bool someUnread = false;
    int status = EXIT_OK;
    std::vector<SaveFileStamp> stamps;
    if (!ReadCommandSaves(options.paths, options.factsFile, &files, &someUnread, &status, &stamps))
        return status;
    SaveWorld world;
    // Only the --have line stands for one world; the other outputs show each apart.
    if (!ChooseCommandWorld(files, stamps, options.world, &world, &status, options.format != "have"))
        return status;
    // The have line (alone, or under the table) names the gems as plan --have reads them.
    CubeRules rules;
    if (options.format == "have" || ResolveOutputFormat(options.format) == OutputFormat::Table) {
        CubeFile cube;
        if (!LoadCommandCube(options.cubeFile, &cube))
            return EXIT_NO_CATALOGUE;
        rules = MakeCubeRules(cube);
    }
    PrintHoard(options.world.empty() ? files : FilesOfWorld(files, world), world, options.format, options.paths,
               rules);
    return someUnread ? EXIT_SOME_SAVES_UNREAD : EXIT_OK;
}
