#include "saves/SaveFacts.h"

#include <algorithm>

#include "catalogue/DecimalText.h"
#include "catalogue/TextLines.h"

namespace {

// No width or add of the game's tables comes near this.
constexpr int64_t MAX_FACT_NUMBER = 99999;
// The widest field a reader takes in one go.
constexpr int MAX_FIELD_BITS = 32;

const char* const CLASS_NAMES[] = {"weapon", "armor", "misc"};

std::string Width(int bits)
{
    return bits < 0 ? "-" : std::to_string(bits);
}

// A number field: digits (with a '-' for an add below zero), or "-" for
// none when `none` is allowed.
bool ParseFact(const std::string& text, int64_t low, int64_t high, bool noneAllowed, int* value)
{
    if (noneAllowed && text == "-") {
        *value = -1;
        return true;
    }
    int64_t parsed = 0;
    if (text.empty() || text[0] == '+' || !ParseWholeDecimal(text, low, high, &parsed))
        return false;
    *value = static_cast<int>(parsed);
    return true;
}

bool ParseVersions(const std::string& text, std::vector<int>* versions)
{
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        int version = 0;
        if (!ParseFact(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), 1, 255,
                       false, &version))
            return false;
        versions->push_back(version);
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

bool ParseItem(const std::vector<std::string>& fields, ItemFact* item, std::string* problem)
{
    if (fields.size() != 7) {
        *problem = "an item has " + std::to_string(fields.size()) + " fields instead of 7";
        return false;
    }
    item->code = fields[1];
    const auto named = std::find(std::begin(CLASS_NAMES), std::end(CLASS_NAMES), fields[2]);
    if (item->code.empty() || item->code.size() > 4 || named == std::end(CLASS_NAMES) ||
        (fields[3] != "0" && fields[3] != "1") || (fields[4] != "0" && fields[4] != "1") || fields[5].empty()) {
        *problem = "item '" + fields[1] + "': a code of 1 to 4 characters, weapon, armor or misc, 0 or 1 twice and "
                   "a kind are expected";
        return false;
    }
    item->itemClass = static_cast<ItemClass>(named - std::begin(CLASS_NAMES));
    item->stackable = fields[3] == "1";
    item->quest = fields[4] == "1";
    item->kind = fields[5];
    item->name = fields[6];
    return true;
}

bool ParseStat(const std::vector<std::string>& fields, StatFact* stat, std::string* problem)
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
        *problem = "stat '" + fields[1] + "': an id from 0 to 510 and widths of at most " +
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
    std::vector<std::string> fields;
    while (lines.Next(line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::string where = "line " + std::to_string(lines.Number()) + ": ";
        SplitTabs(line, fields);
        if (fields[0] == "section") {
            FactsSet set;
            if (fields.size() != 3 || !ParseVersions(fields[1], &set.versions)) {
                facts.problems.push_back(where + "a section names its versions (96,97,98) and a label");
                continue;
            }
            for (int version : set.versions) {
                if (facts.ForVersion(version))
                    facts.problems.push_back(where + "version " + std::to_string(version) + " has facts already");
            }
            set.label = fields[2];
            facts.sets.push_back(std::move(set));
            continue;
        }
        if (facts.sets.empty()) {
            facts.problems.push_back(where + "a record before the first section");
            continue;
        }
        FactsSet& set = facts.sets.back();
        if (fields[0] == "item") {
            ItemFact item;
            if (ParseItem(fields, &item, &problem))
                set.items[item.code] = item;
            else
                facts.problems.push_back(where + problem);
        } else if (fields[0] == "stat") {
            StatFact stat;
            if (ParseStat(fields, &stat, &problem))
                set.stats[stat.id] = stat;
            else
                facts.problems.push_back(where + problem);
        } else {
            facts.problems.push_back(where + "unknown record '" + fields[0] + "'");
        }
    }
    if (facts.sets.empty())
        facts.problems.push_back("no section: the file gives no facts");
    return facts;
}
