#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

#include "catalogue/LetterCase.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/CommandSaves.h"
#include "plannerview/PlanColumns.h"
#include "cli/RollsFile.h"
#include "cli/StandardOutput.h"
#include "planner/Planner.h"
#include "plannerview/PlanSession.h"
#include "plannerview/RunePlaces.h"
#include "plannerview/SaveWorlds.h"

namespace {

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

// The session's rows, `rows` of its plan, in `format`; with `ofSaves` (plan
// --saves), each row also names the player's own bases that can carry the
// word, then those Larzuk or the cube could make, and where its runes lie.
void PrintPlan(const PlanSession& session, const std::vector<PlanRow>& rows, const std::string& format, bool ofSaves)
{
    std::vector<const CompanionFace*> columns;
    for (const PlanColumnEntry& column : PlanColumns()) {
        if (ofSaves || !column.companion.ofSaves)
            columns.push_back(&column.companion);
    }
    switch (ResolveOutputFormat(format)) {
    case OutputFormat::Tsv:
        for (const PlanRow& row : rows) {
            const PlanRowView view = ViewOfRow(session, row);
            std::vector<std::string> fields;
            for (const CompanionFace* column : columns) {
                if (column->field)
                    fields.push_back(column->field(view));
            }
            WriteOut(TsvLine(fields));
        }
        break;
    case OutputFormat::Table: {
        std::vector<std::string> header;
        for (const CompanionFace* column : columns) {
            if (column->heading)
                header.push_back(column->heading);
        }
        std::vector<std::vector<std::string>> cells;
        for (const PlanRow& row : rows) {
            const PlanRowView view = ViewOfRow(session, row);
            cells.emplace_back();
            for (const CompanionFace* column : columns) {
                if (column->heading)
                    cells.back().push_back(column->cell(view));
            }
        }
        WriteOut(FormatTable(header, cells));
        break;
    }
    case OutputFormat::Json: {
        nlohmann::json json = nlohmann::json::array();
        for (const PlanRow& row : rows) {
            const PlanRowView view = ViewOfRow(session, row);
            nlohmann::json object = nlohmann::json::object();
            for (const CompanionFace* column : columns) {
                if (column->key)
                    object[column->key] = column->json(view);
            }
            json.push_back(object);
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
                                  return !keep(catalogue.Entry(row.entryIndex).name);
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
        names.push_back(catalogue.Entry(i).name);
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
void PrintWhere(const PlanSession& session, const std::vector<PlanRow>& rows)
{
    for (const PlanRow& row : rows) {
        const std::vector<std::string> lines = RunePlaceLines(session.WhereRunesOf(row), session.saves);
        WriteOut("\nWhere your runes lie:\n");
        for (const std::string& line : lines)
            WriteOut("  " + line + "\n");
        if (lines.empty())
            WriteOut("  none of its runes is in these saves\n");
    }
}

}  // namespace

namespace {

// plan --saves: reads the saves, chooses their world and counts its saves
// into `session`: the game mode a world's own unless --game names one, its
// bases, the saves added to --have. False, with the exit status in `status`
// when it cannot.
bool CountCommandSaves(const PlanOptions& options, PlanSession& session, bool* someUnread, int* status)
{
    std::vector<SaveFileHoard> files;
    std::vector<SaveFileStamp> stamps;
    if (!ReadCommandSaves(options.savePaths, options.factsFile, &files, someUnread, status, &stamps))
        return false;
    SaveWorld world;
    if (!ChooseCommandWorld(files, stamps, options.world, &world, status))
        return false;
    if (options.game.empty())
        session.filter.game = GameModeOfWorld(world);
    if (world.known && world.mode == WorldMode::Classic)
        std::fprintf(stderr, "tolvane-cli: %s: a classic character makes no rune word (they came with Lord of "
                             "Destruction); the plan is Lord of Destruction's\n",
                     WorldKey(world).c_str());
    *status = EXIT_NO_CATALOGUE;
    if (!LoadCommandBases(options.basesFile, &session.bases) || !LoadCommandRolls(options.rollsFile, &session.rolls))
        return false;
    // The bases of the other mode's tables are none of this world's.
    session.bases.records = BasesOfGame(session.bases.records, session.filter.game);
    // Nothing of another world is ever added: its runes, gems and bases
    // cannot reach this world's characters. The saves add to --have; a count
    // past the limit is held there, and told.
    const std::vector<SaveFileHoard> counted = FilesOfWorld(files, world);
    const std::string held = session.CountSaves(counted);
    if (!held.empty())
        std::fprintf(stderr, "tolvane-cli: %s\n", held.c_str());
    std::fprintf(stderr, "tolvane-cli: gems read: %s\n", GemCountsText(TotalGems(counted), session.cube).c_str());
    return true;
}

// The session of the options: the cube file when the plan needs it, the
// counts of --have, the catalogue, and the saves with --saves. False, with
// the exit status in `status`, when one cannot be had.
bool MakePlanSession(const PlanOptions& options, PlanSession& session, bool* someUnread, int* status)
{
    *status = EXIT_REFUSED;
    if (!MakePlanFilter(options, &session.filter))
        return false;
    session.filter.realm = RealmOfOption(options.realm, options.saves);
    ParseGameModeKey(options.game.empty() ? "any" : options.game, &session.filter.game);
    session.useCube = options.cube;
    // The cube file: for the cube, the realm, the gems --have names and the
    // words of one mode.
    const bool gemsNamed = std::any_of(options.have.begin(), options.have.end(),
                                       [](const HoardItem& item) { return item.rune < 0; });
    *status = EXIT_NO_CATALOGUE;
    if (options.cube || session.filter.realm != PlanRealm::Any || gemsNamed || options.saves ||
        !options.game.empty()) {
        CubeFile cube;
        if (!LoadCommandCube(options.cubeFile, &cube))
            return false;
        session.cube = MakeCubeRules(cube);
    }
    for (const HoardItem& item : options.have) {
        std::string problem;
        if (!AddHaveItem(item, &session.cube, session.have, &problem)) {
            *status = UsageError(problem);
            return false;
        }
    }
    const auto catalogue = LoadCommandCatalogue(options.query.file);
    if (!catalogue)
        return false;
    session.catalogue = *catalogue;
    *status = EXIT_OK;
    return !options.saves || CountCommandSaves(options, session, someUnread, status);
}

}  // namespace

int RunPlanCommand(const PlanOptions& options)
{
    const auto session = std::make_unique<PlanSession>();
    bool someUnread = false;
    int status = EXIT_OK;
    if (!MakePlanSession(options, *session, &someUnread, &status))
        return status;
    if (options.cube && !session->have.gemsKnown)
        std::fprintf(stderr, "tolvane-cli: gems not counted: each cube step takes its gem as owned (name your gems "
                             "in --have, or read your saves with --saves)\n");
    std::vector<PlanRow> rows = session->Plan();
    if (!options.base.empty()) {
        std::set<std::string> words;
        if (!WordsOfBase(options, session->filter.game, &words, &status))
            return status;
        KeepWords(session->catalogue, rows, [&](const std::string& name) { return words.count(name) > 0; });
    }
    if (!options.where.empty() && !KeepOnlyWord(session->catalogue, options, &rows, &status))
        return status;
    if (options.limit >= 0 && rows.size() > static_cast<size_t>(options.limit))
        rows.resize(static_cast<size_t>(options.limit));
    PrintPlan(*session, rows, options.query.format, options.saves);
    if (!options.where.empty() && ResolveOutputFormat(options.query.format) == OutputFormat::Table)
        PrintWhere(*session, rows);
    return someUnread ? EXIT_SOME_SAVES_UNREAD : EXIT_OK;
}
