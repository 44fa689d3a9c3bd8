#pragma once
// The companion's commands. Each registers its options on the parser, then
// runs with what was parsed and gives the process's exit status.

#include <CLI/CLI.hpp>

struct ListOptions {
    std::string file;
    std::string format;
};

struct SearchOptions {
    std::string file;
    std::string format;
    std::string minText = "1";
    std::string maxText = "99";
    std::string runes;
    std::string types;
    std::string mask;
    std::string mode = "total";
    std::string details;
};

struct PlanOptions {
    std::string file;
    std::string format;
    std::string have;
    std::string types;
    std::string mask;
    std::string minText = "1";
    std::string maxText = "99";
    std::string text;
    std::string sockets;
    std::string limit;
    bool cube = false;
    std::string base;
    std::string basesFile;
};

struct BasesOptions {
    std::string word;
    std::string basesFile;
    std::string format;
};

struct ImportOptions {
    std::string folder;
    std::vector<std::string> stringFiles;
    std::string basesFile;
};

CLI::App* AddListCommand(CLI::App& app, ListOptions& options);
CLI::App* AddSearchCommand(CLI::App& app, SearchOptions& options);
CLI::App* AddPlanCommand(CLI::App& app, PlanOptions& options);
CLI::App* AddImportCommand(CLI::App& app, ImportOptions& options);
CLI::App* AddBasesCommand(CLI::App& app, BasesOptions& options);

int RunListCommand(const ListOptions& options);
int RunSearchCommand(const SearchOptions& options);
int RunPlanCommand(const PlanOptions& options);
int RunImportCommand(const ImportOptions& options);
int RunBasesCommand(const BasesOptions& options);

// --file and --format, which every command takes.
void AddCommonOptions(CLI::App& command, std::string& file, std::string& format);

// The item categories of --types ("helms,swords" or "all") or --mask, or
// `unset` when neither is given; false with `problem` set when a name or a
// number is bad.
bool ParseTypeFilter(const std::string& types, const std::string& mask, int32_t unset, int32_t* typeMask,
                     std::string* problem);

// The word's rune tokens from its rune text, separated by single blanks.
std::string RuneTokens(const char* runeText);
