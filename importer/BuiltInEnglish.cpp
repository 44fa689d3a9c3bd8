/*
 * Answers lookups for built-in English text by scanning small fixed tables: stat format strings,
 * shorter pane wordings for a few stats, skill display names, a class table searched by name or by
 * skills code, and one monster name. Every text or class returned points into a static table of
 * string literals, so it stays valid for the whole run and must not be freed. A key or name the
 * tables lack gives null, or -1 for a class index. Matching is exact and case-sensitive, and no
 * state changes between calls, so the functions can be called in any order.
 */
#include "importer/BuiltInEnglish.h"

#include <cstring>

namespace {

// One row of a lookup table; both members point to string literals, so the text a lookup returns
// lives as long as the program.
struct KeyText {
    // Matched exactly and case-sensitively, so a key is found only as spelled here: "Modstr2v" is
    // found, "ModStr2v" is not.
    const char* key;
    // Marks the value's place in printf notation: %d is the number, %+d forces its sign, %s takes
    // a name and %% is a literal percent sign, so "%+d to Strength" with 5 reads "+5 to Strength".
    const char* text;
};

// The stat texts in the game's own form. Derived from the LoD 1.13c string
// table (tests/fixtures/game-tables/strings-eng-2.4.json) laid out by the
// description functions of the LoD ItemStatCost.txt, as D2R writes them with
// the value's place marked; then the keys D2R added, and the damage texts in
// D2R's capitals.
const KeyText STRINGS[] = {
    {"Moditem2allattrib", "%+d to all Attributes"},
    {"ModitemdamColdsk", "%+d%% to Cold Skill Damage"},
    {"ModitemdamFiresk", "%+d%% to Fire Skill Damage"},
    {"ModitemdamLtngsk", "%+d%% to Lightning Skill Damage"},
    {"ModitemdamPoissk", "%+d%% to Poison Skill Damage"},
    {"Moditemenrescoldsk", "-%d%% to Enemy Cold Resistance"},
    {"Moditemenresfiresk", "-%d%% to Enemy Fire Resistance"},
    {"Moditemenresltngsk", "-%d%% to Enemy Lightning Resistance"},
    {"Moditemenrespoissk", "-%d%% to Enemy Poison Resistance"},
    {"ModitemHPaK", "%+d Life after each Kill"},
    {"ModitemRedVendP", "Reduces all Vendor Prices %d%%"},
    {"ModitemSMRIP", "Slain Monsters Rest in Peace"},
    {"ModStr1a", "%+d to Strength"},
    {"ModStr1b", "%+d to Dexterity"},
    {"ModStr1c", "%+d to Vitality"},
    {"ModStr1d", "%+d to Energy"},
    {"ModStr1e", "%+d to Mana"},
    {"ModStr1f", "%+d to Maximum Damage"},
    {"ModStr1g", "%+d to Minimum Damage"},
    {"ModStr1h", "%+d to Attack Rating"},
    {"ModStr1i", "%+d Defense"},
    {"ModStr1j", "Fire Resist %+d%%"},
    {"ModStr1k", "Cold Resist %+d%%"},
    {"ModStr1l", "Lightning Resist %+d%%"},
    {"ModStr1m", "Magic Resist %+d%%"},
    {"ModStr1n", "Poison Resist %+d%%"},
    {"ModStr1o", "%+d to Maximum Fire Damage"},
    {"ModStr1p", "%+d to Minimum Fire Damage"},
    {"ModStr1q", "%+d to Maximum Lightning Damage"},
    {"ModStr1r", "%+d to Minimum Lightning Damage"},
    {"ModStr1s", "%+d to Maximum Cold Damage"},
    {"ModStr1t", "%+d to Minimum Cold Damage"},
    {"ModStr1u", "%+d to Life"},
    {"ModStr1v", "Attacker Takes Damage of %d"},
    {"ModStr1w", "%d%% Extra Gold from Monsters"},
    {"ModStr1x", "%d%% Better Chance of Getting Magic Items"},
    {"ModStr1y", "Knockback"},
    {"ModStr2g", "Increase Maximum Life %d%%"},
    {"ModStr2h", "Increase Maximum Mana %d%%"},
    {"ModStr2i", "Increase Maximum Durability %d%%"},
    {"ModStr2l", "Replenish Life %+d"},
    {"ModStr2t", "Magic Damage Reduced by %d"},
    {"ModStr2u", "Damage Reduced by %d"},
    {"Modstr2v", "%+d%% Enhanced Defense"},
    {"ModStr2w", "Drain Life %+d"},
    {"ModStr2y", "%d%% Mana stolen per hit"},
    {"ModStr2z", "%d%% Life stolen per hit"},
    {"ModStr3f", "%+d to Light Radius"},
    {"ModStr3g", "%d%% Increased Chance of Blocking"},
    {"ModStr3h", "Requirements %+d%%"},
    {"ModStr3i", "%+d to Fire Skills"},
    {"ModStr3k", "%+d to All Skills"},
    {"ModStr3l", "Freezes target %+d"},
    {"ModStr3m", "%d%% Chance of Open Wounds"},
    {"ModStr3r", "Poison Length Reduced by %d%%"},
    {"ModStr3u", "Hit Causes Monster to Flee %d%%"},
    {"ModStr3w", "%d%% Damage Taken Goes To Mana"},
    {"ModStr3y", "Ignore Target's Defense"},
    {"ModStr4a", "Prevent Monster Heal"},
    {"ModStr4b", "Half Freeze Duration"},
    {"ModStr4c", "%d%% Bonus to Attack Rating"},
    {"ModStr4d", "%+d to Monster Defense Per Hit"},
    {"ModStr4e", "%+d%% Damage to Demons"},
    {"ModStr4f", "%+d%% Damage to Undead"},
    {"ModStr4g", "Regenerate Mana %d%%"},
    {"ModStr4h", "%+d to Maximum Poison Damage"},
    {"ModStr4i", "%+d to Minimum Poison Damage"},
    {"ModStr4j", "%+d to Attack Rating against Demons"},
    {"ModStr4k", "%+d to Attack Rating against Undead"},
    {"ModStr4m", "%+d%% Increased Attack Speed"},
    {"ModStr4p", "%+d%% Faster Hit Recovery"},
    {"ModStr4s", "%+d%% Faster Run/Walk"},
    {"ModStr4v", "%+d%% Faster Cast Rate"},
    {"ModStr4y", "%+d%% Faster Block Rate"},
    {"ModStr5b", "Damage %+d"},
    {"ModStr5c", "%d%% Chance of Crushing Blow"},
    {"ModStr5d", "%+d Maximum Stamina"},
    {"ModStr5f", "%+d to Mana after each Kill"},
    {"ModStr5g", "Fire Absorb %d%%"},
    {"ModStr5h", "%+d Fire Absorb"},
    {"ModStr5i", "Lightning Absorb %d%%"},
    {"ModStr5j", "%+d Lightning Absorb"},
    {"ModStr5k", "Magic Absorb %d%%"},
    {"ModStr5l", "%+d Magic Absorb"},
    {"ModStr5m", "Cold Absorb %d%%"},
    {"ModStr5n", "%+d Cold Absorb"},
    {"ModStr5o", "-%d%% Target Defense"},
    {"ModStr5q", "%d%% Deadly Strike"},
    {"ModStr5r", "Slows Target by %d%%"},
    {"ModStr5u", "%+d%% to Maximum Fire Resist"},
    {"ModStr5v", "%+d%% to Maximum Cold Resist"},
    {"ModStr5w", "%+d%% to Maximum Lightning Resist"},
    {"ModStr5x", "%+d%% to Maximum Magic Resist"},
    {"ModStr5y", "%+d%% to Maximum Poison Resist"},
    {"ModStr5z", "Cannot Be Frozen"},
    {"ModStr6a", "%+d Defense vs. Missile"},
    {"ModStr6c", "%+d Life after each Demon Kill"},
    {"ModStr6d", "Hit Blinds Target %+d"},
    {"ModStr6e", "%d%% Slower Stamina Drain"},
    {"ModStr6g", "%d%% Piercing Attack"},
    {"ModStr6i", "Fires Explosive Arrows or Bolts"},
    {"ModStre9s", "Indestructible"},
    {"strModAllResistances", "All Resistances +%d"},
    {"ModStr2j", "%+d%% Enhanced Maximum Damage"},
    {"ModStr2k", "%+d%% Enhanced Minimum Damage"},
    {"strModEnhancedDamage", "%+d%% Enhanced Damage"},
    {"strModMinDamage", "%+d Damage"},
    {"strModMinDamageRange", "Adds %d-%d Damage"},
    {"strModFireDamage", "%+d Fire Damage"},
    {"strModFireDamageRange", "Adds %d-%d Fire Damage"},
    {"strModColdDamage", "%+d Cold Damage"},
    {"strModColdDamageRange", "Adds %d-%d Cold Damage"},
    {"strModLightningDamage", "%+d Lightning Damage"},
    {"strModLightningDamageRange", "Adds %d-%d Lightning Damage"},
    {"strModMagicDamage", "%+d Magic Damage"},
    {"strModMagicDamageRange", "Adds %d-%d Magic Damage"},
    {"strModPoisonDamage", "%+d Poison Damage over %d Seconds"},
    {"strModPoisonDamageRange", "Adds %d-%d Poison Damage over %d Seconds"},
    {"ModStr2uPercent", "Physical Damage Received Reduced by %d%%"},
    {"ModStr2uPercentNegative", "Physical Damage Received Increased by %d%%"},
    {"ModStr6k", "%d%% Chance for Finishing Moves to Not Consume Charges"},
    {"ModStrMagMastery", "%+d%% to Magic Skill Damage"},
    {"ItemModifierClassSkill", "%+d to %s %s"},
    {"ItemModifierNonClassSkill", "%+d to %s"},
    {"ModStr3a", "%+d to Amazon Skill Levels"},
    {"ModStr3b", "%+d to Paladin Skill Levels"},
    {"ModStr3c", "%+d to Necromancer Skill Levels"},
    {"ModStr3d", "%+d to Sorceress Skill Levels"},
    {"ModStr3e", "%+d to Barbarian Skill Levels"},
    {"ModStre8a", "%+d to Druid Skills"},
    {"ModStre8b", "%+d to Assassin Skills"},
    {"tolvaneWarlockSkills", "%+d to Warlock Skill Levels"},
    {"AmaOnly", "(Amazon Only)"},
    {"SorOnly", "(Sorceress Only)"},
    {"NecOnly", "(Necromancer Only)"},
    {"PalOnly", "(Paladin Only)"},
    {"BarOnly", "(Barbarian Only)"},
    {"DruOnly", "(Druid Only)"},
    {"AssOnly", "(Assassin Only)"},
    {"tolvaneWarlockOnly", "(Warlock Only)"},
    {"StrSklTabItem1", "+%d to Javelin and Spear Skills"},
    {"StrSklTabItem2", "+%d to Passive and Magic Skills"},
    {"StrSklTabItem3", "+%d to Bow and Crossbow Skills"},
    {"StrSklTabItem4", "+%d to Defensive Auras"},
    {"StrSklTabItem5", "+%d to Offensive Auras"},
    {"StrSklTabItem6", "+%d to Summoning Skills"},
    {"StrSklTabItem7", "+%d to Poison and Bone Skills"},
    {"StrSklTabItem8", "+%d to Curses"},
    {"StrSklTabItem9", "+%d to Summoning Skills"},
    {"StrSklTabItem10", "+%d to Warcries"},
    {"StrSklTabItem11", "+%d to Combat Skills"},
    {"StrSklTabItem12", "+%d to Masteries"},
    {"StrSklTabItem13", "+%d to Cold Skills"},
    {"StrSklTabItem14", "+%d to Lightning Skills"},
    {"StrSklTabItem15", "+%d to Fire Skills"},
    {"StrSklTabItem16", "+%d to Summoning Skills"},
    {"StrSklTabItem17", "+%d to Shape Shifting Skills"},
    {"StrSklTabItem18", "+%d to Elemental Skills"},
    {"StrSklTabItem19", "+%d to Traps"},
    {"StrSklTabItem20", "+%d to Shadow Disciplines"},
    {"StrSklTabItem21", "+%d to Martial Arts"},
    {"ItemExpansiveChanc1", "%d%% Chance to cast level %d %s on striking"},
    {"ItemExpansiveChanc2", "%d%% Chance to cast level %d %s when struck"},
    {"ItemExpansiveChancX", "%d%% Chance to cast level %d %s on attack"},
    {"ModitemskonKill", "%d%% Chance to cast level %d %s when you Kill an Enemy"},
    {"Moditemskondeath", "%d%% Chance to cast level %d %s when you Die"},
    {"ModitemskonLevel", "%d%% Chance to cast level %d %s when you Level-Up"},
    {"ModitemAura", "Level %d %s Aura When Equipped"},
    {"ModStre10d", "(%d/%d Charges)"},
    {"ModStre9t", "Repairs %d durability per second"},
    {"ModStre9u", "Repairs %d durability in %d seconds"},
    {"Moditemreanimas", "Reanimate as:"},
    {"increaseswithplaylevelX", "(Based on Character Level)"},
};

// D2R's own short names, from its advanced character stats.
const KeyText COMPACT_STRINGS[] = {
    {"ModStr1x", "%d%% Magic Find"},
    {"ModStr1w", "%d%% Gold Find"},
    {"ModStr6k", "%d%% Finishing Moves Keep Charges"},
    // D2R's percent reduction, "Physical Damage Received Reduced by N%",
    // without the word the pane has no room for.
    {"ModStr2uPercent", "Physical Damage Reduced by %d%%"},
    {"ModStr2uPercentNegative", "Physical Damage Increased by %d%%"},
};


// The row order fixes the numbers ClassIndexOfCode returns: Amazon 0, Sorceress 1, Necromancer 2,
// Paladin 3, Barbarian 4, Druid 5, Assassin 6, Warlock 7, so reordering rows changes every index
// after the move. Each row's allSkillsKey and classOnlyKey is also a key of STRINGS.
const BuiltInClass CLASSES[] = {
    {"Amazon", "ama", "ModStr3a", "AmaOnly"},          {"Sorceress", "sor", "ModStr3d", "SorOnly"},
    {"Necromancer", "nec", "ModStr3c", "NecOnly"},     {"Paladin", "pal", "ModStr3b", "PalOnly"},
    {"Barbarian", "bar", "ModStr3e", "BarOnly"},       {"Druid", "dru", "ModStre8a", "DruOnly"},
    {"Assassin", "ass", "ModStre8b", "AssOnly"},       {"Warlock", "war", "tolvaneWarlockSkills", "tolvaneWarlockOnly"},
};

// Skills whose internal name is not the name the game shows: the player
// skills of LoD 1.13c as its string table names them, then the Delirium
// curse and D2R 3.x's Warlock skills, which no string table here gives.
// Internal names that only run words together ("BloodGolem") need no entry.
const KeyText SKILL_NAMES[] = {
    {"Dopplezon", "Decoy"},
    {"Blade Mastery", "Sword Mastery"},
    {"Wearwolf", "Werewolf"},
    {"Shape Shifting", "Lycanthropy"},
    {"Wearbear", "Werebear"},
    {"Cycle of Life", "Carrion Vine"},
    {"Eruption", "Fissure"},
    {"Summon Fenris", "Summon Dire Wolf"},
    {"Vines", "Solar Creeper"},
    {"Fire Trauma", "Fire Blast"},
    {"Shock Field", "Shock Web"},
    {"Quickness", "Burst of Speed"},
    {"Wake of Fire Sentry", "Wake of Fire"},
    {"Inferno Sentry", "Wake of Inferno"},
    {"Royal Strike", "Phoenix Strike"},
    {"Delerium Change", "Delirium"},
    {"Miasma Chains", "Miasma Chain"},
    {"Sigil Lethargy", "Sigil: Lethargy"},
    {"Sigil Death", "Sigil: Death"},
};

// Takes the array by reference with its size N deduced, so the range-for covers the whole table
// without a separate count; one helper serves all three KeyText tables.
template <size_t N>
const char* TextOf(const KeyText (&table)[N], const std::string& key)
{
    // A linear scan, with cost proportional to the table's length.
    for (const KeyText& entry : table) {
        // std::string compared with a const char* compares the characters; the first matching row
        // wins.
        if (key == entry.key)
            return entry.text;
    }
    // Reached only when no row's key equals `key`.
    return nullptr;
}

}  // namespace

// Searches STRINGS alone: "ModStr1x" gives the full "%d%% Better Chance of Getting Magic Items",
// never the compact wording.
const char* BuiltInString(const std::string& key)
{
    // A key missing here yields null, so the caller needs another source for the text.
    return TextOf(STRINGS, key);
}

// Searches only the five rows of COMPACT_STRINGS, so a null here does not mean the key is unknown:
// "ModStr1h" is in STRINGS but gives null here.
const char* BuiltInCompactString(const std::string& key)
{
    // For "ModStr2uPercent" this gives "Physical Damage Reduced by %d%%", while BuiltInString
    // gives the longer "...Received Reduced by..." form.
    return TextOf(COMPACT_STRINGS, key);
}

// Returns a pointer into CLASSES itself, not a copy.
const BuiltInClass* FindBuiltInClass(const std::string& name)
{
    for (const BuiltInClass& playerClass : CLASSES) {
        // The name must equal the table's spelling exactly: "Amazon" matches, "amazon" gives null.
        if (name == playerClass.name)
            return &playerClass;
    }
    // No class of that name.
    return nullptr;
}

// Matches the three-letter skills code rather than the class name and returns the row's position,
// not a pointer.
int ClassIndexOfCode(const std::string& code)
{
    // sizeof CLASSES / sizeof CLASSES[0] counts the rows (8); the cast lets the signed loop index
    // compare without a signed/unsigned mismatch.
    for (int i = 0; i < static_cast<int>(sizeof CLASSES / sizeof CLASSES[0]); ++i) {
        // "dru" reaches the sixth row, so the result is 5.
        if (code == CLASSES[i].code)
            return i;
    }
    // An unknown code, such as a full class name passed by mistake, gives -1, which is not a valid
    // index.
    return -1;
}

// Only the nineteen renamed skills are listed: "Wearwolf" gives "Werewolf", while "BloodGolem" or
// any other unlisted name gives null.
const char* BuiltInSkillName(const std::string& internalName)
{
    // Keys are the internal names with their spaces and spellings, as in "Delerium Change".
    return TextOf(SKILL_NAMES, internalName);
}

// Monster number 1 is the only number with a built-in name here; every other number, negative ones
// included, gives null.
const char* BuiltInMonsterName(int monster)
{
    // monstats.txt row 1 (skeleton2) is shown as "Returned".
    return monster == 1 ? "Returned" : nullptr;
}
