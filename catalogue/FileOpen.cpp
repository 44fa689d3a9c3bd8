#include "catalogue/FileOpen.h"

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode)
{
#ifdef _WIN32
    std::wstring wideMode;
    for (const char* c = mode; *c; ++c)
        wideMode += static_cast<wchar_t>(*c);
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

bool ReadWholeFile(const std::filesystem::path& path, std::string* bytes)
{
    std::FILE* file = OpenFile(path, "rb");
    if (!file)
        return false;
    bytes->clear();
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes->append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

std::filesystem::path PathFromUtf8(const std::string& text)
{
    // Text that is not UTF-8 cannot be converted to a wide name; it is taken
    // as the system's own bytes rather than ending the program.
    try {
        return std::filesystem::u8path(text);
    } catch (const std::exception&) {
        return std::filesystem::path(text);
    }
}

std::string Utf8FromPath(const std::filesystem::path& path)
{
    return path.u8string();
}
