#include <cstdio>

#include "catalogue/DecimalText.h"
#include "catalogue/FileOpen.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "importer/SaveFactsWriter.h"

namespace {

// "96,97,98=DIR": the save versions a folder of tables reads.
CLI::Validator SourceValidator()
{
    return CLI::Validator(
        [](const std::string& text) -> std::string {
            const size_t equals = text.find('=');
            if (equals == std::string::npos || equals == 0 || equals + 1 == text.size())
                return "give VERSIONS=FOLDER, for example 105=data/source";
            size_t start = 0;
            for (;;) {
                const size_t comma = text.find(',', start);
                const size_t end = comma == std::string::npos || comma > equals ? equals : comma;
                int64_t version = 0;
                if (!ParseWholeDecimal(text.substr(start, end - start), 1, 255, &version))
                    return "'" + text.substr(start, end - start) + "' is not a save version (96, 99, 105 ...)";
                if (end == equals)
                    return {};
                start = end + 1;
            }
        },
        "VERSIONS=FOLDER");
}

FactsSource SourceOf(const std::string& text)
{
    FactsSource source;
    const size_t equals = text.find('=');
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string::npos || comma > equals ? equals : comma;
        int64_t version = 0;
        ParseWholeDecimal(text.substr(start, end - start), 1, 255, &version);
        source.versions.push_back(static_cast<int>(version));
        if (end == equals)
            break;
        start = end + 1;
    }
    source.folder = PathFromUtf8(text.substr(equals + 1));
    return source;
}

}  // namespace

CLI::App* AddFactsCommand(CLI::App& app, FactsOptions& options)
{
    CLI::App* command = app.add_subcommand(
        "facts", "Write the save facts (d2saves.tsv) from folders of the game's tables to standard output");
    command
        ->add_option("SOURCE", options.sources,
                     "VERSIONS=FOLDER: the save versions a folder of tables reads (96,97,98=lod 99=d2r-2.6 105=d2r-3.1)")
        ->required()
        ->check(SourceValidator());
    command->add_option("--strings", options.stringFiles,
                        "a string file for every folder, after its own (the names the game shows for LoD's tables); "
                        "may be given again");
    return command;
}

int RunFactsCommand(const FactsOptions& options)
{
    std::vector<FactsSource> sources;
    for (const std::string& text : options.sources) {
        sources.push_back(SourceOf(text));
        for (const std::string& file : options.stringFiles)
            sources.back().stringFiles.push_back(PathFromUtf8(file));
    }
    ImportReport report;
    std::string text;
    const bool written = WriteSaveFacts(sources, &text, report);
    for (const ImportProblem& problem : report.Problems())
        std::fprintf(stderr, "tolvane-cli: %s: %s\n", problem.error ? "error" : "warning", problem.text.c_str());
    if (!written)
        return EXIT_NO_CATALOGUE;
    WriteOut(text);
    return EXIT_OK;
}
