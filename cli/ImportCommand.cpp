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
    command->add_option("--cube", options.cubeFile,
                        "also write the cube's upgrades (cubemain.txt) and where each word can be made to this file "
                        "(d2cube.tsv)");
    command->add_option("--rolls", options.rollsFile,
                        "also write each word's rolled ranges and each base's sockets from Larzuk to this file "
                        "(d2rolls.tsv)");
    return command;
}

int RunImportCommand(const ImportOptions& options)
{
    ImportedFiles files;
    ImportReport report;
    std::vector<std::filesystem::path> stringFiles;
    for (const std::string& file : options.stringFiles)
        stringFiles.push_back(PathFromUtf8(file));
    const bool imported =
        ImportCatalogue(PathFromUtf8(options.folder), stringFiles, &files, report, !options.cubeFile.empty());
    for (const ImportProblem& problem : report.Problems())
        std::fprintf(stderr, "tolvane-cli: %s: %s\n", problem.error ? "error" : "warning", problem.text.c_str());
    if (!imported)
        return EXIT_NO_CATALOGUE;
    std::string problem;
    const std::pair<const std::string*, const std::string*> written[] = {{&options.basesFile, &files.bases},
                                                                        {&options.cubeFile, &files.cube}};
    for (const auto& [path, bytes] : written) {
        if (!path->empty() && !WriteFileReplacing(PathFromUtf8(*path), *bytes, &problem)) {
            std::fprintf(stderr, "tolvane-cli: %s cannot be written: %s\n", path->c_str(), problem.c_str());
            return EXIT_NO_CATALOGUE;
        }
    }
    if (!options.rollsFile.empty() && !WriteFileReplacing(PathFromUtf8(options.rollsFile), files.rolls, &problem)) {
        std::fprintf(stderr, "tolvane-cli: %s cannot be written: %s\n", options.rollsFile.c_str(), problem.c_str());
        return EXIT_NO_CATALOGUE;
    }
    // A file edge: the catalogue's own bytes (Windows-1252, as the dialog
    // reads it) for a file or a pipe; a terminal shows it in UTF-8 like every
    // other output.
    WriteOut(OutputIsTerminal() ? Utf8FromWindows1252(files.catalogue) : files.catalogue);
    return EXIT_OK;
}
