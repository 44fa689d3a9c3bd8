#pragma once
// Shared pieces of the companion's commands: escaping of texts, messages on
// standard error, strict number arguments and the usage text.

#include <cstdint>
#include <string>

#include "catalogue/MessageSink.h"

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

int UsageError(const std::string& problem);

int RunListCommand(int argc, char** argv);
int RunSearchCommand(int argc, char** argv);
