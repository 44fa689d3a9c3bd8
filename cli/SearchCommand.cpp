#include "catalogue/RuneTables.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/StandardOutput.h"
#include "planner/RuneHoard.h"
#include "search/ResultTexts.h"
#include "search/SearchQuery.h"

CLI::App* AddSearchCommand(CLI::App& app, SearchOptions& options)
{
    CLI::App* command = app.add_subcommand("search", "One press of Search: the rune words you can make");
    AddQueryOptions(*command, options.query, "none: nothing is found");
    command->add_option("--min", options.minText,
                        "lowest character level, read as the level box reads it (" + options.minText + ")");
    command->add_option("--max", options.maxText, "highest character level (" + options.maxText + ")");
    AddRunesOption(*command, "--runes", options.runes, "runes you own: comma-separated (tal,Eth,ORT) or all");
    command->add_option("--mode", options.mode, "total (every rune owned) or partial (one is enough)")
        ->check(CLI::IsMember({"total", "partial"}));
    command->add_option("--details", options.details, "also print the details of this row (from 0)")
        ->check(CLI::NonNegativeNumber);
    return command;
}

int RunSearchCommand(const SearchOptions& options)
{
    SearchQuery query = MakeDefaultQuery();
    query.typeMask = TypeFilter(options.query, 0);
    for (int rune = 0; rune < RUNE_COUNT; ++rune)
        query.selectedRunes[rune] = options.runes[rune] > 0;
    query.matchMode = options.mode == "partial" ? MATCH_PARTIAL : MATCH_TOTAL;
    const int32_t detailsRow = options.details;

    const auto catalogue = LoadCommandCatalogue(options.query.file);
    if (!catalogue)
        return EXIT_NO_CATALOGUE;

    query.minLevel = LevelFromText(options.minText.c_str());
    query.maxLevel = LevelFromText(options.maxText.c_str());
    if (const char* refusal = CheckLevelRange(query.minLevel, query.maxLevel)) {
        StderrMessageSink().ShowMessage(refusal);
        return EXIT_REFUSED;
    }

    const std::vector<int> matches = RunSearch(*catalogue, query);
    const std::vector<ResultRow> rows = BuildResultRows(*catalogue, matches);
    const bool detailsWanted = detailsRow >= 0;
    if (detailsWanted && detailsRow >= static_cast<int32_t>(rows.size()))
        return UsageError("--details " + std::to_string(detailsRow) + " is not a listed row");
    const std::string countText = FormatCountText(static_cast<int>(rows.size()));
    const std::string details =
        detailsWanted ? DetailsText(catalogue->Entry(FindEntryOfRow(*catalogue, detailsRow))) : std::string();

    switch (ResolveOutputFormat(options.query.format)) {
    case OutputFormat::Tsv:
        for (size_t row = 0; row < rows.size(); ++row)
            WriteOut(TsvLine({std::to_string(row), rows[row].level, rows[row].runeText, rows[row].name}));
        WriteOut(countText + "\n");
        if (detailsWanted)
            WriteOut("details: " + EscapeText(details.c_str()) + "\n");
        break;
    case OutputFormat::Table: {
        std::vector<std::vector<std::string>> cells;
        for (size_t row = 0; row < rows.size(); ++row)
            cells.push_back({std::to_string(row), rows[row].level, RuneTokens(rows[row].runeText.c_str()),
                             rows[row].name});
        WriteOut(FormatTable({"Row", "Clvl", "Rune word", "Item name"}, cells));
        WriteOut(countText + "\n");
        if (detailsWanted)
            WriteOut("\n" + LinesForJson(details.c_str()) + "\n");
        break;
    }
    case OutputFormat::Json: {
        nlohmann::json json = {{"count", rows.size()}, {"countText", countText}, {"rows", nlohmann::json::array()}};
        for (size_t row = 0; row < rows.size(); ++row) {
            json["rows"].push_back({{"row", row},
                                    {"level", catalogue->Entry(matches[row]).level},
                                    {"runes", JsonStringList(BlankSeparated(rows[row].runeText))},
                                    {"name", rows[row].name}});
        }
        if (detailsWanted)
            json["details"] = LinesForJson(details.c_str());
        PrintJson(json);
        break;
    }
    }
    return EXIT_OK;
}
