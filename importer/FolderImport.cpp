// Reading a folder of the game's tables, its D2R string files and its notes,
// then any further string files, for the import.

#include <algorithm>
#include <filesystem>

#include "catalogue/FileOpen.h"
#include "importer/CatalogueImporter.h"
#include "importer/RollRanges.h"

bool LoadFolderStrings(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& stringFiles,
                       StringTable* strings, ImportReport& report)
{
    // The folder's own string files in name order, then the ones given; a
    // later file's texts win.
    std::vector<std::string> jsonFiles;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = Utf8FromPath(item.path().filename());
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0)
            jsonFiles.push_back(name);
    }
    std::sort(jsonFiles.begin(), jsonFiles.end());
    std::vector<std::pair<std::string, std::filesystem::path>> stringPaths;
    for (const std::string& name : jsonFiles)
        stringPaths.push_back({name, folder / PathFromUtf8(name)});
    for (const std::filesystem::path& path : stringFiles)
        stringPaths.push_back({Utf8FromPath(path), path});

    bool sound = true;
    for (const auto& [name, path] : stringPaths) {
        std::string bytes;
        if (!ReadWholeFile(path, &bytes)) {
            report.Error(name + ": cannot be read");
            sound = false;
            continue;
        }
        sound = strings->AddJson(name, bytes, report) && sound;
    }
    return sound;
}

bool ImportCatalogue(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& stringFiles,
                     ImportedFiles* files, ImportReport& report)
{
    GameData data;
    if (!LoadGameData(folder, data, report))
        return false;
    StringTable strings;
    bool sound = LoadFolderStrings(folder, stringFiles, &strings, report);

    WordNotes notes;
    const std::string notesFile = FindFileIgnoringCase(folder, NOTES_FILE_NAME);
    if (!notesFile.empty()) {
        std::string bytes;
        if (ReadWholeFile(folder / PathFromUtf8(notesFile), &bytes)) {
            notes = ParseWordNotes(notesFile, bytes, report);
        } else {
            report.Error(notesFile + ": cannot be read");
            sound = false;
        }
    }
    // The cube's socket recipes, where the folder has the cube's table.
    GameTable cube;
    const bool hasCube = !FindFileIgnoringCase(folder, "cubemain.txt").empty();
    if (hasCube)
        sound = cube.Load(folder, "cubemain", report) && sound;
    if (!sound || report.HasErrors())
        return false;
    if (!WriteCatalogue(data, strings, notes, Utf8FromPath(folder), files, report))
        return false;
    files->rolls = RollsFileText(data, strings, hasCube ? &cube : nullptr, Utf8FromPath(folder), report);
    return true;
}
