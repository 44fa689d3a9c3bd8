// Reading a folder of the game's tables, its D2R string files and its notes,
// then any further string files, for the import.

#include <algorithm>
#include <filesystem>

#include "catalogue/FileOpen.h"
#include "importer/CatalogueImporter.h"
#include "importer/CubeImport.h"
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
        std::string bytes, problem;
        if (!ReadWholeFile(path, &bytes, &problem)) {
            report.Error(name + ": " + problem);
            sound = false;
            continue;
        }
        sound = strings->AddJson(name, bytes, report) && sound;
    }
    return sound;
}

bool ImportCatalogue(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& stringFiles,
                     ImportedFiles* files, ImportReport& report, bool withCube)
{
    GameData data;
    if (!LoadGameData(folder, data, report))
        return false;
    StringTable strings;
    bool sound = LoadFolderStrings(folder, stringFiles, &strings, report);

    WordNotes notes;
    const std::string notesFile = FindFileIgnoringCase(folder, NOTES_FILE_NAME);
    if (!notesFile.empty()) {
        std::string bytes, problem;
        if (ReadWholeFile(folder / PathFromUtf8(notesFile), &bytes, &problem)) {
            notes = ParseWordNotes(notesFile, bytes, report);
        } else {
            report.Error(notesFile + ": " + problem);
            sound = false;
        }
    }
    // The cube's table: for the cube file when asked for, and for the
    // socket recipes of the rolls file wherever the folder has it.
    GameTable cubemain, misc;
    const bool hasCube = withCube || !FindFileIgnoringCase(folder, "cubemain.txt").empty();
    if (hasCube)
        sound = cubemain.Load(folder, "cubemain", report) && sound;
    if (withCube)
        sound = misc.Load(folder, "misc", report) && sound;
    if (!sound || report.HasErrors())
        return false;
    if (!WriteCatalogue(data, strings, notes, Utf8FromPath(folder), files, report))
        return false;
    files->rolls = RollsFileText(data, strings, hasCube ? &cubemain : nullptr, Utf8FromPath(folder), report);
    if (!withCube)
        return true;
    // The same header from the same folder on every system.
    std::string source = Utf8FromPath(folder);
    std::replace(source.begin(), source.end(), '\\', '/');
    while (source.size() > 1 && source.back() == '/')
        source.pop_back();
    return WriteCubeFile(cubemain, misc, data, strings, files->realms, source + "/" + cubemain.FileName(),
                         &files->cube, report);
}
