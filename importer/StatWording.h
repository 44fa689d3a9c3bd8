#pragma once
// How the game words one stat: itemstatcost.txt says which text and where the
// value goes (descfunc, descval, descstr*); the string files, else the
// built-in English, give the texts. The renderer makes one stat's line, each
// stat worded one way in every word: the game's wording where it fits the
// pane in every word, one compact wording everywhere where it does not
// (magic and gold find, skills cast on events, auras without "When
// Equipped", "Lvl" for a skill's level), and the game's class tags.

#include <string>
#include <vector>

#include "importer/GameData.h"
#include "importer/ImportReport.h"
#include "importer/StatSheet.h"
#include "importer/StringTable.h"

// The descfunc of a D2R stat whose text holds its value's place.
constexpr int DESC_FUNC_FORMAT = 19;

// Whether a game string has a place for a value ("%d", "%+d", "%s").
bool HasValuePlace(const std::string& text);

// The text of a string key: the string files, else the built-in English,
// else the key itself with a warning.
std::string GameText(const std::string& key, const StringTable& strings, ImportReport& report);

// The same for a D2R "format" function: a string file in the LoD form,
// without the value's place, gives way to the built-in text.
std::string FormatGameText(const std::string& key, const StringTable& strings, ImportReport& report);

// Where the value goes when the text does not say (descfunc and descval).
std::string LaidOut(int descFunc, int descVal, const std::string& text, const std::string& value);

// "%d", "%+d", "%s" and "%%" of a game string filled from `args` in order;
// a "%+d" argument that does not start with '-' gets a '+'.
std::string FormatGameString(const std::string& format, const std::vector<std::string>& args);

// "N" or "LOW-HIGH"; a range below zero as "-(HIGH-LOW)", which cannot be
// read as running from a negative to a positive value.
std::string RangeText(long long low, long long high);

// The name the game shows for a skill.
std::string SkillDisplayName(const SkillData& skill, const StringTable& strings);

// One stat's line.
struct StatRenderer {
    const GameData& data;
    const StringTable& strings;
    ImportReport& report;
    int fromLevel;  // where per-level stats start: the word's required level

    std::string Line(const StatTotal& total) const;
    // The class tag Line ends with ("(Necromancer Only)"), or empty.
    std::string ClassTag(const StatTotal& total) const;

private:
    std::string SkillName(int id) const;
    const SkillData* Skill(int id) const;
    std::string ClassOnly(int classIndex) const;
    std::string Plain(const StatData& stat, long long low, long long high) const;
};
