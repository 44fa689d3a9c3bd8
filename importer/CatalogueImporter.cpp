#include "importer/CatalogueImporter.h"

#include <algorithm>
#include <set>

#include "catalogue/CatalogueFormat.h"
#include "catalogue/RuneTables.h"
#include "catalogue/TextEncoding.h"
#include "importer/BaseRecords.h"
#include "importer/GameModes.h"
#include "importer/ItemCategories.h"
#include "importer/PaneFit.h"
#include "importer/PaneLayout.h"
#include "importer/SocketRule.h"
#include "importer/StatSheet.h"
#include "importer/StatText.h"

bool WordRealmOf(const RuneWordRow& word, WordRealm* realm)
{
    if (word.notInLadder) {
        *realm = WordRealm::NonLadderOnly;
        return true;
    }
    // A last ladder-only season means the restriction has ended: the word
    // is made everywhere now.
    if (word.serverOnly || (word.firstLadderSeason > 0 && word.lastLadderSeason == 0)) {
        *realm = WordRealm::LadderOnly;
        return true;
    }
    return false;
}

namespace {

constexpr int CLASS_SKILL_DESC_FUNC = 27;  // "+N to SKILL (CLASS Only)"

struct CatalogueRow {
    int level = 0;
    std::string name;          // UTF-8, for the bases and cube files
    std::string catalogueName;  // as the catalogue file holds it, which orders its lines
    bool restricted = false;  // made only on the ladder or only outside it
    WordRealm realm = WordRealm::LadderOnly;
    GameMode only = GameMode::Any;  // the one game mode that makes it
    std::string line;
    std::vector<BaseRecord> bases;
};

// Texts go into ';'-separated fields: a ';' inside a property or a note
// becomes ',' so that it cannot start a field or a line. A file edge: the
// catalogue file is Windows-1252, and the pane's fit is measured in it.
std::string FieldText(const std::string& utf8)
{
    std::string text = Windows1252FromUtf8(utf8);
    std::replace(text.begin(), text.end(), ';', ',');
    return text;
}

StatSheet OwnStats(const RuneWordRow& word, const GameData& data, ImportReport& report)
{
    StatSheet sheet;
    for (const PropertyUse& use : word.properties)
        sheet.AddProperty(data, use, report);
    return sheet;
}

std::vector<std::string> LinesOfKind(const RuneWordRow& word, int kind, int level, const GameData& data,
                                     const StringTable& strings, ImportReport& report)
{
    StatSheet sheet = OwnStats(word, data, report);
    for (int rune : word.runes) {
        for (const PropertyUse& use : data.runes[rune].bonuses[kind])
            sheet.AddProperty(data, use, report);
    }
    std::vector<std::string> lines;
    for (const StatLine& line : DescribeStats(sheet, level, data, strings, report))
        lines.push_back(FieldText(line.text));
    return lines;
}

PaneLayout PropertyLines(const RuneWordRow& word, int level, const WordPlaces& places, const GameData& data,
                         const StringTable& strings, ImportReport& report)
{
    std::vector<int> kinds;
    for (int kind : {BONUS_HELM, BONUS_SHIELD, BONUS_WEAPON}) {
        if (places.bonusKinds[kind])
            kinds.push_back(kind);
    }
    if (kinds.empty())
        kinds.push_back(BONUS_WEAPON);
    std::vector<std::vector<std::string>> perKind;
    for (int kind : kinds)
        perKind.push_back(LinesOfKind(word, kind, level, data, strings, report));
    return LayOutProperties(kinds, perKind, places);
}

std::vector<std::string> LadderNotes(const RuneWordRow& word)
{
    WordRealm realm = WordRealm::LadderOnly;
    if (!WordRealmOf(word, &realm))
        return {};
    return {realm == WordRealm::NonLadderOnly ? "Non-ladder only" : "Ladder only"};
}

// A word that fits no category is listed under the nearest one so that a
// search can find it: daggers under Swords, spears under Polearms, orbs under
// Staves.
void PlaceUncategorised(WordPlaces& places, std::vector<std::string>& notes)
{
    if (places.mask != 0 || places.extras == 0)
        return;
    const struct {
        int extra;
        int32_t bit;
        const char* kind;
        const char* category;
    } nearest[] = {{EXTRA_DAGGERS, IT_SWORDS, "daggers", "Swords"},
                   {EXTRA_SPEARS, IT_POLEARMS, "spears", "Polearms"},
                   {EXTRA_ORBS, IT_STAVES, "orbs", "Staves"}};
    for (const auto& choice : nearest) {
        if (places.extras == choice.extra) {
            places.mask = choice.bit;
            places.extras = 0;
            notes.push_back(std::string("Only in ") + choice.kind + " (listed under " + choice.category + ")");
            return;
        }
    }
}

enum class RowOutcome { WRITTEN, LEFT_OUT, FAILED };

// The word's name as the catalogue file holds it (Windows-1252: a file edge,
// where its limit counts); empty, told, when it cannot.
std::string CatalogueName(const RuneWordRow& word, const std::string& utf8Name, const std::string& file,
                          ImportReport& report)
{
    const std::string name = Windows1252FromUtf8(utf8Name);
    std::string fault;
    if (name.empty())
        fault = "is empty";
    else if (name.size() > CATALOGUE_MAX_NAME)
        fault = "is longer than " + std::to_string(CATALOGUE_MAX_NAME) + " characters";
    else if (name.find(';') != std::string::npos)
        fault = "holds a ';'";
    if (fault.empty())
        return name;
    report.Error(WhereInTable(file, word.line, "Name",
                              "the name '" + utf8Name + "' " + fault + ", which the catalogue cannot hold"));
    return {};
}

// The word's rune tokens and the highest level of its runes; false, told,
// when the tokens take more room than the catalogue gives them.
bool ReadRunesOfRow(const RuneWordRow& word, const GameData& data, CatalogueLine* line, int* level,
                    ImportReport& report)
{
    size_t runeTextLength = 0;  // each token and a blank, as the reader keeps them
    for (int rune : word.runes) {
        line->runeTokens.push_back(RUNE_TABLE[data.runes[rune].runeIndex].fileToken);
        runeTextLength += line->runeTokens.back().size() + 1;
        *level = std::max(*level, data.runes[rune].levelReq);
    }
    if (runeTextLength <= CATALOGUE_MAX_RUNE_TEXT)
        return true;
    report.Error(WhereInTable(data.runesFile, word.line, "Rune1",
                              "the runes take more than " + std::to_string(CATALOGUE_MAX_RUNE_TEXT) + " characters"));
    return false;
}

// The word's places from the bases that can carry it, with the notes they
// call for; false, told, when no base can carry it.
bool PlaceWord(const RuneWordRow& word, const std::string& name, const std::vector<const BaseItemData*>& bases,
               const std::string& file, WordPlaces* places, std::vector<std::string>* notes, ImportReport& report)
{
    *places = PlacesOfBases(bases);
    if (places->mask == 0 && places->extras == 0) {
        report.Warning(WhereInTable(file, word.line, "itype1",
                                    "no base item can carry '" + name + "' (" + std::to_string(word.runes.size()) +
                                        " sockets): it is left out of the catalogue"));
        return false;
    }
    PlaceUncategorised(*places, *notes);
    if (places->mask == 0)
        report.Warning(WhereInTable(file, word.line, "itype1",
                                    "'" + name + "' fits no catalogue category: no search finds it"));
    else if (places->extras != 0)
        notes->push_back("Also in " + ExtraKindsText(places->extras));
    return true;
}

// The word's level: its runes' level, or a class skill's it gives when
// higher, with that skill's shown name in `raisingSkill`.
int LevelWithClassSkills(const RuneWordRow& word, int runeLevel, const GameData& data, const StringTable& strings,
                         std::string* raisingSkill, ImportReport& report)
{
    int level = runeLevel;
    const StatSheet ownStats = OwnStats(word, data, report);
    for (const StatTotal& total : ownStats.Totals()) {
        if (!total.stat || total.stat->descFunc != CLASS_SKILL_DESC_FUNC)
            continue;
        for (const SkillData& skill : data.skills) {
            if (skill.id == total.param && skill.reqLevel > level) {
                level = skill.reqLevel;
                *raisingSkill = SkillDisplayName(skill, strings);
            }
        }
    }
    return level;
}

// The notes after the properties: other places, the one game mode that
// makes the word, ladder, and what raised its level.
std::vector<std::string> WordNotesOf(const RuneWordRow& word, std::vector<std::string> notes, GameMode only,
                                     int level, int runeLevel, const std::string& raisingSkill)
{
    if (only != GameMode::Any)
        notes.push_back(ModeOnlyNote(only));
    for (const std::string& note : LadderNotes(word))
        notes.push_back(note);
    if (level > runeLevel)
        notes.push_back("Level " + std::to_string(level) + " for " + FieldText(raisingSkill) + " (runes: " +
                        std::to_string(runeLevel) + ")");
    return notes;
}

// Packs the layout into the details pane and gives its lines, warning where
// they do not fit; false, told, when they overflow the catalogue's field.
bool FitProperties(const RuneWordRow& word, const std::string& name, const WordPlaces& places, PaneLayout& layout,
                   const std::string& file, std::vector<std::string>* lines, ImportReport& report)
{
    // The pane shows the categories (wrapped), an empty line, then these.
    const int available = PANE_LINES - WrappedPaneLines(FormatItemTypes(places.mask)) - 1;
    const int spare = FitToPane(layout, places, available);
    if (spare < 0)
        report.Warning(WhereInTable(file, word.line, "Name",
                                    "the details of '" + name + "' take " + std::to_string(-spare) +
                                        " lines more than the details pane shows"));
    *lines = layout.Lines();
    for (const std::string& text : *lines) {
        if (!FitsPaneLine(text))
            report.Warning(WhereInTable(file, word.line, "Name",
                                        "a line of '" + name + "' is wider than the details pane: '" + text + "'"));
    }
    const size_t shownLength = ShownDescriptionLength(*lines);
    if (shownLength <= CATALOGUE_MAX_DESCRIPTION)
        return true;
    report.Error(WhereInTable(file, word.line, "T1Code1",
                              "the properties of '" + name + "' take " + std::to_string(shownLength) +
                                  " characters; the catalogue holds " + std::to_string(CATALOGUE_MAX_DESCRIPTION)));
    return false;
}

// The word's bases in the bases file: of its one mode, of both modes
// merged, or (one set of tables) for any game.
std::vector<BaseRecord> ModeBaseRecords(const ModeWord& mode, const std::string& utf8Name,
                                        const std::vector<const BaseItemData*>& bases, const StringTable& strings,
                                        std::set<const BaseItemData*>* kindless)
{
    std::vector<BaseRecord> records = BaseRecordsOfWord(*mode.word, utf8Name, bases, *mode.data, strings, kindless);
    if (mode.only == GameMode::Any && !mode.lodRow)
        return records;
    for (BaseRecord& record : records)
        record.game = mode.only == GameMode::Any ? GameMode::ReignOfTheWarlock : mode.only;
    if (!mode.lodRow)
        return records;
    std::vector<BaseRecord> lod = BaseRecordsOfWord(*mode.lodRow, utf8Name, BasesOfWord(*mode.lodRow, *mode.lodData),
                                                    *mode.lodData, strings, kindless);
    return MergeModeRecords(std::move(records), std::move(lod));
}

RowOutcome BuildRow(const ModeWord& mode, const StringTable& strings, CatalogueRow* row,
                    std::set<const BaseItemData*>* kindless, ImportReport& report)
{
    const RuneWordRow& word = *mode.word;
    const GameData& data = *mode.data;
    const std::string& file = data.runesFile;
    const std::string* fromStrings = strings.FromFiles(word.key);
    const std::string& utf8Name = fromStrings ? *fromStrings : word.commentName;
    const std::string name = CatalogueName(word, utf8Name, file, report);
    CatalogueLine line;
    int runeLevel = 0;
    if (name.empty() || !ReadRunesOfRow(word, data, &line, &runeLevel, report))
        return RowOutcome::FAILED;

    const std::vector<const BaseItemData*> bases = BasesOfWord(word, data);
    WordPlaces places;
    std::vector<std::string> notes;
    if (!PlaceWord(word, utf8Name, bases, file, &places, &notes, report))
        return RowOutcome::LEFT_OUT;

    std::string raisingSkill;
    const int level = LevelWithClassSkills(word, runeLevel, data, strings, &raisingSkill, report);
    const int errorsBefore = report.ErrorCount();
    PaneLayout layout = PropertyLines(word, level, places, data, strings, report);
    if (report.ErrorCount() > errorsBefore) {
        report.Error(WhereInTable(file, word.line, "Name", "the properties of '" + utf8Name + "' cannot be shown"));
        return RowOutcome::FAILED;
    }
    layout.notes = WordNotesOf(word, notes, mode.only, level, runeLevel, raisingSkill);
    if (!FitProperties(word, utf8Name, places, layout, file, &line.properties, report))
        return RowOutcome::FAILED;

    line.level = level;
    line.itemTypes = places.mask;
    line.name = name;
    row->level = level;
    row->name = utf8Name;
    row->catalogueName = name;
    row->restricted = WordRealmOf(word, &row->realm);
    row->only = mode.only;
    row->bases = ModeBaseRecords(mode, utf8Name, bases, strings, kindless);
    row->line = FormatCatalogueLine(line);
    if (row->line.size() <= CATALOGUE_MAX_LINE)
        return RowOutcome::WRITTEN;
    report.Error(WhereInTable(file, word.line, "Name",
                              "the catalogue line of '" + utf8Name + "' takes " + std::to_string(row->line.size()) +
                                  " characters; the catalogue reads " + std::to_string(CATALOGUE_MAX_LINE)));
    return RowOutcome::FAILED;
}

std::string Header(const std::string& sourceName, size_t count)
{
    std::string header =
        "# Tolvane rune word catalogue: " + std::to_string(count) + " rune words imported from the game's data tables\n"
        "# in " + sourceName + " by \"tolvane-cli import\". Import again instead of editing this file.\n"
        "#\n"
        "# One rune word per line, fields separated by ';':\n"
        "#   level;rune count;rune 1;...;rune n;item types;name;property 1;...;property n\n"
        "# level: the highest required level of its runes, or of a class skill it gives.\n"
        "# item types: the sum of the categories the word can be made in:\n";
    for (const ItemTypeInfo& type : ITEM_TYPE_TABLE) {
        std::string value = std::to_string(type.bit);
        header += "#   " + std::string(5 - value.size(), ' ') + value + " " + type.textName + "\n";
    }
    header +=
        "# properties: as the game shows them, with the runes' socket bonuses added;\n"
        "# where kinds of item get different bonuses, a short section per kind.\n"
        "# After an empty property come notes: other kinds of item, ladder, game mode.\n";
    return header;
}

std::string WithCrLf(const std::string& text)
{
    std::string crlf;
    for (char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return crlf;
}

std::string Utf8SourceName(std::string folder)
{
    std::replace(folder.begin(), folder.end(), '\\', '/');
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    // One line in either file's header.
    for (char& c : folder) {
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    }
    return folder;
}

// The source folder in the catalogue file's header: a file edge, in its
// Windows-1252.
std::string SourceName(const std::string& folder)
{
    return Windows1252FromUtf8(Utf8SourceName(folder));
}

}  // namespace

bool WriteCatalogue(const GameData& data, const StringTable& strings, const GameData* lodData,
                    const std::string& sourceName, ImportedFiles* files, ImportReport& report)
{
    const std::vector<ModeWord> words = WordsOfModes(data, lodData);
    if (words.size() > static_cast<size_t>(CATALOGUE_MAX_WORDS)) {
        const std::string limit = std::to_string(CATALOGUE_MAX_WORDS);
        const ModeWord& first = words[CATALOGUE_MAX_WORDS];
        report.Error(WhereInTable(first.data->runesFile, first.word->line, "complete",
                                  "more than " + limit + " complete rune words: a catalogue holds " + limit));
        return false;
    }
    std::vector<CatalogueRow> rows;
    std::set<const BaseItemData*> kindless;
    bool sound = true;
    for (const ModeWord& word : words) {
        CatalogueRow row;
        const RowOutcome outcome = SameInBothModes(word, report) ? BuildRow(word, strings, &row, &kindless, report)
                                                                 : RowOutcome::FAILED;
        if (outcome == RowOutcome::WRITTEN)
            rows.push_back(row);
        sound = sound && outcome != RowOutcome::FAILED;
    }
    WarnOfKindlessBases(kindless, report);
    if (!sound)
        return false;
    std::stable_sort(rows.begin(), rows.end(), [](const CatalogueRow& a, const CatalogueRow& b) {
        return a.level != b.level ? a.level < b.level : a.catalogueName < b.catalogueName;
    });
    std::string text = Header(SourceName(sourceName), rows.size());
    std::vector<BaseRecord> bases;
    files->realms.clear();
    files->games.clear();
    for (const CatalogueRow& row : rows) {
        text += row.line + "\n";
        bases.insert(bases.end(), row.bases.begin(), row.bases.end());
        if (row.restricted)
            files->realms.push_back({row.name, row.realm});
        if (row.only != GameMode::Any)
            files->games.push_back({row.name, row.only});
    }
    files->catalogue = WithCrLf(text);
    files->bases = BasesFileText(Utf8SourceName(sourceName), static_cast<int>(rows.size()), bases);
    return true;
}
