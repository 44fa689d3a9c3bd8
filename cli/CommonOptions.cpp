#include <cctype>

#include "catalogue/LetterCase.h"
#include "catalogue/RuneTables.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/Output.h"

namespace {

// Lower case, hyphens and underscores as blanks, a note in brackets and
// blanks at either end dropped, runs of blanks as one: "Staves (not Orbs)"
// and " staves" both give "staves".
std::string NormalName(const std::string& name)
{
    std::string lower = LowerCase(name);
    const size_t bracket = lower.find('(');
    if (bracket != std::string::npos)
        lower.resize(bracket);
    std::string normal;
    for (char c : lower) {
        if (c == '-' || c == '_')
            c = ' ';
        if (c == ' ' && (normal.empty() || normal.back() == ' '))
            continue;
        normal += c;
    }
    while (!normal.empty() && normal.back() == ' ')
        normal.pop_back();
    return normal;
}

// A category's name and its key, each with and without its plural ending:
// "body armors", "body armor"; "staves", "staff".
std::vector<std::string> NamesOf(const ItemTypeInfo& type)
{
    std::vector<std::string> names;
    for (const std::string& name : {NormalName(type.textName), NormalName(type.cliKey)}) {
        names.push_back(name);
        if (name == "staves")
            names.push_back("staff");
        else if (name.size() > 1 && name.back() == 's')
            names.push_back(name.substr(0, name.size() - 1));
        else
            names.push_back(name + "s");
    }
    return names;
}

}  // namespace

void AddCommonOptions(CLI::App& command, std::string& file, std::string& format)
{
    command.add_option("--file", file, "catalogue to read (default: d2items.dat here, else beside the program)");
    AddFormatOption(command, format);
}

void AddFormatOption(CLI::App& command, std::string& format)
{
    command.add_option("--format", format, "table, tsv or json (default: table on a terminal, tsv otherwise)")
        ->check(CLI::IsMember(OutputFormatNames()));
}

void AddQueryOptions(CLI::App& command, QueryOptions& options, const std::string& typesDefault)
{
    AddCommonOptions(command, options.file, options.format);
    CLI::Option* types = command.add_option(
        "--types", options.types,
        "categories, comma-separated, or all: " + CategoryKeysText() +
            " (also as the dialog names them, \"Body armor\", in any letter case; " + typesDefault + ")");
    CLI::Option* mask = command.add_option_function<int32_t>(
        "--mask",
        [&options](const int32_t& value) {
            options.mask = value;
            options.maskGiven = true;
        },
        "categories as a number: the sum of their bits");
    types->excludes(mask);
}

int32_t CategoryOfName(const std::string& name)
{
    const std::string wanted = NormalName(name);
    for (const ItemTypeInfo& type : ITEM_TYPE_TABLE) {
        for (const std::string& known : NamesOf(type)) {
            if (!wanted.empty() && wanted == known)
                return type.bit;
        }
    }
    return 0;
}

std::string CategoryKeysText()
{
    std::string text;
    for (const ItemTypeInfo& type : ITEM_TYPE_TABLE)
        text += (text.empty() ? "" : ", ") + std::string(type.cliKey);
    return text;
}

bool ParseTypeFilter(const QueryOptions& options, int32_t unset, int32_t* typeMask, std::string* problem)
{
    *typeMask = unset;
    if (options.maskGiven) {
        *typeMask = options.mask & IT_ALL;  // only the 15 category bits mean anything
        return true;
    }
    if (options.types.empty())
        return true;
    if (EqualIgnoringCase(options.types, "all")) {
        *typeMask = IT_ALL;
        return true;
    }
    *typeMask = 0;
    size_t start = 0;
    for (;;) {
        const size_t comma = options.types.find(',', start);
        const std::string item =
            options.types.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const int32_t category = CategoryOfName(item);
        if (!category) {
            *problem = "unknown item category: " + item + " (give all or " + CategoryKeysText() + ")";
            return false;
        }
        *typeMask |= category;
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
