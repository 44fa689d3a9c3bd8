#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/StandardOutput.h"

namespace {

// The rune tokens of the flags set, in rune order.
std::string FlaggedRunes(const RuneWordEntry& entry)
{
    std::string tokens;
    for (int rune = 0; rune < RUNE_COUNT; ++rune) {
        if (!entry.runes[rune])
            continue;
        if (!tokens.empty())
            tokens += ' ';
        tokens += RUNE_TABLE[rune].fileToken;
    }
    return tokens;
}

}  // namespace

CLI::App* AddListCommand(CLI::App& app, ListOptions& options)
{
    CLI::App* command = app.add_subcommand("list", "Print every rune word of the catalogue");
    AddCommonOptions(*command, options.file, options.format);
    return command;
}

int RunListCommand(const ListOptions& options)
{
    const auto catalogue = LoadCommandCatalogue(options.file);
    if (!catalogue)
        return EXIT_NO_CATALOGUE;

    switch (ResolveOutputFormat(options.format)) {
    case OutputFormat::Tsv:
        for (int i = 0; i < catalogue->Count(); ++i) {
            const RuneWordEntry& entry = catalogue->Entry(i);
            WriteOut(TsvLine({std::to_string(entry.level), FlaggedRunes(entry), entry.runeText,
                              std::to_string(entry.itemTypes), entry.itemTypeText,
                              entry.name, entry.description}));
        }
        break;
    case OutputFormat::Table: {
        std::vector<std::vector<std::string>> rows;
        for (int i = 0; i < catalogue->Count(); ++i) {
            const RuneWordEntry& entry = catalogue->Entry(i);
            rows.push_back({std::to_string(entry.level), RuneTokens(entry.runeText), entry.name,
                            entry.itemTypeText});
        }
        WriteOut(FormatTable({"Clvl", "Runes", "Name", "Item types"}, rows));
        break;
    }
    case OutputFormat::Json: {
        nlohmann::json words = nlohmann::json::array();
        for (int i = 0; i < catalogue->Count(); ++i) {
            const RuneWordEntry& entry = catalogue->Entry(i);
            words.push_back({{"level", entry.level},
                             {"runes", JsonStringList(BlankSeparated(entry.runeText))},
                             {"name", entry.name},
                             {"itemTypes", entry.itemTypeText},
                             {"itemTypeMask", entry.itemTypes},
                             {"description", LinesForJson(entry.description)}});
        }
        PrintJson(words);
        break;
    }
    }
    return EXIT_OK;
}
