#include <algorithm>
#include <map>
#include <cstdio>
#include <set>

#include "catalogue/LetterCase.h"

#include "catalogue/RuneTables.h"
#include "catalogue/TextLists.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/HoardText.h"
#include "cli/CommandSaves.h"
#include "cli/LarzukText.h"
#include "cli/RollsFile.h"
#include "cli/StandardOutput.h"
#include "planner/PlanTable.h"
#include "planner/Planner.h"
#include "plannerview/LarzukTexts.h"
#include "plannerview/RunePlaces.h"
#include "plannerview/SaveWorlds.h"
#include "plannerview/SavesInPlan.h"

namespace {

// The tokens the word lacks, in word order.
std::vector<std::string> MissingTokens(const PlanRow& row)
{
    std::vector<std::string> missing;
    for (int position : row.missing)
        missing.push_back(row.tokens[position]);
    return missing;
}

// "1 Amethyst>Flawless Amethyst;1 SUR>BER": gem upgrades, then runes.
std::string UpgradesField(const PlanRow& row, const CubeRules& rules)
{
    std::vector<std::string> items;
    for (const PlanGemUpgrade& upgrade : row.gemUpgrades) {
        items.push_back(std::to_string(upgrade.times) + " " + rules.gems[upgrade.fromGem].name + ">" +
                        rules.gems[upgrade.toGem].name);
    }
    for (const PlanUpgrade& upgrade : row.upgrades) {
        items.push_back(std::to_string(upgrade.times) + " " + RUNE_TABLE[upgrade.fromRune].fileToken + ">" +
                        RUNE_TABLE[upgrade.fromRune + 1].fileToken);
    }
    return Joined(items, ";");
}

// The gems the rune steps take: "1 Chipped Topaz".
std::string GemsField(const PlanRow& row, const CubeRules& rules)
{
    std::vector<std::string> items;
    for (const PlanUpgrade& upgrade : row.upgrades) {
        const int gem = rules.runeSteps[upgrade.fromRune].gem;
        if (gem >= 0)
            items.push_back(std::to_string(upgrade.times) + " " + rules.gems[gem].name);
    }
    return Joined(items, ";");
}

std::string GemsShortField(const PlanRow& row, const CubeRules& rules)
{
    std::vector<std::string> items;
    for (const PlanGemNeed& need : row.gemsShort)
        items.push_back(std::to_string(need.count) + " " + rules.gems[need.gem].name);
    return Joined(items, ";");
}

nlohmann::json JsonOf(const RuneWordEntry& entry, const PlanRow& row, const CubeRules& rules)
{
    nlohmann::json upgrades = nlohmann::json::array();
    for (const PlanUpgrade& upgrade : row.upgrades) {
        const int gem = rules.runeSteps[upgrade.fromRune].gem;
        upgrades.push_back({{"from", RUNE_TABLE[upgrade.fromRune].fileToken},
                            {"to", RUNE_TABLE[upgrade.fromRune + 1].fileToken},
                            {"times", upgrade.times},
                            {"gem", gem >= 0 ? nlohmann::json(rules.gems[gem].name) : nlohmann::json(nullptr)}});
    }
    nlohmann::json gemUpgrades = nlohmann::json::array();
    for (const PlanGemUpgrade& upgrade : row.gemUpgrades) {
        gemUpgrades.push_back({{"from", rules.gems[upgrade.fromGem].name},
                               {"to", rules.gems[upgrade.toGem].name},
                               {"count", rules.gemSourceCount[upgrade.toGem]},
                               {"times", upgrade.times}});
    }
    nlohmann::json gemsShort = nlohmann::json::array();
    for (const PlanGemNeed& need : row.gemsShort)
        gemsShort.push_back({{"gem", rules.gems[need.gem].name}, {"code", rules.gems[need.gem].code}, {"count", need.count}});
    return {{"level", entry.level},
            {"runes", JsonStringList(row.tokens)},
            {"name", Utf8FromWindows1252(entry.name)},
            {"status", PlanStatusKey(row.status)},
            {"missing", JsonStringList(MissingTokens(row))},
            {"upgrades", upgrades},
            {"gemUpgrades", gemUpgrades},
            {"gemsShort", gemsShort},
            {"itemTypes", Utf8FromWindows1252(entry.itemTypeText)},
            {"description", LinesForJson(entry.description)}};
}

// The player's own bases that can carry each word: exactly its sockets, and
// a base the bases file lists for it.
using BasesByWord = std::map<std::string, std::vector<OwnedBaseAt>>;

BasesByWord OwnedBasesByWord(const std::vector<OwnedBaseAt>& owned, const std::vector<BaseRecord>& bases)
{
    BasesByWord byWord;
    // In file order within each word, as the files and places came.
    for (const OwnedBaseAt& item : owned) {
        for (const BaseRecord& record : bases) {
            if (CarriesWordOf(item.base, record))
                byWord[record.word].push_back(item);
        }
    }
    return byWord;
}

// "Monarch (stash of Barbarian.d2s)", "Monarch (superior, ethereal, stash of
// Barbarian.d2s)", for the table.
std::string OwnedText(const std::vector<OwnedBaseAt>& owned)
{
    std::string text;
    for (const OwnedBaseAt& item : owned) {
        const std::string kind = std::string(item.base.superior ? "superior, " : "") +
                                 (item.base.ethereal ? "ethereal, " : "");
        text += (text.empty() ? "" : ", ") + item.base.name + " (" + kind + item.place + " of " +
                FileNameOf(item.file) + ")";
    }
    return text;
}

// "uit 4@FILE:stash;...", for TSV.
std::string OwnedField(const std::vector<OwnedBaseAt>& owned)
{
    std::string field;
    for (const OwnedBaseAt& item : owned)
        field += (field.empty() ? "" : ";") + BaseItemText(item.base) + "@" + item.file + ":" + item.place;
    return field;
}

// The filter of the options; false, with the refusal told, for a level range
// outside the game's or upside down.
bool MakePlanFilter(const PlanOptions& options, PlanFilter* filter)
{
    filter->typeMask = TypeFilter(options.query, IT_ALL);
    filter->sockets = options.sockets;
    filter->minLevel = options.minLevel;
    filter->maxLevel = options.maxLevel;
    filter->textWords = BlankSeparated(options.text);
    if (!IsCharacterLevel(filter->minLevel) || !IsCharacterLevel(filter->maxLevel)) {
        std::fprintf(stderr, "tolvane-cli: levels run from %d to %d: --min %d --max %d\n", LOWEST_LEVEL,
                     HIGHEST_LEVEL, filter->minLevel, filter->maxLevel);
        return false;
    }
    if (filter->minLevel > filter->maxLevel) {
        std::fprintf(stderr, "tolvane-cli: --min %d is above --max %d\n", filter->minLevel, filter->maxLevel);
        return false;
    }
    return true;
}

// The names (UTF-8) of the words base `baseName` can carry, from the bases
// file; false, told, when the file cannot be read or the base is unknown.
bool WordsOfBase(const PlanOptions& options, PlanGame game, std::set<std::string>* words, int* status)
{
    BasesFile bases;
    if (!LoadCommandBases(options.basesFile, &bases)) {
        *status = EXIT_NO_CATALOGUE;
        return false;
    }
    std::vector<std::string> names;
    for (const BaseRecord& record : bases.records) {
        if (EqualIgnoringCase(record.base, options.base) && BaseInGame(record, game))
            words->insert(record.word);
        names.push_back(record.base);
    }
    if (words->empty()) {
        *status = UsageError(UnknownNameProblem("base", options.base, names));
        return false;
    }
    return true;
}

// "A, B" of two lists' texts, either of them empty.
std::string BothTexts(const std::string& first, const std::string& second, const char* separator)
{
    return first.empty() || second.empty() ? first + second : first + separator + second;
}

// With `owned` (plan --saves), each row also names the player's own bases
// that can carry the word, then those Larzuk or the cube could make (`larzuk`).
void PrintPlan(const RuneWordCatalogue& catalogue, const std::vector<PlanRow>& rows, const CubeRules& rules,
               const std::string& format, const BasesByWord* owned, const LarzukByWord* larzuk,
               const std::vector<SaveFileHoard>* saves)
{
    static const std::vector<OwnedBaseAt> none;
    auto ownedOf = [&](const RuneWordEntry& entry) -> const std::vector<OwnedBaseAt>& {
        const auto found = owned ? owned->find(Utf8FromWindows1252(entry.name)) : BasesByWord::const_iterator();
        return owned && found != owned->end() ? found->second : none;
    };
    static const std::vector<LarzukMark> noMarks;
    auto larzukOf = [&](const RuneWordEntry& entry) -> const std::vector<LarzukMark>& {
        const auto found = larzuk ? larzuk->find(Utf8FromWindows1252(entry.name)) : LarzukByWord::const_iterator();
        return larzuk && found != larzuk->end() ? found->second : noMarks;
    };
    switch (ResolveOutputFormat(format)) {
    case OutputFormat::Tsv:
        for (const PlanRow& row : rows) {
            const RuneWordEntry& entry = catalogue.Entry(row.entryIndex);
            std::vector<std::string> fields = {std::to_string(entry.level), Joined(row.tokens, " "),
                                               Utf8FromWindows1252(entry.name), PlanStatusKey(row.status),
                                               Joined(MissingTokens(row), " "), UpgradesField(row, rules),
                                               GemsField(row, rules), GemsShortField(row, rules)};
            if (owned)
                fields.push_back(BothTexts(OwnedField(ownedOf(entry)), LarzukField(larzukOf(entry)), ";"));
            WriteOut(TsvLine(fields));
        }
        break;
    case OutputFormat::Table: {
        std::vector<std::vector<std::string>> cells;
        for (const PlanRow& row : rows) {
            const RuneWordEntry& entry = catalogue.Entry(row.entryIndex);
            cells.push_back({std::to_string(entry.level), Joined(row.tokens, " "), Utf8FromWindows1252(entry.name),
                             PlanStatusKey(row.status), Joined(MissingTokens(row), " "),
                             CubePlanText(row, rules)});
            if (owned)
                cells.back().push_back(BothTexts(OwnedText(ownedOf(entry)), LarzukText(larzukOf(entry)), ", "));
        }
        std::vector<std::string> header = {"Clvl", "Runes", "Name", "Status", "Missing", "Cube plan"};
        if (owned)
            header.push_back("Your bases");
        WriteOut(FormatTable(header, cells));
        break;
    }
    case OutputFormat::Json: {
        nlohmann::json json = nlohmann::json::array();
        for (const PlanRow& row : rows) {
            const RuneWordEntry& entry = catalogue.Entry(row.entryIndex);
            json.push_back(JsonOf(entry, row, rules));
            if (!owned)
                continue;
            nlohmann::json bases = nlohmann::json::array();
            for (const OwnedBaseAt& item : ownedOf(entry)) {
                bases.push_back({{"code", item.base.code}, {"name", item.base.name}, {"sockets", item.base.sockets},
                                 {"superior", item.base.superior}, {"ethereal", item.base.ethereal},
                                 {"file", item.file}, {"place", item.place}});
            }
            json.back()["yourBases"] = bases;
            json.back()["larzukBases"] = LarzukJson(larzukOf(entry));
            nlohmann::json where = nlohmann::json::array();
            for (const RunePlace& at : WhereRunesLie(row.runes, *saves)) {
                where.push_back({{"rune", RUNE_TABLE[at.rune].fileToken},
                                 {"file", at.file},
                                 {"place", at.place},
                                 {"count", at.count}});
            }
            json.back()["where"] = where;
        }
        PrintJson(json);
        break;
    }
    }
}

}  // namespace

CLI::App* AddPlanCommand(CLI::App& app, PlanOptions& options)
{
    CLI::App* command =
        app.add_subcommand("plan", "Rune words by what you still lack, counting runes; --cube plans upgrades");
    AddQueryOptions(*command, options.query, "none: all");
    command
        ->add_option_function<std::vector<std::string>>(
            "--have",
            [&options](const std::vector<std::string>& texts) {
                for (const std::string& text : texts) {
                    // An empty list ("$(tolvane-cli hoard --format have)" of nothing) owns nothing.
                    HoardItem item;
                    std::string problem;
                    if (text.empty())
                        continue;
                    if (!ParseHoardItem(text, &item, &problem))
                        throw CLI::ValidationError("--have", problem);
                    options.have.push_back(std::move(item));
                }
            },
            "runes and gems you own: comma-separated NAME or NAME:COUNT (ber:2,jah,chipped-topaz:3), all for "
            "one rune of each; naming a gem makes the cube count gems")
        ->delimiter(',')
        ->type_name("TEXT:NAME[:COUNT],...");  // as the help has always named it
    const std::string levels = std::to_string(LOWEST_LEVEL) + " to " + std::to_string(HIGHEST_LEVEL);
    command->add_option("--min", options.minLevel,
                        "lowest required level, " + levels + " (" + std::to_string(LOWEST_LEVEL) + ")");
    command->add_option("--max", options.maxLevel,
                        "highest required level, " + levels + " (" + std::to_string(HIGHEST_LEVEL) + ")");
    command->add_option("--text", options.text, "words that must all occur in the name, categories or properties");
    command->add_option("--sockets", options.sockets, "only words of exactly this many runes")
        ->check(CLI::Range(1, MAX_WORD_RUNES));
    command->add_flag("--cube", options.cube, "count runes the cube can make from your spare runes (and gems)");
    command->add_option("--cube-file", options.cubeFile,
                        "the cube's recipes and where words can be made" + DataFileDefault(CUBE_FILE_NAME));
    command
        ->add_option("--realm", options.realm,
                     "where you play: any, ladder, or non-ladder (offline play is non-ladder); leaves out the words "
                     "that cannot be made there (default: any; with --saves, offline: saves on disk are offline "
                     "characters)")
        ->check(CLI::IsMember({"any", "ladder", "non-ladder", "offline"}));
    command->add_option("--limit", options.limit, "print only the first N rows")->check(CLI::NonNegativeNumber);
    command->add_option("--base", options.base,
                        "only words this base item can carry (Monarch, \"phase blade\"); with --sockets, a base of "
                        "exactly that many sockets");
    command->add_option("--bases-file", options.basesFile,
                        "bases file for --base and --saves" + DataFileDefault(BASES_FILE_NAME));
    command
        ->add_option_function<std::vector<std::string>>(
            "--saves",
            [&options](const std::vector<std::string>& paths) {
                // "--saves" alone gives one empty value.
                options.saves = true;
                for (const std::string& path : paths) {
                    if (!path.empty())
                        options.savePaths.push_back(path);
                }
            },
            "add the runes of these save files or folders (on Windows, none: the game's saves folder), and list "
            "your empty bases that can carry each word")
        ->expected(0, CLI::detail::expected_max_vector_size)
        ->allow_extra_args();
    AddFactsFileOption(*command, options.factsFile);
    AddWorldOption(*command, options.world);
    AddGameOption(*command, options.game, true);
    command->add_option("--where", options.where,
                        "with --saves: only the word WORD, and where each of its runes lies among your saves");
    command->add_option("--rolls-file", options.rollsFile,
                        "the sockets Larzuk gives each base, for --saves" + DataFileDefault(ROLLS_FILE_NAME));
    return command;
}

namespace {

// Saves on disk are offline characters, and offline play is non-ladder:
// the game's data guide gives the words closed to non-ladder as closed to
// "online-nonladder or offline games" (README, "Where you play").
PlanRealm RealmOfOption(const std::string& realm, bool saves)
{
    if (realm.empty())
        return saves ? PlanRealm::NonLadder : PlanRealm::Any;
    if (realm == "ladder")
        return PlanRealm::Ladder;
    return realm == "non-ladder" || realm == "offline" ? PlanRealm::NonLadder : PlanRealm::Any;
}

// Keeps the rows of the words whose names (UTF-8) `keep` takes.
template <typename Keep>
void KeepWords(const RuneWordCatalogue& catalogue, std::vector<PlanRow>& rows, Keep keep)
{
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const PlanRow& row) {
                                  return !keep(Utf8FromWindows1252(catalogue.Entry(row.entryIndex).name));
                              }),
               rows.end());
}

// Keeps the row of the word --where names; false, told, when --saves is
// missing or the catalogue has no such word.
bool KeepOnlyWord(const RuneWordCatalogue& catalogue, const PlanOptions& options, std::vector<PlanRow>* rows,
                  int* status)
{
    if (!options.saves) {
        *status = UsageError("--where tells where your runes lie among your saves: add --saves");
        return false;
    }
    std::vector<std::string> names;
    bool known = false;
    for (int i = 0; i < catalogue.Count(); ++i) {
        names.push_back(Utf8FromWindows1252(catalogue.Entry(i).name));
        known = known || EqualIgnoringCase(names.back(), options.where);
    }
    if (!known) {
        *status = UsageError(UnknownNameProblem("rune word", options.where, names));
        return false;
    }
    KeepWords(catalogue, *rows, [&](const std::string& name) { return EqualIgnoringCase(name, options.where); });
    return true;
}

// Under the table: where the runes of each row lie, place by place.
void PrintWhere(const std::vector<PlanRow>& rows, const std::vector<SaveFileHoard>& files)
{
    for (const PlanRow& row : rows) {
        const std::vector<std::string> lines = RunePlaceLines(WhereRunesLie(row.runes, files), files);
        WriteOut("\nWhere your runes lie:\n");
        for (const std::string& line : lines)
            WriteOut("  " + line + "\n");
        if (lines.empty())
            WriteOut("  none of its runes is in these saves\n");
    }
}

}  // namespace

int RunPlanCommand(const PlanOptions& options)
{
    PlanFilter filter;
    if (!MakePlanFilter(options, &filter))
        return EXIT_REFUSED;
    filter.realm = RealmOfOption(options.realm, options.saves);
    ParseGameModeKey(options.game.empty() ? "any" : options.game, &filter.game);
    // The cube file: for the cube, the realm, and the gems --have names.
    const bool gemsNamed = std::any_of(options.have.begin(), options.have.end(),
                                       [](const HoardItem& item) { return item.rune < 0; });
    CubeRules rules;
    // The words of one mode come from the cube file too.
    if (options.cube || filter.realm != PlanRealm::Any || gemsNamed || options.saves || !options.game.empty()) {
        CubeFile cube;
        if (!LoadCommandCube(options.cubeFile, &cube))
            return EXIT_NO_CATALOGUE;
        rules = MakeCubeRules(cube);
    }
    PlanHave have;
    for (const HoardItem& item : options.have) {
        std::string problem;
        if (!AddHaveItem(item, &rules, have, &problem))
            return UsageError(problem);
    }
    const auto catalogue = LoadCommandCatalogue(options.query.file);
    if (!catalogue)
        return EXIT_NO_CATALOGUE;
    std::vector<SaveFileHoard> files;
    BasesByWord owned;
    std::vector<LarzukCandidate> candidates;
    LarzukByWord larzuk;
    bool someUnread = false;
    if (options.saves) {
        int status = EXIT_OK;
        BasesFile bases;
        std::vector<SaveFileStamp> stamps;
        if (!ReadCommandSaves(options.savePaths, options.factsFile, &files, &someUnread, &status, &stamps))
            return status;
        SaveWorld world;
        if (!ChooseCommandWorld(files, stamps, options.world, &world, &status))
            return status;
        // Nothing of another world is ever added: its runes, gems and bases
        // cannot reach this world's characters.
        files = FilesOfWorld(files, world);
        if (options.game.empty())
            filter.game = GameModeOfWorld(world);
        if (world.known && world.mode == WorldMode::Classic)
            std::fprintf(stderr, "tolvane-cli: %s: a classic character makes no rune word (they came with Lord of "
                                 "Destruction); the plan is Lord of Destruction's\n",
                         WorldKey(world).c_str());
        if (!LoadCommandBases(options.basesFile, &bases))
            return EXIT_NO_CATALOGUE;
        // The bases of the other mode's tables are none of this world's.
        bases.records = BasesOfGame(bases.records, filter.game);
        RollFacts rolls;
        if (!LoadCommandRolls(options.rollsFile, &rolls))
            return EXIT_NO_CATALOGUE;
        SavesInPlan saved = PlanOfSaves(files, rolls, bases.records);
        // The saves add to --have; a count past the limit is held there, and told.
        const std::string held = AddToHave(have, saved.runes, saved.gems, rules);
        if (!held.empty())
            std::fprintf(stderr, "tolvane-cli: %s\n", held.c_str());
        have.gemsKnown = true;
        std::fprintf(stderr, "tolvane-cli: gems read: %s\n", GemCountsText(saved.gems, rules).c_str());
        owned = OwnedBasesByWord(saved.owned, bases.records);
        candidates = std::move(saved.larzuk);
        larzuk = LarzukMarksByWord(candidates);
    }
    if (options.cube && !have.gemsKnown)
        std::fprintf(stderr, "tolvane-cli: gems not counted: each cube step takes its gem as owned (name your gems "
                             "in --have, or read your saves with --saves)\n");
    std::vector<PlanRow> rows = PlanWords(*catalogue, have, filter, rules, options.cube);
    if (!options.base.empty()) {
        std::set<std::string> words;
        int status = EXIT_OK;
        if (!WordsOfBase(options, filter.game, &words, &status))
            return status;
        KeepWords(*catalogue, rows, [&](const std::string& name) { return words.count(name) > 0; });
    }
    if (!options.where.empty()) {
        int status = EXIT_OK;
        if (!KeepOnlyWord(*catalogue, options, &rows, &status))
            return status;
    }
    if (options.limit >= 0 && rows.size() > static_cast<size_t>(options.limit))
        rows.resize(static_cast<size_t>(options.limit));
    PrintPlan(*catalogue, rows, rules, options.query.format, options.saves ? &owned : nullptr,
              options.saves ? &larzuk : nullptr, &files);
    if (!options.where.empty() && ResolveOutputFormat(options.query.format) == OutputFormat::Table)
        PrintWhere(rows, files);
    return someUnread ? EXIT_SOME_SAVES_UNREAD : EXIT_OK;
}
