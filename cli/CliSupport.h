#pragma once
// Shared pieces of the companion's commands: exit statuses, escaping of
// texts, messages on standard error, strict number arguments, the catalogue's
// default place and its loading.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <vector>

#include "catalogue/BasesFormat.h"
#include "catalogue/MessageSink.h"
#include "catalogue/RuneWordCatalogue.h"

constexpr int EXIT_OK = 0;
constexpr int EXIT_NO_CATALOGUE = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_REFUSED = 3;

// Backslash, CR, LF and TAB written as \\, \r, \n and \t; other bytes as they are.
std::string EscapeText(const char* text);

// Writes each message as one line "message: TEXT" on standard error.
class StderrMessageSink : public MessageSink {
public:
    void ShowMessage(const char* text) override;
};

// A whole argument that is a signed decimal within 32 bits.
bool ParseStrictInt(const char* text, int32_t* value);

// "tolvane-cli: PROBLEM" and where to find the usage, on standard error;
// gives EXIT_USAGE.
int UsageError(const std::string& problem);

// The catalogue a command reads when no --file is given: d2items.dat in the
// current folder, or else the one beside the executable.
std::filesystem::path DefaultCataloguePath();

// The same for another of the shipped files (d2bases.tsv).
std::filesystem::path DefaultDataPath(const char* fileName);

// Loads the bases file `path` (UTF-8; the default one when empty), telling
// problems on standard error; false when the file cannot be opened. With
// `onlyWord`, only that word's records are read.
bool LoadCommandBases(const std::string& path, BasesFile* bases, const std::string* onlyWord = nullptr);

// The names of `candidates` close to `wanted` in any letter case (a few
// letters apart, or holding it), closest first, at most five.
std::vector<std::string> CloseNames(const std::string& wanted, const std::vector<std::string>& candidates);

// "unknown KIND 'NAME'", with the close names when there are any.
std::string UnknownNameProblem(const std::string& kind, const std::string& name,
                               const std::vector<std::string>& candidates);

// Loads `path` (UTF-8; the default catalogue when empty), telling problems
// on standard error; null when the file cannot be opened.
std::unique_ptr<RuneWordCatalogue> LoadCommandCatalogue(const std::string& path);
