#include <cstdio>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/Output.h"

namespace {

// A base's row for the table and TSV: base, kind, tier, sockets, item level,
// level, strength, dexterity.
std::vector<std::string> Cells(const BaseRecord& record)
{
    return {record.base,
            record.kind,
            record.tier,
            std::to_string(record.sockets),
            std::to_string(record.itemLevel),
            std::to_string(record.level),
            std::to_string(record.strength),
            std::to_string(record.dexterity)};
}

}  // namespace

CLI::App* AddBasesCommand(CLI::App& app, BasesOptions& options)
{
    CLI::App* command =
        app.add_subcommand("bases", "The base items that can carry the rune word NAME, with the item level each needs");
    command->add_option("NAME", options.word, "the rune word, in any letter case (Spirit, \"call to arms\")")
        ->required();
    command->add_option("--bases-file", options.basesFile,
                        "bases file to read (default: d2bases.tsv here, else beside the program)");
    AddFormatOption(*command, options.format);
    return command;
}

int RunBasesCommand(const BasesOptions& options)
{
    // The word's own records only; the whole file when the word is not
    // there, for the names close to it.
    BasesFile file;
    if (!LoadCommandBases(options.basesFile, &file, &options.word))
        return EXIT_NO_CATALOGUE;
    if (file.records.empty()) {
        if (!LoadCommandBases(options.basesFile, &file))
            return EXIT_NO_CATALOGUE;
        std::vector<std::string> words;
        for (const BaseRecord& record : file.records) {
            if (words.empty() || words.back() != record.word)
                words.push_back(record.word);
        }
        return UsageError(UnknownNameProblem("rune word", options.word, words));
    }
    const std::vector<BaseRecord>& records = file.records;

    switch (ResolveOutputFormat(options.format)) {
    case OutputFormat::Tsv:
        for (const BaseRecord& record : records)
            std::fputs(TsvLine(Cells(record)).c_str(), stdout);
        break;
    case OutputFormat::Table: {
        std::vector<std::vector<std::string>> rows;
        for (const BaseRecord& record : records)
            rows.push_back(Cells(record));
        std::printf("%s: %d runes, %zu bases\n", records[0].word.c_str(), records[0].runes, records.size());
        std::fputs(FormatTable({"Base", "Kind", "Tier", "Sockets", "Item level", "Clvl", "Str", "Dex"}, rows).c_str(),
                   stdout);
        break;
    }
    case OutputFormat::Json: {
        nlohmann::json bases = nlohmann::json::array();
        for (const BaseRecord& record : records) {
            bases.push_back({{"base", record.base},
                             {"kind", record.kind},
                             {"tier", record.tier},
                             {"sockets", record.sockets},
                             {"itemLevel", record.itemLevel},
                             {"level", record.level},
                             {"strength", record.strength},
                             {"dexterity", record.dexterity}});
        }
        PrintJson({{"word", records[0].word}, {"runes", records[0].runes}, {"bases", bases}});
        break;
    }
    }
    return EXIT_OK;
}
