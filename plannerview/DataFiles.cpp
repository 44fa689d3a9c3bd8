#include "plannerview/DataFiles.h"

#include <cstdio>

#include "catalogue/FileOpen.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <climits>
#include <unistd.h>
#endif

std::filesystem::path ProgramFolder()
{
#ifdef _WIN32
    // Long enough for any path Windows gives (32767 wide characters).
    std::wstring path(32768, L'\0');
    const DWORD length = ::GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size())
        return {};
    path.resize(length);
    return std::filesystem::path(path).parent_path();
#else
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    return std::filesystem::path(std::string(path, static_cast<size_t>(length))).parent_path();
#endif
}

namespace {

bool CanOpen(const std::filesystem::path& path)
{
    std::FILE* file = OpenFile(path, "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

}  // namespace

std::filesystem::path DataFilePath(const char* name)
{
    if (CanOpen(name))
        return name;
    const std::filesystem::path folder = ProgramFolder();
    if (!folder.empty() && CanOpen(folder / name))
        return folder / name;
    return name;
}

std::vector<std::string> LoadDataFile(const std::filesystem::path& path, const char* what,
                                      const std::function<std::vector<std::string>(const std::string&)>& parse)
{
    const std::string shown = Utf8FromPath(path);
    std::string bytes, problem;
    if (!ReadWholeFile(path, &bytes, &problem)) {
        // "cannot be opened" without the system's reason; "is too large: ..."
        const std::string told = problem.rfind("cannot be opened", 0) == 0 ? "cannot be opened" : problem;
        return {std::string("the ") + what + " " + shown + " " + told};
    }
    std::vector<std::string> problems = parse(bytes);
    for (std::string& problem : problems)
        problem = shown + ": " + problem;
    return problems;
}

std::vector<std::string> LoadBasesFile(const std::filesystem::path& path, BasesFile* bases,
                                       const std::string* onlyWord)
{
    return LoadDataFile(path, "bases file", [&](const std::string& bytes) {
        *bases = ParseBasesFile(bytes, onlyWord);
        return bases->problems;
    });
}

std::vector<std::string> LoadSaveFactsFile(const std::filesystem::path& path, SaveFacts* facts)
{
    return LoadDataFile(path, "save facts file", [&](const std::string& bytes) {
        *facts = ParseSaveFacts(bytes);
        return facts->problems;
    });
}

std::vector<std::string> LoadCubeFile(const std::filesystem::path& path, CubeFile* cube)
{
    return LoadDataFile(path, "cube file", [&](const std::string& bytes) {
        *cube = ParseCubeFile(bytes);
        return cube->problems;
    });
}

std::vector<std::string> LoadRollsFile(const std::filesystem::path& path, RollFacts* rolls)
{
    return LoadDataFile(path, "rolls file", [&](const std::string& bytes) {
        *rolls = ParseRollFacts(bytes);
        return rolls->problems;
    });
}
