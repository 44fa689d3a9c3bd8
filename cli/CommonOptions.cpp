#include "catalogue/LetterCase.h"
#include "catalogue/RuneTables.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/Output.h"

void AddCommonOptions(CLI::App& command, std::string& file, std::string& format)
{
    command.add_option("--file", file, "catalogue to read (default: d2items.dat here, else beside the program)");
    command.add_option("--format", format, "table, tsv or json (default: table on a terminal, tsv otherwise)")
        ->check(CLI::IsMember(OutputFormatNames()));
}

bool ParseTypeFilter(const std::string& types, const std::string& mask, int32_t unset, int32_t* typeMask,
                     std::string* problem)
{
    *typeMask = unset;
    if (!mask.empty()) {
        int32_t value = 0;
        if (!ParseStrictInt(mask.c_str(), &value)) {
            *problem = "bad number for --mask: " + mask;
            return false;
        }
        *typeMask = value & IT_ALL;  // only the 15 category bits mean anything
        return true;
    }
    if (types.empty())
        return true;
    if (EqualIgnoringCase(types, "all")) {
        *typeMask = IT_ALL;
        return true;
    }
    *typeMask = 0;
    size_t start = 0;
    for (;;) {
        const size_t comma = types.find(',', start);
        const std::string item = types.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        bool known = false;
        for (const ItemTypeInfo& type : ITEM_TYPE_TABLE) {
            if (!item.empty() && EqualIgnoringCase(item, type.cliKey)) {
                *typeMask |= type.bit;
                known = true;
            }
        }
        if (!known) {
            *problem = "unknown item category: " + item;
            return false;
        }
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

std::string RuneTokens(const char* runeText)
{
    std::string tokens = runeText;
    while (!tokens.empty() && tokens.back() == ' ')
        tokens.pop_back();
    return tokens;
}
