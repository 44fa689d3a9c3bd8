#include "saves/SaveFacts.h"

#include <algorithm>
#include <string_view>

#include "catalogue/TextEncoding.h"
#include "catalogue/TextLines.h"

namespace {

// No width or add of the game's tables comes near this.
constexpr int MAX_FACT_NUMBER = 99999;
// The widest field a reader takes in one go.
constexpr int MAX_FIELD_BITS = 32;

const char* const CLASS_NAMES[] = {"weapon", "armor", "misc"};

std::string Width(int bits)
{
    return bits < 0 ? "-" : std::to_string(bits);
}

// The TAB-separated fields of a line, as views into it (the file has
// thousands of lines: no copies); a field past the last one the records
// have is counted, not kept.
struct Fields {
    static constexpr size_t MOST = 8;
    std::string_view field[MOST];
    size_t count = 0;

    explicit Fields(std::string_view line)
    {
        for (;;) {
            const size_t tab = line.find('\t');
            if (count < MOST)
                field[count] = line.substr(0, tab);
            ++count;
            if (tab == std::string_view::npos)
                return;
            line.remove_prefix(tab + 1);
        }
    }
    size_t size() const { return count; }
    std::string_view operator[](size_t i) const { return field[i]; }
};

// A number field: digits, with a '-' before them where `low` is below zero,
// or "-" for none where `noneAllowed`.
bool ParseFact(std::string_view text, int low, int high, bool noneAllowed, int* value)
{
    if (noneAllowed && text == "-") {
        *value = -1;
        return true;
    }
    const bool negative = !text.empty() && text[0] == '-' && low < 0;
    if (negative)
        text.remove_prefix(1);
    if (text.empty() || text.size() > 6)
        return false;
    int parsed = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        parsed = parsed * 10 + (c - '0');
    }
    parsed = negative ? -parsed : parsed;
    if (parsed < low || parsed > high)
        return false;
    *value = parsed;
    return true;
}

bool ParseVersions(std::string_view text, std::vector<int>* versions)
{
    for (;;) {
        const size_t comma = text.find(',');
        int version = 0;
        if (!ParseFact(text.substr(0, comma), 1, 255, false, &version))
            return false;
        versions->push_back(version);
        if (comma == std::string_view::npos)
            return true;
        text.remove_prefix(comma + 1);
    }
}

bool IsFlag(std::string_view text)
{
    return text == "0" || text == "1";
}

bool ParseItem(const Fields& fields, ItemFact* item, std::string* problem)
{
    if (fields.size() != 7) {
        *problem = "an item has " + std::to_string(fields.size()) + " fields instead of 7";
        return false;
    }
    int itemClass = 0;
    while (itemClass < 3 && fields[2] != CLASS_NAMES[itemClass])
        ++itemClass;
    if (fields[1].empty() || fields[1].size() > 4 || itemClass == 3 || !IsFlag(fields[3]) || !IsFlag(fields[4]) ||
        fields[5].empty()) {
        *problem = "item '" + std::string(fields[1]) +
                   "': a code of 1 to 4 characters, weapon, armor or misc, 0 or 1 twice and a kind are expected";
        return false;
    }
    item->code = fields[1];
    item->itemClass = static_cast<ItemClass>(itemClass);
    item->stackable = fields[3] == "1";
    item->quest = fields[4] == "1";
    item->kind = fields[5];
    item->name = fields[6];
    return true;
}

bool ParseStat(const Fields& fields, StatFact* stat, std::string* problem)
{
    if (fields.size() != 6) {
        *problem = "a stat has " + std::to_string(fields.size()) + " fields instead of 6";
        return false;
    }
    const bool sound = ParseFact(fields[1], 0, 510, false, &stat->id) &&
                       ParseFact(fields[2], 1, MAX_FIELD_BITS, true, &stat->saveBits) &&
                       ParseFact(fields[3], -MAX_FACT_NUMBER, MAX_FACT_NUMBER, false, &stat->saveAdd) &&
                       ParseFact(fields[4], 0, MAX_FIELD_BITS, false, &stat->saveParamBits) &&
                       ParseFact(fields[5], 1, MAX_FIELD_BITS, true, &stat->characterBits);
    if (!sound)
        *problem = "stat '" + std::string(fields[1]) + "': an id from 0 to 510 and widths of at most " +
                   std::to_string(MAX_FIELD_BITS) + " bits are expected";
    return sound;
}

}  // namespace

const FactsSet* SaveFacts::ForVersion(int version) const
{
    for (const FactsSet& set : sets) {
        if (std::find(set.versions.begin(), set.versions.end(), version) != set.versions.end())
            return &set;
    }
    return nullptr;
}

std::string SaveFacts::VersionsText() const
{
    std::vector<int> versions;
    for (const FactsSet& set : sets)
        versions.insert(versions.end(), set.versions.begin(), set.versions.end());
    std::sort(versions.begin(), versions.end());
    std::string text;
    for (int version : versions)
        text += (text.empty() ? "" : ", ") + std::to_string(version);
    return text.empty() ? "none" : text;
}

std::string FormatSectionLine(const std::vector<int>& versions, const std::string& label)
{
    std::string list;
    for (int version : versions)
        list += (list.empty() ? "" : ",") + std::to_string(version);
    return "section\t" + list + "\t" + label;
}

std::string FormatItemFact(const ItemFact& item)
{
    return "item\t" + item.code + "\t" + CLASS_NAMES[static_cast<int>(item.itemClass)] + "\t" +
           (item.stackable ? "1" : "0") + "\t" + (item.quest ? "1" : "0") + "\t" + item.kind + "\t" + item.name;
}

std::string FormatStatFact(const StatFact& stat)
{
    return "stat\t" + std::to_string(stat.id) + "\t" + Width(stat.saveBits) + "\t" + std::to_string(stat.saveAdd) +
           "\t" + std::to_string(stat.saveParamBits) + "\t" + Width(stat.characterBits);
}

SaveFacts ParseSaveFacts(const std::string& bytes)
{
    SaveFacts facts;
    TextLines lines(bytes);
    std::string line, problem;
    while (lines.Next(line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto refuse = [&](const std::string& what) {
            facts.problems.push_back("line " + std::to_string(lines.Number()) + ": " + what);
        };
        if (!IsUtf8(line)) {
            refuse(NOT_UTF8_LINE);
            continue;
        }
        const Fields fields(line);
        if (fields[0] == "section") {
            FactsSet set;
            if (fields.size() != 3 || !ParseVersions(fields[1], &set.versions)) {
                refuse("a section names its versions (96,97,98) and a label");
                continue;
            }
            for (int version : set.versions) {
                if (facts.ForVersion(version))
                    refuse("version " + std::to_string(version) + " has facts already");
            }
            set.label = fields[2];
            facts.sets.push_back(std::move(set));
            continue;
        }
        if (facts.sets.empty()) {
            refuse("a record before the first section");
            continue;
        }
        FactsSet& set = facts.sets.back();
        if (fields[0] == "item") {
            ItemFact item;
            if (ParseItem(fields, &item, &problem))
                set.items[item.code] = std::move(item);
            else
                refuse(problem);
        } else if (fields[0] == "stat") {
            StatFact stat;
            if (ParseStat(fields, &stat, &problem))
                set.stats[static_cast<size_t>(stat.id)] = stat;
            else
                refuse(problem);
        } else {
            refuse("unknown record '" + std::string(fields[0]) + "'");
        }
    }
    if (facts.sets.empty())
        facts.problems.push_back("no section: the file gives no facts");
    return facts;
}

const std::vector<int>& KnownSaveVersions()
{
    static const std::vector<int> versions = {96, 97, 98, 99, FIRST_3X_SAVE_VERSION};
    return versions;
}

bool IsKnownSaveVersion(int version)
{
    const std::vector<int>& known = KnownSaveVersions();
    return std::find(known.begin(), known.end(), version) != known.end();
}

std::string KnownSaveVersionsText()
{
    const std::vector<int>& known = KnownSaveVersions();
    std::string text;
    for (size_t i = 0; i < known.size();) {
        size_t last = i;
        while (last + 1 < known.size() && known[last + 1] == known[last] + 1)
            ++last;
        text += (text.empty() ? "" : ", ") + std::to_string(known[i]) +
                (last > i ? "-" + std::to_string(known[last]) : "");
        i = last + 1;
    }
    return text;
}
