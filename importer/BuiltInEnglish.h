#pragma once
// The English texts the importer falls back on when no string file gives
// them: the stat texts, class and skill-tab names, and the few skill and
// monster names that differ from the tables' internal names.

#include <string>

// The text of a string key in the game's form ("%+d to Strength"), or null.
const char* BuiltInString(const std::string& key);

struct BuiltInClass {
    const char* name;          // as charstats.txt names the class
    const char* code;          // as skills.txt names it in charclass
    const char* allSkillsKey;  // "+N to <class> Skill Levels"
    const char* classOnlyKey;  // "(<class> Only)"
};

// The one wording of a stat whose game text does not fit the details pane
// in every word ("%d%% Magic Find" for "...Better Chance of Getting Magic
// Items"), or null.
const char* BuiltInCompactString(const std::string& key);

// The class of that name, or null.
const BuiltInClass* FindBuiltInClass(const std::string& name);
// The game's number of the class with this skills.txt code (ama = 0 ..
// war = 7), or -1.
int ClassIndexOfCode(const std::string& code);

// The name the game shows for a skill whose internal name differs, or null.
const char* BuiltInSkillName(const std::string& internalName);
// The monster a "reanimate as" property names by number, or null.
const char* BuiltInMonsterName(int monster);
