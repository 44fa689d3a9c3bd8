#include <cstdio>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "importer/CatalogueImporter.h"

CLI::App* AddImportCommand(CLI::App& app, ImportOptions& options)
{
    CLI::App* command = app.add_subcommand(
        "import", "Write a catalogue from the game's data tables in DIR (runes.txt, misc.txt, ...) to standard output");
    command->add_option("DIR", options.folder, "folder of the game's .txt tables and D2R string files (*.json)")
        ->required();
    command->add_option("--strings", options.stringFiles,
                        "a string file (JSON: key -> text, or D2R's [{Key, enUS}]); may be given again, later wins");
    return command;
}

int RunImportCommand(const ImportOptions& options)
{
    std::string catalogue;
    ImportReport report;
    const bool imported = ImportCatalogue(options.folder, options.stringFiles, &catalogue, report);
    for (const ImportProblem& problem : report.Problems())
        std::fprintf(stderr, "tolvane-cli: %s: %s\n", problem.error ? "error" : "warning", problem.text.c_str());
    if (!imported)
        return EXIT_NO_CATALOGUE;
    std::fwrite(catalogue.data(), 1, catalogue.size(), stdout);
    return EXIT_OK;
}
