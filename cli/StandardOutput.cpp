#include "cli/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "catalogue/TextEncoding.h"
#include "cli/CliSupport.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

bool g_writeFailed = false;
int g_writeError = 0;

void RememberFailure()
{
    if (!g_writeFailed)
        g_writeError = errno;
    g_writeFailed = true;
}

#ifdef _WIN32
// The console behind standard output, or null for a pipe or a file.
HANDLE OutputConsole()
{
    const HANDLE handle = ::GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) ? handle : nullptr;
}

bool WriteToConsole(HANDLE console, const std::string& utf8)
{
    if (utf8.empty())
        return true;
    const std::u16string wide = Utf16FromUtf8(utf8);
    // Whatever stdio still holds goes first.
    std::fflush(stdout);
    DWORD written = 0;
    return ::WriteConsoleW(console, reinterpret_cast<const wchar_t*>(wide.data()), static_cast<DWORD>(wide.size()), &written, nullptr) &&
           written == wide.size();
}
#endif

}  // namespace

void WriteOut(const std::string& utf8)
{
#ifdef _WIN32
    if (const HANDLE console = OutputConsole()) {
        if (!WriteToConsole(console, utf8))
            RememberFailure();
        return;
    }
#endif
    if (std::fwrite(utf8.data(), 1, utf8.size(), stdout) != utf8.size())
        RememberFailure();
}

bool OutputIsTerminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stdout)) != 0;
#else
    return isatty(fileno(stdout)) != 0;
#endif
}

int FinishOutput(int status)
{
    // CLI11 prints help and versions through std::cout, which shares stdout.
    std::cout.flush();
    if (!std::cout)
        RememberFailure();
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        RememberFailure();
    if (std::fclose(stdout) != 0)
        RememberFailure();
    if (!g_writeFailed)
        return status;
    std::fprintf(stderr, "tolvane-cli: standard output cannot be written%s%s\n", g_writeError ? ": " : "",
                 g_writeError ? std::strerror(g_writeError) : "");
    return EXIT_OUTPUT_FAILED;
}
