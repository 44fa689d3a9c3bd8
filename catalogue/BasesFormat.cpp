#include "catalogue/BasesFormat.h"

#include <algorithm>
#include <iterator>

#include "catalogue/DecimalText.h"
#include "catalogue/LetterCase.h"
#include "catalogue/RuneTables.h"
#include "catalogue/TextEncoding.h"
#include "catalogue/TextLines.h"

const char* const BASES_COLUMNS[BASES_COLUMN_COUNT] = {"word",      "runes",     "base",  "kind",
                                                       "tier",      "sockets",   "itemLevel", "level",
                                                       "strength",  "dexterity", "class",     "code",
                                                       "game"};
const char* const EXTRA_KIND_NAMES[EXTRA_KIND_COUNT] = {"Spears", "Daggers", "Orbs"};
const char* const EXTRA_KIND_KEYS[EXTRA_KIND_COUNT] = {"spears", "daggers", "orbs"};
const char* const TIER_NAMES[3] = {"normal", "exceptional", "elite"};

namespace {

// No socket count, item level or requirement of the game comes near this.
constexpr int64_t MAX_BASE_NUMBER = 9999;

bool ParseField(const std::string& text, int low, int* value)
{
    int64_t parsed = 0;
    if (!ParseWholeDecimal(text, low, MAX_BASE_NUMBER, &parsed) || text[0] == '+' || text[0] == '-')
        return false;
    *value = static_cast<int>(parsed);
    return true;
}

}  // namespace

int KindOrder(const std::string& kind)
{
    for (int i = 0; i < ITEM_TYPE_COUNT + EXTRA_KIND_COUNT; ++i) {
        if (kind == KindKey(i))
            return i;
    }
    return -1;
}

const char* KindKey(int order)
{
    return order < ITEM_TYPE_COUNT ? ITEM_TYPE_TABLE[order].cliKey : EXTRA_KIND_KEYS[order - ITEM_TYPE_COUNT];
}

const char* KindCaption(int order)
{
    return order < ITEM_TYPE_COUNT ? ITEM_TYPE_TABLE[order].textName : EXTRA_KIND_NAMES[order - ITEM_TYPE_COUNT];
}

bool BeforeInBasesFile(const BaseRecord& a, const BaseRecord& b)
{
    const int kindA = KindOrder(a.kind), kindB = KindOrder(b.kind);
    if (kindA != kindB)
        return kindA < kindB;
    if (a.level != b.level)
        return a.level < b.level;
    return a.base < b.base;
}

std::string BasesHeaderLine()
{
    std::string line;
    for (int i = 0; i < BASES_COLUMN_COUNT; ++i)
        line += (i ? "\t" : "") + std::string(BASES_COLUMNS[i]);
    return line;
}

std::string FormatBaseRecord(const BaseRecord& record)
{
    // Texts never break a record: TAB, CR and LF in a name become blanks.
    auto field = [](std::string text) {
        for (char& c : text) {
            if (c == '\t' || c == '\r' || c == '\n')
                c = ' ';
        }
        return text;
    };
    return field(record.word) + "\t" + std::to_string(record.runes) + "\t" + field(record.base) + "\t" + field(record.kind) + "\t" +
           field(record.tier) + "\t" + std::to_string(record.sockets) + "\t" + std::to_string(record.itemLevel) + "\t" +
           std::to_string(record.level) + "\t" + std::to_string(record.strength) + "\t" +
           std::to_string(record.dexterity) + "\t" + field(record.playerClass) + "\t" +
           field(record.code) + "\t" + GameModeKey(record.game);
}

namespace {

// One record's fields as a record; "" when sound, else what is wrong with
// them ("unknown kind 'x'").
std::string ParseBaseRecord(const std::vector<std::string>& fields, BaseRecord* record)
{
    record->word = fields[0];
    record->base = fields[2];
    record->kind = fields[3];
    record->tier = fields[4];
    record->playerClass = fields[10];
    record->code = fields[11];
    int* numbers[] = {&record->runes,    &record->sockets,  &record->itemLevel,
                      &record->level,    &record->strength, &record->dexterity};
    const int columns[] = {1, 5, 6, 7, 8, 9};
    for (int i = 0; i < 6; ++i) {
        // A word needs one socket at least, and so does its item level.
        const int low = i < 3 ? 1 : 0;
        if (!ParseField(fields[columns[i]], low, numbers[i])) {
            return std::string(BASES_COLUMNS[columns[i]]) + " '" + fields[columns[i]] +
                   "' is not a whole number from " + std::to_string(low) + " to " + std::to_string(MAX_BASE_NUMBER);
        }
    }
    if (record->word.empty() || record->base.empty() || record->code.empty())
        return "a record without a word, a base or a code";
    if (KindOrder(record->kind) < 0)
        return "unknown kind '" + record->kind + "'";
    if (std::find(std::begin(TIER_NAMES), std::end(TIER_NAMES), record->tier) == std::end(TIER_NAMES))
        return "unknown tier '" + record->tier + "'";
    if (!ParseGameModeKey(fields[12], &record->game))
        return "unknown game '" + fields[12] + "' (any, lod or rotw)";
    return "";
}

}  // namespace

BasesFile ParseBasesFile(const std::string& bytes, const std::string* onlyWord)
{
    BasesFile file;
    const std::string header = BasesHeaderLine();
    bool headerSeen = false;
    TextLines lines(bytes);
    std::string line;
    std::vector<std::string> fields;
    if (!onlyWord)
        file.records.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')));
    while (lines.Next(line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto where = [&lines]() { return "line " + std::to_string(lines.Number()) + ": "; };
        if (!headerSeen) {
            if (line != header) {
                file.problems.push_back(where() + "the header is not '" + header + "'");
                return file;
            }
            headerSeen = true;
            continue;
        }
        if (onlyWord && !EqualIgnoringCase(line.substr(0, line.find('\t')), *onlyWord))
            continue;
        if (!IsUtf8(line)) {
            file.problems.push_back(where() + NOT_UTF8_LINE);
            continue;
        }
        SplitTabs(line, fields);
        if (fields.size() != BASES_COLUMN_COUNT) {
            file.problems.push_back(where() + std::to_string(fields.size()) + " fields instead of " +
                                    std::to_string(BASES_COLUMN_COUNT));
            continue;
        }
        BaseRecord record;
        const std::string problem = ParseBaseRecord(fields, &record);
        if (problem.empty())
            file.records.push_back(std::move(record));
        else
            file.problems.push_back(where() + problem);
    }
    if (!headerSeen)
        file.problems.push_back("no header line '" + header + "'");
    return file;
}
