#include "catalogue/FileOpen.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>
#include <system_error>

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

bool ReadWholeFile(const std::filesystem::path& path, std::string* bytes, std::string* problem, uint64_t maxBytes)
{
    std::string ignored;
    std::string& why = problem ? *problem : ignored;
    std::FILE* file = OpenFile(path, "rb");
    if (!file) {
        why = std::string("cannot be opened: ") + std::strerror(errno);
        return false;
    }
    bytes->clear();
    char buffer[65536];
    size_t got;
    bool failed = false;
    try {
        // Room for the whole file at once, without doubling past it; the
        // size is a hint: a file may grow while it is read.
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(path, error);
        if (!error)
            bytes->reserve(static_cast<size_t>(std::min<uintmax_t>(size, maxBytes + 1)));
        while (bytes->size() <= maxBytes && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes->append(buffer, got);
        failed = std::ferror(file) != 0;
    } catch (const std::bad_alloc&) {
        std::fclose(file);
        *bytes = std::string();
        why = "cannot be read: too little memory for it";
        return false;
    }
    std::fclose(file);
    if (failed) {
        why = "cannot be read";
        return false;
    }
    if (bytes->size() > maxBytes) {
        bytes->clear();
        why = "is too large: more than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    return true;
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

bool WriteFileReplacing(const std::filesystem::path& path, const std::string& bytes, std::string* problem)
{
    // Beside the target, so that the rename stays on one volume; the time in
    // the name keeps two writers from sharing it.
    std::filesystem::path temporary = path;
    temporary += ".new-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    std::FILE* file = OpenFile(temporary, "wb");
    if (!file) {
        *problem = std::strerror(errno);
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    int error = written ? 0 : errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    std::error_code renameError;
    if (written) {
        std::filesystem::rename(temporary, path, renameError);
        if (!renameError)
            return true;
    }
    *problem = renameError ? renameError.message() : std::strerror(error);
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
}
