#include <cctype>

#include "catalogue/DecimalText.h"
#include "catalogue/LetterCase.h"
#include "catalogue/RuneTables.h"
#include "cli/CliSupport.h"
#include "catalogue/CatalogueReader.h"
#include "cli/Commands.h"
#include "saves/SaveFacts.h"
#include "cli/Output.h"

namespace {

// Lower case, hyphens and underscores as blanks, blanks at either end
// dropped, runs of blanks as one: "Body-Armor " gives "body armor".
std::string NormalName(const std::string& name)
{
    std::string normal;
    for (char c : LowerCase(name)) {
        if (c == '-' || c == '_' || c == '\t')
            c = ' ';
        if (c == ' ' && (normal.empty() || normal.back() == ' '))
            continue;
        normal += c;
    }
    while (!normal.empty() && normal.back() == ' ')
        normal.pop_back();
    return normal;
}

// One name with and without its plural ending: "body armors", "body
// armor"; "staves", "staff".
void AddWithNumbers(const std::string& name, std::vector<std::string>& names)
{
    names.push_back(name);
    if (name == "staves")
        names.push_back("staff");
    else if (name.size() > 1 && name.back() == 's')
        names.push_back(name.substr(0, name.size() - 1));
    else
        names.push_back(name + "s");
}

// The names a category is known by: its key and its caption in either
// number; a caption with a note ("Staves (not Orbs)") also without it.
std::vector<std::string> NamesOf(const ItemTypeInfo& type)
{
    std::vector<std::string> names;
    const std::string caption = NormalName(type.textName);
    names.push_back(caption);
    const size_t note = caption.find(" (");
    AddWithNumbers(caption.substr(0, note), names);
    AddWithNumbers(NormalName(type.cliKey), names);
    return names;
}

// --types' transformer: each comma-separated name becomes its category's bit.
CLI::Validator CategoryTransformer()
{
    return CLI::Validator(
        [](std::string& name) -> std::string {
            const int32_t bits = EqualIgnoringCase(NormalName(name), "all") ? IT_ALL : CategoryOfName(name);
            if (!bits)
                return "unknown item category '" + name + "' (give all or " + CategoryKeysText() + ")";
            name = std::to_string(bits);
            return {};
        },
        "CATEGORY,...");
}

}  // namespace

void AddCommonOptions(CLI::App& command, std::string& file, std::string& format)
{
    command.add_option("--file", file, "catalogue to read" + DataFileDefault(CATALOGUE_FILE_NAME));
    AddFormatOption(command, format);
}

void AddFormatOption(CLI::App& command, std::string& format)
{
    command.add_option("--format", format, "table, tsv or json (default: table on a terminal, tsv otherwise)")
        ->check(CLI::IsMember(OutputFormatNames()));
}

std::string DataFileDefault(const char* fileName)
{
    return std::string(" (default: ") + fileName + " here, else beside the program)";
}

void AddSavePathsOption(CLI::App& command, std::vector<std::string>& paths)
{
    command.add_option("PATH", paths, "save files or folders of them (default on Windows: the game's saves folder)");
}

void AddFactsFileOption(CLI::App& command, std::string& factsFile)
{
    command.add_option("--facts-file", factsFile, "save facts to read the saves with" + DataFileDefault(SAVE_FACTS_FILE_NAME));
}

void AddGameOption(CLI::App& command, std::string& game, bool withSaves)
{
    command
        .add_option("--game", game,
                    std::string("the game mode you play, lod (Lord of Destruction) or rotw (Reign of the Warlock), "
                                "or any: leaves out the words and bases that mode's tables do not have (default: ") +
                        (withSaves ? "the mode of the world of your saves with --saves, else any)" : "any)"))
        ->check(CLI::IsMember({"any", "lod", "rotw"}));
}

void AddQueryOptions(CLI::App& command, QueryOptions& options, const std::string& typesDefault)
{
    AddCommonOptions(command, options.file, options.format);
    CLI::Option* types = command
                             .add_option_function<std::vector<int32_t>>(
                                 "--types",
                                 [&options](const std::vector<int32_t>& categories) {
                                     options.typeMask = 0;
                                     for (int32_t bits : categories)
                                         options.typeMask |= bits;
                                     options.typesGiven = true;
                                 },
                                 "categories, comma-separated, or all: " + CategoryKeysText() +
                                     " (also as the dialog names them, \"Body armor\", in any letter case; " +
                                     typesDefault + ")")
                             ->delimiter(',')
                             ->transform(CategoryTransformer());
    CLI::Option* mask = command
                            .add_option_function<int32_t>(
                                "--mask",
                                [&options](const int32_t& value) {
                                    options.typeMask = value;
                                    options.typesGiven = true;
                                },
                                "categories as a number: the sum of their bits (0 to " + std::to_string(IT_ALL) + ")")
                            ->check(CLI::Validator(
                                [](const std::string& text) -> std::string {
                                    // Bits beyond the 15 categories name nothing.
                                    int64_t value = 0;
                                    if (!ParseWholeDecimal(text, INT64_MIN, INT64_MAX, &value))
                                        return "'" + text + "' is not a whole number";
                                    return value >= 0 && (value & ~static_cast<int64_t>(IT_ALL)) == 0
                                               ? std::string()
                                               : "no categories are " + text + ": give the sum of their bits, 0 to " +
                                                     std::to_string(IT_ALL);
                                },
                                "MASK"));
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

std::string RuneTokens(const char* runeText)
{
    std::string tokens = runeText;
    while (!tokens.empty() && tokens.back() == ' ')
        tokens.pop_back();
    return tokens;
}

CLI::Option* AddRunesOption(CLI::App& command, const std::string& name, RuneHoard& hoard, const std::string& help)
{
    return command
        .add_option_function<std::vector<std::string>>(
            name,
            [&hoard, name](const std::vector<std::string>& texts) {
                for (const std::string& text : texts) {
                    // An empty list ("$(tolvane-cli hoard --format have)" of no runes) owns nothing.
                    if (text.empty())
                        continue;
                    HoardItem item;
                    std::string problem;
                    if (!ParseHoardItem(text, &item, &problem))
                        throw CLI::ValidationError(name, problem);
                    // A name no rune has is refused; an item that would add up past
                    // the limit (ber:999999,ber) is left out, as it always was.
                    if (!AddRuneHoardItem(item, hoard, &problem) && item.rune < 0)
                        throw CLI::ValidationError(name, problem);
                }
            },
            help)
        ->delimiter(',')
        ->type_name("TEXT:RUNE[:COUNT],...");  // as the help has always named it
}
