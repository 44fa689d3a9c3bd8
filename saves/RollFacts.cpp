#include "saves/RollFacts.h"

#include "catalogue/TextLists.h"

#include <algorithm>

#include "catalogue/TextEncoding.h"
#include "catalogue/TextLines.h"

namespace {

// A whole decimal number in [low, high], a '-' allowed before it.
bool ParseNumber(const std::string& text, int64_t low, int64_t high, int64_t* value)
{
    size_t at = text.size() > 1 && text[0] == '-' ? 1 : 0;
    if (text.size() == at || text.size() - at > 10)
        return false;
    int64_t parsed = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9')
            return false;
        parsed = parsed * 10 + (text[at] - '0');
    }
    parsed = text[0] == '-' ? -parsed : parsed;
    if (parsed < low || parsed > high)
        return false;
    *value = parsed;
    return true;
}

bool ParseInt(const std::string& text, int low, int high, int* value)
{
    int64_t parsed = 0;
    if (!ParseNumber(text, low, high, &parsed))
        return false;
    *value = static_cast<int>(parsed);
    return true;
}

bool IsText(const std::string& text)
{
    return !text.empty() && text.size() <= ROLLS_MAX_TEXT;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// An item code: 1 to 4 characters ("r07"; a mod may name its runes
// otherwise).
bool IsRuneCode(const std::string& code)
{
    return !code.empty() && code.size() <= 4;
}

bool ParseWord(const std::vector<std::string>& fields, WordFact* word, std::string* problem)
{
    if (fields.size() != 4) {
        *problem = "a word has " + std::to_string(fields.size()) + " fields instead of 4";
        return false;
    }
    word->name = fields[1];
    word->runes = Split(fields[2], ' ');
    const std::vector<std::string> places = Split(fields[3], ',');
    for (const std::string& place : places) {
        word->weapon = word->weapon || place == "weapon";
        word->armor = word->armor || place == "armor";
    }
    const bool runesSound = word->runes.size() <= static_cast<size_t>(ROLLS_MAX_SOCKETS) &&
                            std::all_of(word->runes.begin(), word->runes.end(), IsRuneCode);
    const bool placesSound = std::all_of(places.begin(), places.end(), [](const std::string& place) {
        return place == "weapon" || place == "armor";
    });
    if (!IsText(word->name) || !runesSound || !placesSound || places.size() > 2) {
        *problem = "word '" + fields[1] +
                   "': a name, 1 to 6 rune codes (r01) one blank apart and weapon, armor or both are expected";
        return false;
    }
    return true;
}

bool ParseStats(const std::string& text, std::vector<RollStat>* stats)
{
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() > ROLLS_MAX_STATS)
        return false;
    for (const std::string& part : parts) {
        const std::vector<std::string> idAndParam = Split(part, ':');
        RollStat stat;
        if (idAndParam.size() > 2 || !ParseInt(idAndParam[0], 0, 510, &stat.id) ||
            (idAndParam.size() == 2 && !ParseInt(idAndParam[1], 0, 65535, &stat.param)))
            return false;
        stats->push_back(stat);
    }
    return true;
}

// A roll or, with `perLevel`, a levelroll.
bool ParseRoll(const std::vector<std::string>& fields, bool perLevel, WordProperty* property, std::string* problem)
{
    property->rolled = true;
    property->perLevel = perLevel;
    if (fields.size() != 5) {
        *problem = "a roll has " + std::to_string(fields.size()) + " fields instead of 5";
        return false;
    }
    if (!ParseNumber(fields[1], -ROLLS_MAX_VALUE, ROLLS_MAX_VALUE, &property->min) ||
        !ParseNumber(fields[2], -ROLLS_MAX_VALUE, ROLLS_MAX_VALUE, &property->max) ||
        property->min >= property->max || !ParseStats(fields[3], &property->stats) || !IsText(fields[4])) {
        *problem = "a roll: a least value below a most, 1 to " + std::to_string(ROLLS_MAX_STATS) +
                   " stats (ID or ID:PARAM) and a text are expected";
        return false;
    }
    property->text = fields[4];
    return true;
}

bool ParseBase(const std::vector<std::string>& fields, BaseSockets* base, std::string* problem)
{
    if (fields.size() != 8) {
        *problem = "a base has " + std::to_string(fields.size()) + " fields instead of 8";
        return false;
    }
    base->code = fields[1];
    bool sound = !base->code.empty() && base->code.size() <= 4;
    for (int i = 0; i < 3; ++i)
        sound = sound && ParseInt(fields[2 + 2 * i], 0, ROLLS_MAX_SOCKETS, &base->sockets[i]);
    for (int i = 0; i < 2; ++i)
        sound = sound && ParseInt(fields[3 + 2 * i], 0, ROLLS_MAX_ITEM_LEVEL, &base->thresholds[i]);
    sound = sound && base->thresholds[0] <= base->thresholds[1] && IsText(fields[7]);
    if (!sound) {
        *problem = "base '" + fields[1] +
                   "': a code of 1 to 4 characters, sockets of 0 to 6 with rising item levels and a recipe or '-' "
                   "are expected";
        return false;
    }
    base->recipe = fields[7] == "-" ? "" : fields[7];
    return true;
}

}  // namespace

int BaseSockets::At(int itemLevel) const
{
    return itemLevel <= thresholds[0] ? sockets[0] : itemLevel <= thresholds[1] ? sockets[1] : sockets[2];
}

const WordFact* RollFacts::FindWord(const std::vector<std::string>& runes, bool weapon) const
{
    for (const WordFact& word : words) {
        if (word.runes == runes && (weapon ? word.weapon : word.armor))
            return &word;
    }
    return nullptr;
}

std::string FormatWordFact(const WordFact& word)
{
    std::vector<std::string> places;
    if (word.weapon)
        places.push_back("weapon");
    if (word.armor)
        places.push_back("armor");
    return "word\t" + word.name + "\t" + Joined(word.runes, " ") + "\t" + Joined(places, ",");
}

std::string FormatWordProperty(const WordProperty& property)
{
    if (!property.rolled)
        return "fixed\t" + property.text;
    std::vector<std::string> stats;
    for (const RollStat& stat : property.stats)
        stats.push_back(std::to_string(stat.id) + (stat.param ? ":" + std::to_string(stat.param) : ""));
    return (property.perLevel ? "levelroll\t" : "roll\t") + std::to_string(property.min) + "\t" +
           std::to_string(property.max) + "\t" + Joined(stats, ",") + "\t" + property.text;
}

std::string FormatBaseSockets(const BaseSockets& base)
{
    return "base\t" + base.code + "\t" + std::to_string(base.sockets[0]) + "\t" + std::to_string(base.thresholds[0]) +
           "\t" + std::to_string(base.sockets[1]) + "\t" + std::to_string(base.thresholds[1]) + "\t" +
           std::to_string(base.sockets[2]) + "\t" + (base.recipe.empty() ? "-" : base.recipe);
}

RollFacts ParseRollFacts(const std::string& bytes)
{
    RollFacts facts;
    TextLines lines(bytes);
    std::string line, problem;
    std::vector<std::string> fields;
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
        SplitTabs(line, fields);
        const std::string& kind = fields[0];
        if (kind == "word") {
            WordFact word;
            if (facts.words.size() >= ROLLS_MAX_WORDS)
                refuse("more than " + std::to_string(ROLLS_MAX_WORDS) + " words");
            else if (ParseWord(fields, &word, &problem))
                facts.words.push_back(std::move(word));
            else
                refuse(problem);
        } else if (kind == "roll" || kind == "levelroll" || kind == "fixed") {
            WordProperty property;
            const bool parsed = kind == "fixed" ? fields.size() == 2 && IsText(fields[1])
                                                : ParseRoll(fields, kind == "levelroll", &property, &problem);
            if (kind == "fixed")
                property.text = fields.size() > 1 ? fields[1] : "";
            if (facts.words.empty())
                refuse("a property before the first word");
            else if (facts.words.back().properties.size() >= ROLLS_MAX_PROPERTIES)
                refuse("more than " + std::to_string(ROLLS_MAX_PROPERTIES) + " properties of one word");
            else if (!parsed)
                refuse(kind == "fixed" ? "a fixed property: one text is expected" : problem);
            else
                facts.words.back().properties.push_back(std::move(property));
        } else if (kind == "base") {
            BaseSockets base;
            if (!ParseBase(fields, &base, &problem))
                refuse(problem);
            else if (facts.bases.count(base.code))
                refuse("base '" + base.code + "' given twice");
            else
                facts.bases[base.code] = std::move(base);
        } else {
            refuse("unknown record '" + kind.substr(0, 20) + "'");
        }
    }
    if (facts.words.empty())
        facts.problems.push_back("no word: the file gives no rolls");
    return facts;
}
