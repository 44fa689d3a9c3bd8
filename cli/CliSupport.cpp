#include "cli/CliSupport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <algorithm>
#include <exception>

#include "catalogue/CatalogueReader.h"
#include "catalogue/DecimalText.h"
#include "catalogue/FileOpen.h"
#include "catalogue/LetterCase.h"
#include "plannerview/DataFiles.h"


namespace {

std::string& CurrentInput()
{
    static std::string current;
    return current;
}

}  // namespace

ReadingInput::ReadingInput(const std::string& what)
    : m_before(CurrentInput()), m_exceptions(std::uncaught_exceptions())
{
    CurrentInput() = what;
}

ReadingInput::~ReadingInput()
{
    // Unwinding: main tells the file the fault happened in.
    if (std::uncaught_exceptions() == m_exceptions)
        CurrentInput() = m_before;
}

const std::string& ReadingInput::Current()
{
    return CurrentInput();
}

std::string EscapeText(const char* text)
{
    std::string escaped;
    for (const char* c = text; *c; ++c) {
        switch (*c) {
        case '\\': escaped += "\\\\"; break;
        case '\r': escaped += "\\r"; break;
        case '\n': escaped += "\\n"; break;
        case '\t': escaped += "\\t"; break;
        default: escaped += *c; break;
        }
    }
    return escaped;
}

void StderrMessageSink::ShowMessage(const char* text)
{
    std::fprintf(stderr, "message: %s\n", EscapeText(text).c_str());
    std::fflush(stderr);
}

int UsageError(const std::string& problem)
{
    std::fprintf(stderr, "tolvane-cli: %s\nRun 'tolvane-cli --help' or 'tolvane-cli COMMAND --help' for usage.\n",
                 problem.c_str());
    return EXIT_USAGE;
}

bool LoadDataFile(const std::string& path, const char* fileName, const char* what,
                  const std::function<std::vector<std::string>(const std::string& bytes)>& parse)
{
    const std::filesystem::path chosen = path.empty() ? DataFilePath(fileName) : PathFromUtf8(path);
    // A fault while it is read (too little memory) names the file.
    const ReadingInput reading(std::string("the ") + what + " " + Utf8FromPath(chosen));
    const std::vector<std::string> problems = LoadDataFile(chosen, what, parse);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "tolvane-cli: %s\n", problem.c_str());
    return problems.empty();
}

bool LoadCommandBases(const std::string& path, BasesFile* bases, const std::string* onlyWord)
{
    return LoadDataFile(path, BASES_FILE_NAME, "bases file", [&](const std::string& bytes) {
        *bases = ParseBasesFile(bytes, onlyWord);
        return bases->problems;
    });
}

bool LoadCommandCube(const std::string& path, CubeFile* cube)
{
    return LoadDataFile(path, CUBE_FILE_NAME, "cube file", [&](const std::string& bytes) {
        *cube = ParseCubeFile(bytes);
        return cube->problems;
    });
}

namespace {

// Letters to change, add or drop to turn one text into the other.
size_t EditDistance(const std::string& a, const std::string& b)
{
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

namespace {

std::vector<std::string> CloseNames(const std::string& wanted, const std::vector<std::string>& candidates)
{
    const std::string lower = LowerCase(wanted);
    const size_t allowed = std::max<size_t>(2, lower.size() / 4);
    std::vector<std::pair<size_t, std::string>> close;
    for (const std::string& candidate : candidates) {
        const std::string name = LowerCase(candidate);
        size_t distance = EditDistance(lower, name);
        if (!lower.empty() && name.find(lower) != std::string::npos)
            distance = std::min(distance, size_t{1});
        const bool seen = std::any_of(close.begin(), close.end(), [&](const auto& c) { return c.second == candidate; });
        if (distance <= allowed && !seen)
            close.push_back({distance, candidate});
    }
    std::stable_sort(close.begin(), close.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (size_t i = 0; i < close.size() && i < 5; ++i)
        names.push_back(close[i].second);
    return names;
}

}  // namespace

std::string UnknownNameProblem(const std::string& kind, const std::string& name,
                               const std::vector<std::string>& candidates)
{
    std::string problem = "unknown " + kind + " '" + name + "'";
    const std::vector<std::string> close = CloseNames(name, candidates);
    for (size_t i = 0; i < close.size(); ++i)
        problem += (i ? ", " : "; close names: ") + close[i];
    return problem;
}

namespace {

// The catalogue a command reads when no --file is given.
std::filesystem::path DefaultCataloguePath()
{
    return DataFilePath(CATALOGUE_FILE_NAME);
}

}  // namespace

std::unique_ptr<RuneWordCatalogue> LoadCommandCatalogue(const std::string& path)
{
    auto catalogue = std::make_unique<RuneWordCatalogue>();
    StderrMessageSink messages;
    const std::filesystem::path chosen = path.empty() ? DefaultCataloguePath() : PathFromUtf8(path);
    const ReadingInput reading("the catalogue " + Utf8FromPath(chosen));
    std::error_code sizeError;
    const uintmax_t size = std::filesystem::file_size(chosen, sizeError);
    if (!sizeError && size > MAX_DATA_FILE_BYTES) {
        std::fprintf(stderr, "tolvane-cli: the catalogue %s is too large: more than %llu bytes\n",
                     Utf8FromPath(chosen).c_str(), static_cast<unsigned long long>(MAX_DATA_FILE_BYTES));
        return nullptr;
    }
    std::FILE* file = OpenFile(chosen, "rb");
    if (!file) {
        // The file the user named, or where the default was looked for.
        const std::string where = path.empty() ? " (looked in this folder and beside the program)" : "";
        std::fprintf(stderr, "tolvane-cli: the catalogue %s cannot be opened: %s%s\n", Utf8FromPath(chosen).c_str(),
                     std::strerror(errno), where.c_str());
        return nullptr;
    }
    if (!LoadCatalogueFromFile(file, *catalogue, messages))
        return nullptr;
    return catalogue;
}
