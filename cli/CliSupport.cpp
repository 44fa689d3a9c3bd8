#include "cli/CliSupport.h"

#include <cstdio>
#include <cstring>


std::string EscapeText(const char* text)
{
    std::string escaped;
    for (const char* c = text; *c; ++c) {
        switch (*c) {
        case '\\': escaped += "\\\\"; break;
        case '\r': escaped += "\\r"; break;
        case '\n': escaped += "\\n"; break;
        case '\t': escaped += "\\t"; break;
        default: escaped += *c; break;
        }
    }
    return escaped;
}

void StderrMessageSink::ShowMessage(const char* text)
{
    std::fprintf(stderr, "message: %s\n", EscapeText(text).c_str());
    std::fflush(stderr);
}

bool ParseStrictInt(const char* text, int32_t* value)
{
    const char* c = text;
    bool negative = false;
    if (*c == '-' || *c == '+') {
        negative = *c == '-';
        ++c;
    }
    if (*c == '\0')
        return false;
    int64_t magnitude = 0;
    for (; *c; ++c) {
        if (*c < '0' || *c > '9')
            return false;
        magnitude = magnitude * 10 + (*c - '0');
        if (magnitude > 2147483648LL)
            return false;
    }
    const int64_t result = negative ? -magnitude : magnitude;
    if (result > 2147483647LL)
        return false;
    *value = static_cast<int32_t>(result);
    return true;
}

int UsageError(const std::string& problem)
{
    std::fprintf(stderr,
                 "tolvane-cli: %s\n"
                 "usage: tolvane-cli list [--file PATH]\n"
                 "       tolvane-cli search [--file PATH] [--min TEXT] [--max TEXT] [--runes LIST]\n"
                 "                          [--types LIST | --mask N] [--mode total|partial] [--details ROW]\n"
                 "  --runes: comma-separated rune tokens in any letter case (tal,Eth,ORT) or all\n"
                 "  --types: comma-separated categories or all: helms, body-armor, shields,\n"
                 "           paladin-shields, axes, claws, clubs, hammers, maces, missile-weapons,\n"
                 "           polearms, scepters, staves, swords, wands\n",
                 problem.c_str());
    return EXIT_USAGE;
}
