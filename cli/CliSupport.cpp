#include "cli/CliSupport.h"

#include <cstdio>
#include <cstring>

#include "catalogue/CatalogueReader.h"
#include "catalogue/DecimalText.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <climits>
#include <unistd.h>
#endif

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

bool ParseStrictInt(const char* text, int32_t* value)
{
    int64_t parsed = 0;
    if (!ParseWholeDecimal(text, INT32_MIN, INT32_MAX, &parsed))
        return false;
    *value = static_cast<int32_t>(parsed);
    return true;
}

int UsageError(const std::string& problem)
{
    std::fprintf(stderr, "tolvane-cli: %s\nRun 'tolvane-cli --help' or 'tolvane-cli COMMAND --help' for usage.\n",
                 problem.c_str());
    return EXIT_USAGE;
}

namespace {

std::string ExecutableFolder()
{
#ifdef _WIN32
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return "";
    std::string folder(path, length);
    const size_t slash = folder.find_last_of("\\/");
#else
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return "";
    std::string folder(path, static_cast<size_t>(length));
    const size_t slash = folder.rfind('/');
#endif
    return slash == std::string::npos ? "" : folder.substr(0, slash + 1);
}

bool CanOpen(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

}  // namespace

std::string DefaultCataloguePath()
{
    if (CanOpen(CATALOGUE_FILE_NAME))
        return CATALOGUE_FILE_NAME;
    const std::string folder = ExecutableFolder();
    if (!folder.empty() && CanOpen(folder + CATALOGUE_FILE_NAME))
        return folder + CATALOGUE_FILE_NAME;
    return CATALOGUE_FILE_NAME;
}

std::unique_ptr<RuneWordCatalogue> LoadCommandCatalogue(const std::string& path)
{
    auto catalogue = std::make_unique<RuneWordCatalogue>();
    StderrMessageSink messages;
    const std::string chosen = path.empty() ? DefaultCataloguePath() : path;
    if (!LoadCatalogueFrom(chosen.c_str(), *catalogue, messages))
        return nullptr;
    return catalogue;
}
