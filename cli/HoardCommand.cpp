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
                                    std::to_string(place.runes[rune]), ""});
            }
            for (const auto& [code, count] : place.gems)
                rows.push_back({file.file, place.name, "gem", file.gemNames.at(code), std::to_string(count), ""});
            std::map<std::string, std::pair<int, std::string>> bases;  // item -> count, name
            for (const OwnedBase& base : place.bases) {
                auto& entry = bases[BaseItemText(base)];
                ++entry.first;
                entry.second = base.name;
            }
            for (const auto& [item, counted] : bases)
                rows.push_back({file.file, place.name, "base", item, std::to_string(counted.first), counted.second});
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
                           {"read", file.Read()},
                           {"places", places}};
    if (file.kind == SaveFileKind::Character)
        json["character"] = file.characterName;
    if (!file.Read())
        json["problem"] = file.problem;
    return json;
}

void PrintHoard(const std::vector<SaveFileHoard>& files, const std::string& format, const std::vector<std::string>& named)
{
    const RuneHoard total = TotalRunes(files);
    const GemCounts gems = TotalGems(files);
    const std::map<std::string, std::string> gemNames = GemNamesOf(files);
    if (format == "have") {
        WriteOut(HaveLine(total, gems, gemNames) + "\n");
        return;
    }
    if (format == "json") {
        nlohmann::json list = nlohmann::json::array();
        nlohmann::json runes = nlohmann::json::object();
        for (const SaveFileHoard& file : files)
            list.push_back(JsonOfFile(file));
        for (int rune = 0; rune < RUNE_COUNT; ++rune) {
            if (total[rune] > 0)
                runes[RUNE_TABLE[rune].caption] = total[rune];
        }
        PrintJson({{"files", list},
                   {"runes", runes},
                   {"runeTotal", RuneCountTotal(total)},
                   {"gems", JsonOfGems(gems, gemNames)},
                   {"gemTotal", GemCountTotal(gems)},
                   {"baseTotal", BaseCount(files)}});
        return;
    }
    const std::vector<std::vector<std::string>> rows = HoardRows(files);
    if (ResolveOutputFormat(format) == OutputFormat::Tsv) {
        for (const std::vector<std::string>& row : rows)
            WriteOut(TsvLine(row));
        return;
    }
    WriteOut(FormatTable({"File", "Place", "Kind", "Item", "Count", "Name"}, rows));
    WriteOut("\n" + ReadSummary(files, named) + "\n");
    const std::string have = HaveLine(total, gems, gemNames);
    if (!have.empty())
        WriteOut("In all: " + have + "\n");
}

}  // namespace

CLI::App* AddHoardCommand(CLI::App& app, HoardOptions& options)
{
    CLI::App* command = app.add_subcommand(
        "hoard", "Your runes, gems and empty socketed bases, read from the game's save files (.d2s, .d2i)");
    command->add_option("PATH", options.paths,
                        "save files or folders of them (default on Windows: the game's saves folder)");
    command->add_option("--format", options.format,
                        "table, tsv, json, or have: one line for plan --have (default: table on a terminal, tsv "
                        "otherwise)")
        ->check(CLI::IsMember(HoardFormatNames()));
    command->add_option("--facts-file", options.factsFile,
                        "save facts to read with (default: d2saves.tsv here, else beside the program)");
    return command;
}

int RunHoardCommand(const HoardOptions& options)
{
    std::vector<SaveFileHoard> files;
    bool someUnread = false;
    int status = EXIT_OK;
    if (!ReadCommandSaves(options.paths, options.factsFile, &files, &someUnread, &status))
        return status;
    PrintHoard(files, options.format, options.paths);
    return someUnread ? EXIT_SOME_SAVES_UNREAD : EXIT_OK;
}
