#include "importer/StatWording.h"

#include <algorithm>
#include <cctype>

#include "catalogue/RuneWordCatalogue.h"
#include "importer/BuiltInEnglish.h"

namespace {

// Description functions of itemstatcost.txt's descfunc column.
enum DescFunc {
    DESC_PLUS = 1,            // +V text
    DESC_PERCENT = 2,         // V% text
    DESC_VALUE = 3,           // V text
    DESC_PLUS_PERCENT = 4,    // +V% text
    DESC_PERCENT_128 = 5,     // V*100/128% text
    DESC_PLUS_2 = 6,          // as 1 to 5, then the second text
    DESC_PERCENT_2 = 7,
    DESC_PLUS_PERCENT_2 = 8,
    DESC_VALUE_2 = 9,
    DESC_PERCENT_128_2 = 10,
    DESC_REPAIRS = 11,
    DESC_PLUS_AFTER = 12,
    DESC_CLASS_SKILLS = 13,
    DESC_SKILL_TAB = 14,
    DESC_SKILL_EVENT = 15,
    DESC_AURA = 16,
    DESC_TIME = 17,
    DESC_TIME_PERCENT = 18,
    DESC_FORMAT = 19,         // D2R: the text holds the value's place
    DESC_MINUS_PERCENT = 20,
    DESC_MINUS = 21,
    DESC_VS_MONSTER_TYPE = 22,
    DESC_REANIMATE = 23,
    DESC_CHARGES = 24,
    DESC_CLASS_SKILL = 27,
    DESC_SKILL = 28,
    DESC_FORMAT_PERCENT = 29, // D2R: as 19
};

bool HasSecondText(int descFunc)
{
    return (descFunc >= DESC_PLUS_2 && descFunc <= DESC_PERCENT_128_2) || descFunc == DESC_FORMAT ||
           descFunc == DESC_FORMAT_PERCENT;
}

// Replaces every `from` in `text` by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The one wording of a skill event: "10% Lvl 17 Chain Lightning on
// striking", the longer events shortened ("on kill", "on death"); the
// game's "Chance to cast level" fits no pane.
std::string CompactSkillEvent(const std::string& format)
{
    std::string text = Replaced(format, "Chance to cast level", "Lvl");
    text = Replaced(text, "when you Kill an Enemy", "on kill");
    text = Replaced(text, "when you Die", "on death");
    text = Replaced(text, "when you Level-Up", "on level-up");
    return text;
}

}  // namespace

namespace {

// A value shown with a minus before it: a range in brackets, "-(10-15)".
std::string Negated(const std::string& value)
{
    return value.find('-', 1) == std::string::npos ? "-" + value : "-(" + value + ")";
}

}  // namespace

bool HasValuePlace(const std::string& text)
{
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] != '%')
            return true;
        if (text[i] == '%')
            ++i;
    }
    return false;
}

// The text of a string key: the string files, else the built-in English,
// else the key itself with a warning.
std::string GameText(const std::string& key, const StringTable& strings, ImportReport& report)
{
    if (key.empty())
        return "";
    if (const char* text = strings.Find(key))
        return text;
    report.Warning("no text for string key '" + key + "': the key is shown");
    return key;
}

// A stat text for a D2R "format" function (19): a string file in the LoD
// form, without the value's place, gives way to the built-in text.
std::string FormatGameText(const std::string& key, const StringTable& strings, ImportReport& report)
{
    std::string text = GameText(key, strings, report);
    if (!HasValuePlace(text)) {
        if (const char* builtIn = BuiltInString(key))
            text = builtIn;
    }
    return text;
}

// Where the value goes when the text does not say: before or after it, with
// or without sign and percent (LoD descfunc 1 to 10, 12, 20, 21; descval 1
// before, 2 after, 0 none).
std::string LaidOut(int descFunc, int descVal, const std::string& text, const std::string& value)
{
    std::string shown;
    switch (descFunc) {
    case DESC_PLUS: case DESC_PLUS_2: case DESC_PLUS_AFTER:
        shown = (value[0] == '-' ? "" : "+") + value;
        break;
    case DESC_PERCENT: case DESC_PERCENT_2: case DESC_PERCENT_128: case DESC_PERCENT_128_2:
        shown = value + "%";
        break;
    case DESC_PLUS_PERCENT: case DESC_PLUS_PERCENT_2:
        shown = (value[0] == '-' ? "" : "+") + value + "%";
        break;
    case DESC_MINUS_PERCENT:
        shown = Negated(value) + "%";
        break;
    case DESC_MINUS:
        shown = Negated(value);
        break;
    default:
        shown = value;
        break;
    }
    if (descVal == 0 && descFunc != DESC_PLUS_AFTER)
        return text;
    return descVal == 2 ? text + " " + shown : shown + " " + text;
}


std::string RangeText(long long low, long long high)
{
    if (low > high)
        std::swap(low, high);
    if (low == high)
        return std::to_string(low);
    if (high < 0)
        return Negated(std::to_string(-high) + "-" + std::to_string(-low));
    return std::to_string(low) + (low < 0 ? " to " : "-") + std::to_string(high);
}

std::string FormatGameString(const std::string& format, const std::vector<std::string>& args)
{
    std::string text;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            text += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            text += '%';
            ++i;
            continue;
        }
        size_t j = i + 1;
        const bool plus = format[j] == '+';
        if (plus)
            ++j;
        if (j < format.size() && (format[j] == 'd' || format[j] == 'i' || format[j] == 'u' || format[j] == 's')) {
            const std::string arg = next < args.size() ? args[next] : "";
            ++next;
            if (plus && !arg.empty() && arg[0] != '-')
                text += '+';
            // "-%d%%" of a range: "-(20-25)%", never read as "-20 to +25".
            const bool negatedRange = !text.empty() && text.back() == '-' && arg.find('-', 1) != std::string::npos;
            text += negatedRange ? "(" + arg + ")" : arg;
            i = j;
            continue;
        }
        text += format[i];
    }
    return text;
}

std::string SkillDisplayName(const SkillData& skill, const StringTable& strings)
{
    // The game's string keys: "skillnameN" for the classic skills, and
    // "SkillnameN+1" for those of the expansion.
    if (const std::string* name = strings.FromFiles("skillname" + std::to_string(skill.id)))
        return *name;
    if (const std::string* name = strings.FromFiles("Skillname" + std::to_string(skill.id + 1)))
        return *name;
    if (const std::string* name = strings.FromFiles(skill.name))
        return *name;
    if (const char* name = BuiltInSkillName(skill.name))
        return name;
    // Internal names run words together ("BloodGolem"): part them.
    std::string shown;
    for (size_t i = 0; i < skill.name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(skill.name[i]);
        if (i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(skill.name[i - 1])))
            shown += ' ';
        shown += skill.name[i];
    }
    return shown;
}

std::string StatRenderer::SkillName(int id) const
{
    for (const SkillData& skill : data.skills) {
        if (skill.id == id)
            return SkillDisplayName(skill, strings);
    }
    // The tables give no name: an error rather than a line about an
    // unnamed skill.
    report.Error("skills.txt: no skill number " + std::to_string(id) + ", which a stat of the word names");
    return "skill " + std::to_string(id);
}

const SkillData* StatRenderer::Skill(int id) const
{
    for (const SkillData& skill : data.skills) {
        if (skill.id == id)
            return &skill;
    }
    return nullptr;
}

std::string StatRenderer::ClassOnly(int classIndex) const
{
    if (classIndex < 0 || classIndex >= static_cast<int>(data.classes.size()))
        return "";
    return GameText(data.classes[classIndex].classOnlyKey, strings, report);
}

// A stat with a plain value: its text with the value in its place.
std::string StatRenderer::Plain(const StatData& stat, long long low, long long high) const
{
    const bool negative = high < 0;
    const std::string& key = negative && !stat.strNeg.empty() ? stat.strNeg : stat.strPos;
    if (stat.descFunc == DESC_PERCENT_128 || stat.descFunc == DESC_PERCENT_128_2) {
        low = low * 100 / 128;
        high = high * 100 / 128;
    }
    std::string value;
    if (stat.perLevel) {
        // Eighths per level: the range from the word's own level to 99,
        // with the level it starts at ("(lvl 59+)") so that it reads as
        // growing with the character, not as a roll. "(lvl 59-99)" would
        // be clearer still but does not fit the pane in every word.
        value = RangeText(low * fromLevel / 8, high * HIGHEST_LEVEL / 8);
    } else {
        value = RangeText(low, high);
    }
    std::string text;
    const char* compactText = BuiltInCompactString(key);
    if (compactText) {
        text = FormatGameString(compactText, {value});
    } else if (stat.descFunc == DESC_FORMAT || stat.descFunc == DESC_FORMAT_PERCENT) {
        text = FormatGameString(FormatGameText(key, strings, report), {value});
    } else {
        const std::string body = GameText(key, strings, report);
        text = HasValuePlace(body) ? FormatGameString(body, {value})
                                   : LaidOut(stat.descFunc, stat.descVal, body, value);
    }
    if (stat.perLevel)
        return text + " (lvl " + std::to_string(fromLevel) + "+)";
    if (HasSecondText(stat.descFunc) && !stat.str2.empty())
        text += " " + GameText(stat.str2, strings, report);
    return text;
}

std::string StatRenderer::ClassTag(const StatTotal& total) const
{
    if (!total.stat)
        return {};
    if (total.stat->descFunc == DESC_SKILL_TAB)
        return total.param < 0 ? std::string() : ClassOnly(total.param / 3);
    if (total.stat->descFunc == DESC_CLASS_SKILL) {
        const SkillData* skill = Skill(total.param);
        return skill ? ClassOnly(skill->classIndex) : std::string();
    }
    return {};
}

std::string StatRenderer::Line(const StatTotal& total) const
{
    if (!total.stat)
        return total.unknownCode + (total.paramText.empty() ? "" : " " + total.paramText) + " " +
               RangeText(total.min, total.max);
    const StatData& stat = *total.stat;
    const std::string value = RangeText(total.min, total.max);
    switch (stat.descFunc) {
    case DESC_REPAIRS: {
        const long long seconds = total.max > 0 ? 100 / total.max : 0;
        return FormatGameString(GameText("ModStre9u", strings, report), {"1", std::to_string(seconds)});
    }
    case DESC_CLASS_SKILLS: {
        if (total.param < 0 || total.param >= static_cast<int>(data.classes.size()))
            break;
        const std::string text = GameText(data.classes[total.param].allSkillsKey, strings, report);
        return HasValuePlace(text) ? FormatGameString(text, {value}) : LaidOut(DESC_PLUS, 1, text, value);
    }
    case DESC_SKILL_TAB: {
        const int classIndex = total.param / 3;
        if (total.param < 0 || classIndex >= static_cast<int>(data.classes.size()))
            break;
        const std::string text = GameText(data.classes[classIndex].skillTabKeys[total.param % 3], strings, report);
        return FormatGameString(text, {value}) + " " + ClassTag(total);
    }
    case DESC_SKILL_EVENT: {
        const std::string format = GameText(stat.strPos, strings, report);
        return FormatGameString(CompactSkillEvent(format),
                                {value, std::to_string(total.skillLevel), SkillName(total.param)});
    }
    case DESC_AURA: {
        const std::string text =
            FormatGameString(GameText(stat.strPos, strings, report), {value, SkillName(total.param)});
        // Worn or held is the only way an item gives its aura.
        return Replaced(Replaced(text, " When Equipped", ""), "Level ", "Lvl ");
    }
    case DESC_REANIMATE: {
        const char* monster = BuiltInMonsterName(total.param);
        return value + "% " + GameText(stat.strPos, strings, report) + " " +
               (monster ? monster : "monster " + std::to_string(total.param));
    }
    case DESC_CHARGES:
        // The game's "(N/N Charges)" with the count once.
        return "Lvl " + std::to_string(total.skillLevel) + " " + SkillName(total.param) +
               " (" + value + " Charges)";
    case DESC_CLASS_SKILL: {
        const std::string only = ClassTag(total);
        return LaidOut(DESC_PLUS, 1, "to " + SkillName(total.param) + (only.empty() ? "" : " " + only), value);
    }
    case DESC_SKILL:
        return LaidOut(DESC_PLUS, 1, "to " + SkillName(total.param), value);
    default:
        return Plain(stat, total.min, total.max);
    }
    return stat.name + " " + value;
}
