#include "cli/CommandSaves.h"

#include <cstdio>

#include "catalogue/FileOpen.h"
#include "cli/CliSupport.h"
#include "savefiles/SavePathReading.h"

bool LoadCommandFacts(const std::string& path, SaveFacts* facts)
{
    return LoadDataFile(path, SAVE_FACTS_FILE_NAME, "save facts file", [&](const std::string& bytes) {
        *facts = ParseSaveFacts(bytes);
        return facts->problems;
    });
}

bool ReadCommandSaves(const std::vector<std::string>& paths, const std::string& factsFile,
                      std::vector<SaveFileHoard>* files, bool* someUnread, int* status)
{
    std::vector<std::string> chosen = paths;
    if (chosen.empty()) {
        const std::string folder = DefaultSavesFolder();
        if (folder.empty()) {
            *status = UsageError("name the save files or folders to read (the game's folder is known on Windows only)");
            return false;
        }
        chosen.push_back(folder);
    }
    SaveFacts facts;
    if (!LoadCommandFacts(factsFile, &facts)) {
        *status = EXIT_NO_CATALOGUE;
        return false;
    }
    *files = ReadSavePaths(chosen, facts);
    *someUnread = false;
    for (const SaveFileHoard& file : *files) {
        if (!file.Read()) {
            std::fprintf(stderr, "tolvane-cli: %s: %s\n", file.file.c_str(), file.problem.c_str());
            *someUnread = true;
        }
    }
    return true;
}
