#include "savefiles/SavePathReading.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <new>
#include <set>
#include <system_error>

#include "catalogue/FileOpen.h"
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

// What `path` is when it is not a file that can be read as a save: "" for
// a regular file (or a link to one), else one message that says what it is.
// Asked before opening: a FIFO would hold the read open forever.
std::string NotAFile(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status link = fs::symlink_status(path, error);
    if (error || link.type() == fs::file_type::not_found)
        return "no such file or folder";
    const fs::file_status target = fs::status(path, error);
    if (error == std::errc::too_many_symbolic_link_levels)
        return "a link that loops: it never reaches a file";
    if (link.type() == fs::file_type::symlink && (error || target.type() == fs::file_type::not_found))
        return "a link to nothing: its target does not exist";
    if (error)
        return "cannot be examined: " + error.message();
    switch (target.type()) {
    case fs::file_type::regular: return "";
    case fs::file_type::directory: return "a folder, not a save file";
    case fs::file_type::fifo: return "a FIFO (named pipe), not a save file";
    case fs::file_type::socket: return "a socket, not a save file";
    case fs::file_type::block:
    case fs::file_type::character: return "a device, not a save file";
    default: return "not a regular file, not a save file";
    }
}

SaveFileHoard Unread(const std::string& file, const std::string& problem)
{
    SaveFileHoard unread;
    unread.file = file;
    unread.problem = problem;
    return unread;
}

SaveFileStamp StampOf(const std::filesystem::path& path)
{
    std::error_code error;
    SaveFileStamp stamp;
    stamp.size = std::filesystem::file_size(path, error);
    if (error)
        return {};
    stamp.written = std::filesystem::last_write_time(path, error);
    if (error)
        return {};
    stamp.exists = true;
    return stamp;
}

SaveFileHoard ReadOne(const std::filesystem::path& path, const SaveFacts& facts)
{
    // A fault in one file (too little memory) leaves the others to be read.
    try {
        std::string bytes, problem = NotAFile(path);
        if (!problem.empty() || !ReadFileShared(path, MAX_SAVE_FILE_BYTES, &bytes, &problem))
            return Unread(Utf8FromPath(path), problem);
        return ReadSaveFile(Utf8FromPath(path), bytes, facts);
    } catch (const std::bad_alloc&) {
        return Unread(Utf8FromPath(path), "too little memory to read it");
    } catch (const std::exception& error) {
        return Unread(Utf8FromPath(path), std::string("cannot be read: ") + error.what());
    }
}

// The same file however it was named (a folder's entry, a path of its own,
// a link): its canonical path where there is one.
std::string Identity(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::canonical(path, error);
    return Utf8FromPath(error ? std::filesystem::absolute(path, error).lexically_normal() : canonical);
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
    std::vector<SaveFileStamp> stamps;
    return ReadSavePaths(paths, facts, &stamps);
}

std::vector<SaveFileHoard> ReadSavePaths(const std::vector<std::filesystem::path>& paths, const SaveFacts& facts,
                                         std::vector<SaveFileStamp>* stamps)
{
    std::vector<SaveFileHoard> files;
    stamps->clear();
    std::set<std::string> seen;
    const auto readOnce = [&](const std::filesystem::path& path) {
        if (seen.insert(Identity(path)).second) {
            // Before the read: a write during it changes the stamp seen next time.
            stamps->push_back(StampOf(path));
            files.push_back(ReadOne(path, facts));
        }
    };
    for (const std::filesystem::path& path : paths) {
        std::error_code error;
        // A folder named like a save was meant as a save: it is told, not searched.
        if (!std::filesystem::is_directory(path, error) || IsSaveFileName(Utf8FromPath(path.filename()))) {
            readOnce(path);
            continue;
        }
        std::vector<std::filesystem::path> saves;
        // Anything named like a save is read or told: a folder, a FIFO or a
        // broken link among the saves is not passed over in silence.
        for (std::filesystem::directory_iterator entry(path, error), end; !error && entry != end;
             entry.increment(error)) {
            if (IsSaveFileName(Utf8FromPath(entry->path().filename())))
                saves.push_back(entry->path());
        }
        if (error) {
            stamps->push_back({});
            files.push_back(Unread(Utf8FromPath(path), "the folder cannot be read: " + error.message()));
        }
        std::sort(saves.begin(), saves.end());
        for (const std::filesystem::path& save : saves)
            readOnce(save);
    }
    return files;
}
