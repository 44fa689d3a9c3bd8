#include <cstdio>

#include "catalogue/FileOpen.h"
#include "catalogue/TextEncoding.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "importer/CatalogueImporter.h"

CLI::App* AddImportCommand(CLI::App& app, ImportOptions& options)
{
    CLI::App* command = app.add_subcommand(
        "import", "Write a catalogue from the game's data tables in DIR (runes.txt, misc.txt, ...) to standard output");
    command->add_option("DIR", options.folder, "folder of the game's .txt tables and D2R string files (*.json)")
        ->required();
    command->add_option("--strings", options.stringFiles,
                        "a string file (JSON: key -> text, or D2R's [{Key, enUS}]); may be given again, later wins");
    command->add_option("--bases", options.basesFile,
                        "also write the base items that can carry each word to this file (d2bases.tsv)");
    return command;
}

int RunImportCommand(const ImportOptions& options)
{
    ImportedFiles files;
    ImportReport report;
    std::vector<std::filesystem::path> stringFiles;
    for (const std::string& file : options.stringFiles)
        stringFiles.push_back(PathFromUtf8(file));
    const bool imported = ImportCatalogue(PathFromUtf8(options.folder), stringFiles, &files, report);
    for (const ImportProblem& problem : report.Problems())
        std::fprintf(stderr, "tolvane-cli: %s: %s\n", problem.error ? "error" : "warning", problem.text.c_str());
    if (!imported)
        return EXIT_NO_CATALOGUE;
    std::string problem;
    if (!options.basesFile.empty() && !WriteFileReplacing(PathFromUtf8(options.basesFile), files.bases, &problem)) {
        std::fprintf(stderr, "tolvane-cli: %s cannot be written: %s\n", options.basesFile.c_str(), problem.c_str());
        return EXIT_NO_CATALOGUE;
    }
    // The catalogue's own bytes (Windows-1252, as the dialog reads it) for a
    // file or a pipe; a terminal shows it in UTF-8 like every other output.
    WriteOut(OutputIsTerminal() ? Utf8FromWindows1252(files.catalogue) : files.catalogue);
    return EXIT_OK;
}
