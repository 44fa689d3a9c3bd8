#include "importer/CatalogueImporter.h"

#include <algorithm>
#include <filesystem>

#include "catalogue/RuneTables.h"
#include "catalogue/Windows1252.h"
#include "importer/ItemCategories.h"
#include "importer/PaneFit.h"
#include "importer/StatSheet.h"
#include "importer/StatText.h"

namespace {

// Limits of a catalogue line that the reader keeps whole.
constexpr size_t MAX_NAME = 99;
constexpr size_t MAX_DESCRIPTION = 999;  // after each ';' has become CR LF
constexpr size_t MAX_RUNE_TEXT = 99;
constexpr size_t MAX_LINE = 997;
constexpr size_t MAX_WORDS = 100;

constexpr int CLASS_SKILL_DESC_FUNC = 27;  // "+N to SKILL (CLASS Only)"

constexpr int32_t WEAPON_CATEGORIES = IT_ALL & ~(IT_HELMS | IT_BODY_ARMORS | IT_SHIELDS | IT_PALADIN_SHIELDS);

struct CatalogueRow {
    int level = 0;
    std::string name;
    std::string line;
};

// Texts go into ';'-separated fields: a ';' inside a property or a note
// becomes ',' so that it cannot start a field or a line.
std::string FieldText(const std::string& utf8)
{
    std::string text = Windows1252FromUtf8(utf8);
    std::replace(text.begin(), text.end(), ';', ',');
    return text;
}

std::string Join(const std::vector<std::string>& items, const std::string& separator)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
        text += (i ? separator : "") + items[i];
    return text;
}

std::vector<std::string> LinesOfKind(const RuneWordRow& word, int kind, const GameData& data,
                                     const StringTable& strings, ImportReport& report, StatSheet* ownStats)
{
    StatSheet sheet;
    for (const PropertyUse& use : word.properties)
        sheet.AddProperty(data, use, report);
    if (ownStats)
        *ownStats = sheet;
    for (int rune : word.runes) {
        for (const PropertyUse& use : data.runes[rune].bonuses[kind])
            sheet.AddProperty(data, use, report);
    }
    std::vector<std::string> lines;
    for (const StatLine& line : DescribeStats(sheet, data, strings, report))
        lines.push_back(FieldText(line.text));
    return lines;
}

struct PropertySection {
    std::string header;
    std::vector<std::string> lines;
};

// The properties: one list when every kind of item gets the same; else the
// lines all kinds share, then a short section per kind with the rest.
struct PropertyLayout {
    std::vector<std::string> common;
    std::vector<PropertySection> sections;

    int LineCount() const
    {
        int count = static_cast<int>(common.size());
        for (const PropertySection& section : sections)
            count += static_cast<int>(section.lines.size()) + (section.header.empty() ? 0 : 1);
        return count;
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines = common;
        for (const PropertySection& section : sections) {
            if (!section.header.empty())
                lines.push_back(section.header);
            lines.insert(lines.end(), section.lines.begin(), section.lines.end());
        }
        return lines;
    }
};

PropertyLayout PropertyLines(const RuneWordRow& word, const WordPlaces& places, const GameData& data,
                             const StringTable& strings, ImportReport& report, StatSheet* ownStats)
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
        perKind.push_back(LinesOfKind(word, kind, data, strings, report, ownStats));
    PropertyLayout layout;
    if (kinds.size() == 1) {
        layout.common = perKind[0];
        return layout;
    }
    auto inEveryKind = [&](const std::string& line) {
        for (const auto& lines : perKind) {
            if (std::find(lines.begin(), lines.end(), line) == lines.end())
                return false;
        }
        return true;
    };
    for (const std::string& line : perKind[0]) {
        if (inEveryKind(line))
            layout.common.push_back(line);
    }
    for (size_t k = 0; k < kinds.size(); ++k) {
        PropertySection section{"In " + BonusKindLabel(kinds[k], places) + ":", {}};
        for (const std::string& line : perKind[k]) {
            if (!inEveryKind(line))
                section.lines.push_back(line);
        }
        layout.sections.push_back(section);
    }
    return layout;
}

// Packs short lines into shared lines "A, B" (each line joins the first
// earlier one it fits beside) until `excess` lines are saved or none can be.
int PackLines(std::vector<std::string>& lines, int excess, size_t firstJoinable)
{
    int saved = 0;
    for (size_t i = firstJoinable + 1; i < lines.size() && saved < excess;) {
        bool placed = false;
        for (size_t j = firstJoinable; j < i && !placed; ++j) {
            if (FitsPaneLine(lines[j] + ", " + lines[i])) {
                lines[j] += ", " + lines[i];
                lines.erase(lines.begin() + static_cast<long>(i));
                placed = true;
                ++saved;
            }
        }
        if (!placed)
            ++i;
    }
    return saved;
}

// Fits properties and notes into the lines the pane has left below the
// categories, step by step while they do not fit: a section header shares a
// line with its first property; short properties share lines, in sections
// first; the notes lose their empty line. Gives the lines left over (< 0
// when even that does not fit).
int FitToPane(PropertyLayout& layout, const WordPlaces& places, std::vector<std::string>& notes, bool& noteGap,
              int available)
{
    auto excess = [&]() {
        return layout.LineCount() + static_cast<int>(notes.size()) + (noteGap && !notes.empty() ? 1 : 0) - available;
    };
    for (PropertySection& section : layout.sections) {
        if (excess() <= 0)
            return -excess();
        if (!section.lines.empty() && FitsPaneLine(section.header + " " + section.lines[0])) {
            section.lines[0] = section.header + " " + section.lines[0];
            section.header.clear();
        }
    }
    for (PropertySection& section : layout.sections) {
        if (excess() > 0)
            PackLines(section.lines, excess(), 0);
    }
    if (excess() > 0)
        PackLines(layout.common, excess(), 0);
    if (excess() > 0)
        noteGap = false;
    // A section for weapons of every kind says so in its header, which
    // makes the note on spears, daggers and orbs needless.
    const std::string everyWeaponNote = "Also in " + ExtraKindsText(EXTRA_SPEARS | EXTRA_DAGGERS | EXTRA_ORBS);
    const auto note = std::find(notes.begin(), notes.end(), everyWeaponNote);
    if (excess() > 0 && note != notes.end() && (places.mask & WEAPON_CATEGORIES) == WEAPON_CATEGORIES) {
        for (PropertySection& section : layout.sections) {
            std::string& header = section.header.empty() ? section.lines[0] : section.header;
            if (header.compare(0, 11, "In weapons:") == 0 && FitsPaneLine("In all" + header.substr(2))) {
                header = "In all" + header.substr(2);
                notes.erase(note);
                break;
            }
        }
    }
    return -excess();
}

std::vector<std::string> LadderNotes(const RuneWordRow& word)
{
    if (word.notInLadder)
        return {"Non-ladder only"};
    // A last ladder-only season means the restriction has ended: the word
    // is made everywhere now.
    if (word.serverOnly || (word.firstLadderSeason > 0 && word.lastLadderSeason == 0))
        return {"Ladder only"};
    return {};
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

bool BuildRow(const RuneWordRow& word, const GameData& data, const StringTable& strings, const WordNotes& wordNotes,
              CatalogueRow* row, ImportReport& report)
{
    const std::string& file = data.runesFile;
    const std::string* fromStrings = strings.FromFiles(word.key);
    const std::string name = Windows1252FromUtf8(fromStrings ? *fromStrings : word.commentName);
    if (name.empty() || name.find(';') != std::string::npos || name.size() > MAX_NAME) {
        report.Error(WhereInTable(file, word.line, "Name",
                                  "the name '" + name + "' " +
                                      (name.empty() ? "is empty"
                                                    : name.size() > MAX_NAME ? "is longer than 99 characters"
                                                                              : "holds a ';'") +
                                      ", which the catalogue cannot hold"));
        return false;
    }

    std::string runeText;
    int level = 0;
    for (int rune : word.runes) {
        runeText += std::string(RUNE_TABLE[data.runes[rune].runeIndex].fileToken) + ";";
        level = std::max(level, data.runes[rune].levelReq);
    }
    if (runeText.size() > MAX_RUNE_TEXT) {
        report.Error(WhereInTable(file, word.line, "Rune1", "the runes take more than 99 characters"));
        return false;
    }

    WordPlaces places = PlacesOfWord(word, data);
    std::vector<std::string> notes;
    PlaceUncategorised(places, notes);
    if (places.mask == 0)
        report.Warning(WhereInTable(file, word.line, "itype1",
                                    "'" + name + "' fits no catalogue category: no search finds it"));
    else if (places.extras != 0)
        notes.push_back("Also in " + ExtraKindsText(places.extras));

    StatSheet ownStats;
    PropertyLayout layout = PropertyLines(word, places, data, strings, report, &ownStats);

    // A class skill raises the requirement to the skill's own.
    const int runeLevel = level;
    std::string raisingSkill;
    for (const StatTotal& total : ownStats.Totals()) {
        if (!total.stat || total.stat->descFunc != CLASS_SKILL_DESC_FUNC)
            continue;
        for (const SkillData& skill : data.skills) {
            if (skill.id == total.param && skill.reqLevel > level) {
                level = skill.reqLevel;
                raisingSkill = SkillDisplayName(skill, strings);
            }
        }
    }

    for (const auto& [key, note] : wordNotes) {
        if (key == word.key)
            notes.push_back(FieldText(note));
    }
    for (const std::string& note : LadderNotes(word))
        notes.push_back(note);
    if (level > runeLevel)
        notes.push_back("Level " + std::to_string(level) + " for " + FieldText(raisingSkill) + " (runes: " +
                        std::to_string(runeLevel) + ")");

    // The pane shows the categories (wrapped), an empty line, then these.
    const int available = PANE_LINES - WrappedPaneLines(FormatItemTypes(places.mask)) - 1;
    bool noteGap = true;
    const int spare = FitToPane(layout, places, notes, noteGap, available);
    if (spare < 0)
        report.Warning(WhereInTable(file, word.line, "Name",
                                    "the details of '" + name + "' take " + std::to_string(-spare) +
                                        " lines more than the details pane shows"));
    std::string description = Join(layout.Lines(), ";");
    if (!notes.empty())
        description += (noteGap ? ";;" : ";") + Join(notes, ";");
    const size_t shownLength = description.size() + std::count(description.begin(), description.end(), ';');
    if (shownLength > MAX_DESCRIPTION) {
        report.Error(WhereInTable(file, word.line, "T1Code1",
                                  "the properties of '" + name + "' take " + std::to_string(shownLength) +
                                      " characters; the catalogue holds 999"));
        return false;
    }

    row->level = level;
    row->name = name;
    row->line = std::to_string(level) + ";" + std::to_string(word.runes.size()) + ";" + runeText +
                std::to_string(places.mask) + ";" + name + ";" + description;
    if (row->line.size() > MAX_LINE) {
        report.Error(WhereInTable(file, word.line, "Name",
                                  "the catalogue line of '" + name + "' takes " + std::to_string(row->line.size()) +
                                      " characters; the catalogue reads 997"));
        return false;
    }
    return true;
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

std::string SourceName(std::string folder)
{
    std::replace(folder.begin(), folder.end(), '\\', '/');
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return Windows1252FromUtf8(folder);
}

}  // namespace

bool WriteCatalogue(const GameData& data, const StringTable& strings, const WordNotes& notes,
                    const std::string& sourceName, std::string* catalogue, ImportReport& report)
{
    if (data.words.size() > MAX_WORDS) {
        report.Error(WhereInTable(data.runesFile, data.words[MAX_WORDS].line, "complete",
                                  "more than 100 complete rune words: a catalogue holds 100"));
        return false;
    }
    std::vector<CatalogueRow> rows;
    bool sound = true;
    for (const RuneWordRow& word : data.words) {
        CatalogueRow row;
        if (BuildRow(word, data, strings, notes, &row, report))
            rows.push_back(row);
        else
            sound = false;
    }
    for (const auto& keyAndNote : notes) {
        const std::string& key = keyAndNote.first;
        const bool known = std::any_of(data.words.begin(), data.words.end(),
                                       [&](const RuneWordRow& word) { return word.key == key; });
        if (!known)
            report.Warning(std::string(NOTES_FILE_NAME) + ": no complete rune word '" + key + "' for the note '" +
                           keyAndNote.second + "'");
    }
    if (!sound)
        return false;
    std::stable_sort(rows.begin(), rows.end(), [](const CatalogueRow& a, const CatalogueRow& b) {
        return a.level != b.level ? a.level < b.level : a.name < b.name;
    });
    std::string text = Header(SourceName(sourceName), rows.size());
    for (const CatalogueRow& row : rows)
        text += row.line + "\n";
    *catalogue = WithCrLf(text);
    return true;
}

WordNotes ParseWordNotes(const std::string& fileName, const std::string& bytes, ImportReport& report)
{
    GameTable table;
    table.Parse(fileName, bytes);
    const int key = table.RequireColumn("Name", report);
    const int note = table.RequireColumn("note", report);
    WordNotes notes;
    if (key < 0 || note < 0)
        return notes;
    for (int row = 0; row < table.RowCount(); ++row) {
        if (!table.Cell(row, key).empty() && !table.Cell(row, note).empty())
            notes.push_back({table.Cell(row, key), table.Cell(row, note)});
    }
    return notes;
}

bool ImportCatalogue(const std::string& folder, const std::vector<std::string>& stringFiles, std::string* catalogue,
                     ImportReport& report)
{
    GameData data;
    if (!LoadGameData(folder, data, report))
        return false;

    StringTable strings;
    std::vector<std::string> jsonFiles;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = item.path().filename().string();
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0)
            jsonFiles.push_back(name);
    }
    std::sort(jsonFiles.begin(), jsonFiles.end());
    bool sound = true;
    for (const std::string& name : jsonFiles) {
        std::string bytes;
        if (!ReadWholeFile((std::filesystem::path(folder) / name).string(), &bytes)) {
            report.Error(name + ": cannot be read");
            sound = false;
            continue;
        }
        sound = strings.AddJson(name, bytes, report) && sound;
    }
    for (const std::string& path : stringFiles) {
        std::string bytes;
        if (!ReadWholeFile(path, &bytes)) {
            report.Error(path + ": cannot be read");
            sound = false;
            continue;
        }
        sound = strings.AddJson(path, bytes, report) && sound;
    }

    WordNotes notes;
    const std::string notesFile = FindFileIgnoringCase(folder, NOTES_FILE_NAME);
    if (!notesFile.empty()) {
        std::string bytes;
        if (ReadWholeFile((std::filesystem::path(folder) / notesFile).string(), &bytes)) {
            notes = ParseWordNotes(notesFile, bytes, report);
        } else {
            report.Error(notesFile + ": cannot be read");
            sound = false;
        }
    }
    if (!sound || report.HasErrors())
        return false;
    return WriteCatalogue(data, strings, notes, folder, catalogue, report);
}
