#include "savefiles/SaveFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "catalogue/FileOpen.h"
#include "catalogue/LetterCase.h"
#include "saves/SaveReader.h"

#ifdef _WIN32
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
#endif

std::filesystem::path DefaultSavesFolderPath()
{
#ifdef _WIN32
    PWSTR savedGames = nullptr;
    std::filesystem::path folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_SavedGames, 0, nullptr, &savedGames)))
        folder = std::filesystem::path(savedGames) / L"Diablo II Resurrected";
    ::CoTaskMemFree(savedGames);
    return folder;
#else
    return {};
#endif
}

std::string DefaultSavesFolder()
{
    return Utf8FromPath(DefaultSavesFolderPath());
}

namespace {

// Reads the file at `path` without writing, locking or touching it: opened
// for reading only, sharing reading, writing and deleting with whoever else
// has it open (the game keeps its saves open and replaces them). A file
// larger than `maxBytes` is refused without being read.
bool ReadFileShared(const std::filesystem::path& path, uint64_t maxBytes, std::string* bytes, std::string* problem)
{
    std::error_code error;
    const uint64_t size = std::filesystem::file_size(path, error);
    if (error) {
        *problem = std::filesystem::exists(path, error) ? "cannot be read" : "no such file or folder";
        return false;
    }
    if (size > maxBytes) {
        *problem = "too large to be a save (" + std::to_string(size) + " bytes; a save has at most " +
                   std::to_string(maxBytes) + ")";
        return false;
    }
    bytes->clear();
    char buffer[65536];
#ifdef _WIN32
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        *problem = "cannot be opened (Windows error " + std::to_string(::GetLastError()) + ")";
        return false;
    }
    DWORD got = 0;
    bool failed = false;
    // The file may grow while it is read: never past the limit.
    while (bytes->size() <= maxBytes) {
        if (!::ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            failed = true;
            break;
        }
        if (got == 0)
            break;
        bytes->append(buffer, got);
    }
    ::CloseHandle(file);
#else
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        *problem = std::strerror(errno);
        return false;
    }
    size_t got;
    while (bytes->size() <= maxBytes && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes->append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
#endif
    if (failed || bytes->size() > maxBytes) {
        *problem = failed ? "cannot be read" : "too large to be a save";
        return false;
    }
    return true;
}

bool IsSaveName(const std::filesystem::path& path)
{
    const std::string extension = LowerCase(Utf8FromPath(path.extension()));
    return extension == ".d2s" || extension == ".d2i";
}

SaveFileHoard ReadOne(const std::filesystem::path& path, const SaveFacts& facts)
{
    std::string bytes, problem;
    if (!ReadFileShared(path, MAX_SAVE_FILE_BYTES, &bytes, &problem)) {
        SaveFileHoard unread;
        unread.file = Utf8FromPath(path);
        unread.problem = problem;
        return unread;
    }
    return ReadSaveFile(Utf8FromPath(path), bytes, facts);
}

}  // namespace

std::vector<SaveFileHoard> ReadSavePaths(const std::vector<std::string>& paths, const SaveFacts& facts)
{
    std::vector<std::filesystem::path> named;
    for (const std::string& path : paths)
        named.push_back(PathFromUtf8(path));
    return ReadSavePaths(named, facts);
}

std::vector<SaveFileHoard> ReadSavePaths(const std::vector<std::filesystem::path>& paths, const SaveFacts& facts)
{
    std::vector<SaveFileHoard> files;
    for (const std::filesystem::path& path : paths) {
        std::error_code error;
        if (!std::filesystem::is_directory(path, error)) {
            files.push_back(ReadOne(path, facts));
            continue;
        }
        std::vector<std::filesystem::path> saves;
        for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
            std::error_code kindError;
            if (entry.is_regular_file(kindError) && IsSaveName(entry.path()))
                saves.push_back(entry.path());
        }
        if (error) {
            SaveFileHoard unread;
            unread.file = Utf8FromPath(path);
            unread.problem = "the folder cannot be read: " + error.message();
            files.push_back(unread);
        }
        std::sort(saves.begin(), saves.end());
        for (const std::filesystem::path& save : saves)
            files.push_back(ReadOne(save, facts));
    }
    return files;
}
