#include <algorithm>
#include <filesystem>

#include "importer/CatalogueImporter.h"

bool ImportCatalogue(const std::string& folder, const std::vector<std::string>& stringFiles, ImportedFiles* files,
                     ImportReport& report)
{
    GameData data;
    if (!LoadGameData(folder, data, report))
        return false;

    StringTable strings;
    std::vector<std::string> jsonFiles;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = item.path().filename().string();
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0)
            jsonFiles.push_back(name);
    }
    std::sort(jsonFiles.begin(), jsonFiles.end());
    bool sound = true;
    for (const std::string& name : jsonFiles) {
        std::string bytes;
        if (!ReadWholeFile((std::filesystem::path(folder) / name).string(), &bytes)) {
            report.Error(name + ": cannot be read");
            sound = false;
            continue;
        }
        sound = strings.AddJson(name, bytes, report) && sound;
    }
    for (const std::string& path : stringFiles) {
        std::string bytes;
        if (!ReadWholeFile(path, &bytes)) {
            report.Error(path + ": cannot be read");
            sound = false;
            continue;
        }
        sound = strings.AddJson(path, bytes, report) && sound;
    }

    WordNotes notes;
    const std::string notesFile = FindFileIgnoringCase(folder, NOTES_FILE_NAME);
    if (!notesFile.empty()) {
        std::string bytes;
        if (ReadWholeFile((std::filesystem::path(folder) / notesFile).string(), &bytes)) {
            notes = ParseWordNotes(notesFile, bytes, report);
        } else {
            report.Error(notesFile + ": cannot be read");
            sound = false;
        }
    }
    if (!sound || report.HasErrors())
        return false;
    return WriteCatalogue(data, strings, notes, folder, files, report);
}
