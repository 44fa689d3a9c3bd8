#pragma once
// Shared pieces of the companion's commands: exit statuses, escaping of
// texts, messages on standard error, strict number arguments, the catalogue's
// default place and its loading.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <vector>

#include "catalogue/BasesFormat.h"
#include "catalogue/CubeFormat.h"
#include "catalogue/MessageSink.h"
#include "catalogue/RuneWordCatalogue.h"

constexpr int EXIT_OK = 0;
constexpr int EXIT_NO_CATALOGUE = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_REFUSED = 3;
constexpr int EXIT_OUTPUT_FAILED = 4;
constexpr int EXIT_SOME_SAVES_UNREAD = 5;
constexpr int EXIT_FAULT = 6;

// The exit statuses, as the help's footer tells them.
constexpr const char* EXIT_STATUS_HELP =
    "Exit status: 0 done, 1 catalogue, bases or cube file not found or unreadable (import: tables unreadable\n"
    "or a file not written), 2 usage error (also an unknown rune word or base), 3 level range refused,\n"
    "4 standard output not written (a full disk, a closed pipe), 5 some save files could not be read (the\n"
    "others are reported), 6 a fault while reading a file, such as too little memory (the file is named).";

// The file a command is reading, for the message when a fault (too little
// memory, an exception of the library) ends the command there: set while
// the object lives, and kept when it ends by an exception.
class ReadingInput {
public:
    explicit ReadingInput(const std::string& what);
    ~ReadingInput();
    ReadingInput(const ReadingInput&) = delete;
    ReadingInput& operator=(const ReadingInput&) = delete;

    // "the save facts file d2saves.tsv", or "" when no file is being read.
    static const std::string& Current();

private:
    std::string m_before;
    int m_exceptions;
};

// Backslash, CR, LF and TAB written as \\, \r, \n and \t; other bytes as they are.
std::string EscapeText(const char* text);

// Writes each message as one line "message: TEXT" on standard error.
class StderrMessageSink : public MessageSink {
public:
    void ShowMessage(const char* text) override;
};

// "tolvane-cli: PROBLEM" and where to find the usage, on standard error;
// gives EXIT_USAGE.
int UsageError(const std::string& problem);

// Reads the data file `path` (UTF-8; the shipped `fileName` here, else
// beside the program, when empty) through the loader the planner window
// shares, telling each problem once on standard error; false, told, when
// the file cannot be opened or has a problem.
bool LoadDataFile(const std::string& path, const char* fileName, const char* what,
                  const std::function<std::vector<std::string>(const std::string& bytes)>& parse);

// Loads the bases file `path` (UTF-8; the default one when empty), telling
// each problem once on standard error; false when the file cannot be opened
// or is damaged. With `onlyWord`, only that word's records are read.
bool LoadCommandBases(const std::string& path, BasesFile* bases, const std::string* onlyWord = nullptr);

// Loads the cube file `path` (UTF-8; the default one when empty) the same way.
bool LoadCommandCube(const std::string& path, CubeFile* cube);

// "unknown KIND 'NAME'", with the close names when there are any.
std::string UnknownNameProblem(const std::string& kind, const std::string& name,
                               const std::vector<std::string>& candidates);

// Loads `path` (UTF-8; the default catalogue when empty), telling problems
// on standard error; null, with a message naming the file, when it cannot be
// opened.
std::unique_ptr<RuneWordCatalogue> LoadCommandCatalogue(const std::string& path);
