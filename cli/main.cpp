// tolvane-cli: the rune word catalogue, its search and the rune planner for
// terminals and scripts.

#include <cstdio>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "TolvaneVersion.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

namespace {

// The arguments as Windows has them, in UTF-16, turned into UTF-8: the
// narrow ones are in the ANSI code page, which cannot hold "Zoë" on every
// system nor any Chinese or Korean name.
std::vector<std::string> Utf8Arguments()
{
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    for (int i = 0; wide && i < count; ++i) {
        const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(size > 0 ? static_cast<size_t>(size - 1) : 0, '\0');
        if (size > 1)
            ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, &argument[0], size, nullptr, nullptr);
        arguments.push_back(argument);
    }
    ::LocalFree(wide);
    return arguments;
}

}  // namespace
#endif

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Lines end with LF alone on every platform, as on Linux.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> utf8 = Utf8Arguments();
    std::vector<char*> utf8Pointers;
    for (std::string& argument : utf8)
        utf8Pointers.push_back(&argument[0]);
    utf8Pointers.push_back(nullptr);
    if (!utf8.empty()) {
        argc = static_cast<int>(utf8.size());
        argv = utf8Pointers.data();
    }
#endif
    CLI::App app("tolvane-cli " TOLVANE_VERSION ": Diablo II rune words from a Tolvane catalogue", "tolvane-cli");
    app.set_version_flag("--version", "tolvane-cli " TOLVANE_VERSION, "print the version and exit");
    app.require_subcommand(0, 1);
    // Options are --name only: "/data/mod" is a folder, not a Windows-style
    // option (subcommands take this on as they are added).
    app.allow_windows_style_options(false);
    ListOptions listOptions;
    SearchOptions searchOptions;
    PlanOptions planOptions;
    ImportOptions importOptions;
    BasesOptions basesOptions;
    CLI::App* list = AddListCommand(app, listOptions);
    CLI::App* search = AddSearchCommand(app, searchOptions);
    CLI::App* plan = AddPlanCommand(app, planOptions);
    CLI::App* import = AddImportCommand(app, importOptions);
    CLI::App* bases = AddBasesCommand(app, basesOptions);
    app.add_subcommand("help", "print this help, or a command's with 'help COMMAND', and exit");
    app.footer("Exit status: 0 done, 1 catalogue or bases file not found (import: tables unreadable or a file\n"
               "not written), 2 usage error (also an unknown rune word or base), 3 level range refused.");

    // "help [COMMAND]" prints the same text as "[COMMAND] --help".
    if (argc >= 2 && std::string(argv[1]) == "help") {
        CLI::App* about = &app;
        if (argc >= 3) {
            try {
                about = app.get_subcommand(argv[2]);
            } catch (const CLI::OptionNotFound&) {
                return UsageError(std::string("unknown command: ") + argv[2]);
            }
        }
        std::fputs(about->help(about == &app ? "" : "tolvane-cli").c_str(), stdout);
        return EXIT_OK;
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return UsageError(e.what());
    }

    if (*list)
        return RunListCommand(listOptions);
    if (*search)
        return RunSearchCommand(searchOptions);
    if (*plan)
        return RunPlanCommand(planOptions);
    if (*import)
        return RunImportCommand(importOptions);
    if (*bases)
        return RunBasesCommand(basesOptions);
    return UsageError("no command given");
}
