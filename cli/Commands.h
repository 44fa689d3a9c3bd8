#pragma once
// The companion's commands. Each registers its options on the parser, then
// runs with what was parsed and gives the process's exit status.

#include <cstdint>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "catalogue/RuneWordCatalogue.h"
#include "planner/RuneHoard.h"

struct ListOptions {
    std::string file;
    std::string format;
};

// What search and plan both take: the catalogue, the output and the
// categories.
struct QueryOptions {
    std::string file;
    std::string format;
    int32_t typeMask = 0;  // from --types or --mask
    bool typesGiven = false;
};

struct SearchOptions {
    QueryOptions query;
    // Read as the dialog's level boxes read them: not numbers but texts.
    std::string minText = std::to_string(LOWEST_LEVEL);
    std::string maxText = std::to_string(HIGHEST_LEVEL);
    RuneHoard runes{};  // search knows owning, not counting: any count means owned
    std::string mode = "total";
    int32_t details = -1;
};

struct PlanOptions {
    QueryOptions query;
    int32_t minLevel = LOWEST_LEVEL;
    int32_t maxLevel = HIGHEST_LEVEL;
    // --have's items, read as they are given; added once the cube file's gems are known.
    std::vector<HoardItem> have;
    std::string text;
    int32_t sockets = 0;  // 0: any
    int32_t limit = -1;   // -1: every row
    bool cube = false;
    std::string cubeFile;
    std::string realm;  // empty: any, or with --saves non-ladder (offline)
    std::string base;
    std::string basesFile;
    bool saves = false;  // --saves given, with or without paths
    std::vector<std::string> savePaths;
    std::string factsFile;
    std::string rollsFile;
    std::string world;  // empty: the world of the character saved last
    std::string game;   // empty: any, or with --saves the chosen world's mode
    std::string where;  // the word whose runes' places the table lists
};

struct BasesOptions {
    std::string word;
    std::string game = "any";
    std::string basesFile;
    std::string format;
};

struct HoardOptions {
    std::vector<std::string> paths;
    std::string format;
    std::string factsFile;
    std::string cubeFile;  // the gems' names and order for the --have line
    std::string world;  // empty: every world, each apart
};

struct WordsOptions {
    std::vector<std::string> paths;
    std::string format;
    std::string factsFile;
    std::string rollsFile;
};

struct FactsOptions {
    std::vector<std::string> sources;
    std::vector<std::string> stringFiles;
};

struct ImportOptions {
    std::string folder;
    std::vector<std::string> stringFiles;
    std::string basesFile;
    std::string cubeFile;
    std::string rollsFile;
};

CLI::App* AddListCommand(CLI::App& app, ListOptions& options);
CLI::App* AddSearchCommand(CLI::App& app, SearchOptions& options);
CLI::App* AddPlanCommand(CLI::App& app, PlanOptions& options);
CLI::App* AddImportCommand(CLI::App& app, ImportOptions& options);
CLI::App* AddBasesCommand(CLI::App& app, BasesOptions& options);
CLI::App* AddHoardCommand(CLI::App& app, HoardOptions& options);
CLI::App* AddFactsCommand(CLI::App& app, FactsOptions& options);
CLI::App* AddWordsCommand(CLI::App& app, WordsOptions& options);

int RunListCommand(const ListOptions& options);
int RunSearchCommand(const SearchOptions& options);
int RunPlanCommand(const PlanOptions& options);
int RunImportCommand(const ImportOptions& options);
int RunBasesCommand(const BasesOptions& options);
int RunHoardCommand(const HoardOptions& options);
int RunFactsCommand(const FactsOptions& options);
int RunWordsCommand(const WordsOptions& options);

// --file and --format, which every command that reads the catalogue takes.
void AddCommonOptions(CLI::App& command, std::string& file, std::string& format);
// --format alone.
void AddFormatOption(CLI::App& command, std::string& format);
// " (default: NAME here, else beside the program)": where a command looks
// for the shipped data file `fileName` when none is named.
std::string DataFileDefault(const char* fileName);
// The save files or folders a command reads (PATH...), and --facts-file.
void AddSavePathsOption(CLI::App& command, std::vector<std::string>& paths);
void AddFactsFileOption(CLI::App& command, std::string& factsFile);

// --game: lod, rotw or any, the game mode whose words and bases count;
// `withSaves` says in the help that plan --saves takes the world's.
void AddGameOption(CLI::App& command, std::string& game, bool withSaves = false);

// --file, --format, --types and --mask; `typesDefault` says in the help what
// no --types means.
void AddQueryOptions(CLI::App& command, QueryOptions& options, const std::string& typesDefault);

// The item categories of --types ("helms,Body armor" or "all") or --mask, or
// `unset` when neither is given.
inline int32_t TypeFilter(const QueryOptions& options, int32_t unset)
{
    return options.typesGiven ? options.typeMask : unset;
}

// A comma-separated rune list option (--have, --runes) adding to `hoard`:
// RUNE or RUNE:COUNT items, "all" for one of each; a bad item is refused.
CLI::Option* AddRunesOption(CLI::App& command, const std::string& name, RuneHoard& hoard, const std::string& help);

// The category `name` means: its key ("body-armor"), the catalogue's name or
// the dialog's caption ("Body Armors", "Body armor"), singular or plural, in
// any letter case, with blanks or hyphens; 0 when none.
int32_t CategoryOfName(const std::string& name);

// "helms, body-armor, ...": the keys of the categories, for help and problems.
std::string CategoryKeysText();

// The word's rune tokens from its rune text, separated by single blanks.
std::string RuneTokens(const char* runeText);
