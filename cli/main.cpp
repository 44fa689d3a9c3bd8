// tolvane-cli: the rune word catalogue, its search and the rune planner for
// terminals and scripts.

#include <cstdio>
#include <exception>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "TolvaneVersion.h"
#include "catalogue/FileOpen.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#endif

namespace {

// The arguments as UTF-8. On Windows they are read in UTF-16: the narrow ones
// are in the ANSI code page, which cannot hold "Zoë" on every system nor any
// Chinese or Korean name.
std::vector<std::string> Utf8Arguments(int argc, char** argv)
{
#ifdef _WIN32
    int count = 0;
    if (wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        std::vector<std::string> arguments;
        for (int i = 0; i < count; ++i)
            arguments.push_back(Utf8FromPath(std::filesystem::path(wide[i])));
        ::LocalFree(wide);
        return arguments;
    }
#endif
    return std::vector<std::string>(argv, argv + argc);
}

// Lines end with LF alone on every platform, as on Linux.
void UseBinaryStreams()
{
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

// A command's parser and what runs it once parsed.
using Command = std::pair<CLI::App*, std::function<int()>>;

struct AllOptions {
    ListOptions list;
    SearchOptions search;
    PlanOptions plan;
    ImportOptions import;
    BasesOptions bases;
    HoardOptions hoard;
    FactsOptions facts;
    WordsOptions words;
};

std::vector<Command> AddCommands(CLI::App& app, AllOptions& options)
{
    return {
        {AddListCommand(app, options.list), [&options] { return RunListCommand(options.list); }},
        {AddSearchCommand(app, options.search), [&options] { return RunSearchCommand(options.search); }},
        {AddPlanCommand(app, options.plan), [&options] { return RunPlanCommand(options.plan); }},
        {AddImportCommand(app, options.import), [&options] { return RunImportCommand(options.import); }},
        {AddBasesCommand(app, options.bases), [&options] { return RunBasesCommand(options.bases); }},
        {AddHoardCommand(app, options.hoard), [&options] { return RunHoardCommand(options.hoard); }},
        {AddFactsCommand(app, options.facts), [&options] { return RunFactsCommand(options.facts); }},
        {AddWordsCommand(app, options.words), [&options] { return RunWordsCommand(options.words); }},
    };
}

void DescribeProgram(CLI::App& app)
{
    app.set_version_flag("--version", "tolvane-cli " TOLVANE_VERSION, "print the version and exit");
    app.require_subcommand(0, 1);
    // Options are --name only: "/data/mod" is a folder, not a Windows-style
    // option (subcommands take this on as they are added).
    app.allow_windows_style_options(false);
    app.add_subcommand("help", "print this help, or a command's with 'help COMMAND', and exit");
    app.footer(EXIT_STATUS_HELP);
}

// "help [COMMAND]": the same text as "[COMMAND] --help".
int PrintHelp(CLI::App& app, const std::vector<std::string>& arguments)
{
    CLI::App* about = &app;
    if (arguments.size() >= 3) {
        try {
            about = app.get_subcommand(arguments[2]);
        } catch (const CLI::OptionNotFound&) {
            return UsageError("unknown command: " + arguments[2]);
        }
    }
    WriteOut(about->help(about == &app ? "" : "tolvane-cli"));
    return EXIT_OK;
}

// Parses `arguments` and runs the command they name.
int Run(std::vector<std::string> arguments)
{
    CLI::App app("tolvane-cli " TOLVANE_VERSION ": Diablo II rune words from a Tolvane catalogue", "tolvane-cli");
    DescribeProgram(app);
    AllOptions options;
    const std::vector<Command> commands = AddCommands(app, options);

    if (arguments.size() >= 2 && arguments[1] == "help")
        return PrintHelp(app, arguments);
    try {
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend() - 1);
        app.parse(std::move(reversed));
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return UsageError(e.what());
    }
    for (const Command& command : commands) {
        if (*command.first)
            return command.second();
    }
    return UsageError("no command given");
}

// A fault no command handles (too little memory, an exception of a library)
// ends the program with a message naming the file being read, not with a
// crash.
int TellFault(const char* what)
{
    const std::string& file = ReadingInput::Current();
    std::fprintf(stderr, "tolvane-cli: %s%s%s\n", file.empty() ? "" : file.c_str(), file.empty() ? "" : ": ", what);
    return EXIT_FAULT;
}

}  // namespace

int main(int argc, char** argv)
{
    UseBinaryStreams();
    int status = EXIT_FAULT;
    try {
        status = Run(Utf8Arguments(argc, argv));
    } catch (const std::bad_alloc&) {
        status = TellFault("too little memory to go on");
    } catch (const std::exception& error) {
        status = TellFault(error.what());
    } catch (...) {
        status = TellFault("an unexpected fault");
    }
    return FinishOutput(status);
}
