// The catalogue that ships with the program, read by the real reader, and
// checked against rune-word tables written apart from the importer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "TestSupport.h"

namespace {

const std::string SHIPPED = std::string(TOLVANE_SOURCE_DIR) + "/data/d2items.dat";
const std::string RUNEWORDS = std::string(TOLVANE_FIXTURES_DIR) + "/runewords/";

// The game's required level of each rune, by index (Hel requires none).
const int RUNE_LEVELS[RUNE_COUNT] = {11, 11, 13, 13, 15, 15, 17, 19, 21, 23, 25, 27, 29, 31, 0, 35, 37,
                                     39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 59, 61, 63, 65, 67, 69};

const RuneWordEntry* FindByName(const RuneWordCatalogue& catalogue, const std::string& name)
{
    for (int i = 0; i < catalogue.Count(); ++i) {
        if (catalogue.Entry(i).name == name)
            return &catalogue.Entry(i);
    }
    return nullptr;
}

std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + separator.size();
    }
}

// A tab-separated table with a header, as rows of column -> cell.
std::vector<std::map<std::string, std::string>> ReadTable(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<std::map<std::string, std::string>> rows;
    std::string line;
    std::getline(file, line);
    const std::vector<std::string> header = Split(line, "\t");
    while (std::getline(file, line)) {
        const std::vector<std::string> cells = Split(line, "\t");
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < header.size() && i < cells.size(); ++i)
            row[header[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

// What a property says without its numbers or letter case: "+1 to Light
// Radius" and "+2 to light radius" both say "to light radius".
std::string Wording(const std::string& text)
{
    // D2R's name of the percent reduction, and the one wording of magic and
    // gold find.
    const std::pair<const char*, const char*> sameStats[] = {
        {"Physical Damage Reduced", "Damage Reduced"},
        {"Better Chance of Getting Magic Items", "Magic Find"},
        {"Extra Gold from Monsters", "Gold Find"}};
    for (const auto& [from, to] : sameStats) {
        const size_t at = text.find(from);
        if (at != std::string::npos)
            return Wording(text.substr(0, at) + to + text.substr(at + std::string(from).size()));
    }
    std::string words;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '%')
            continue;
        if (c == ' ' && (words.empty() || words.back() == ' '))
            continue;
        words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    while (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

class ShippedCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loaded = new LoadResult(LoadPath(SHIPPED)); }
    static void TearDownTestSuite() { delete loaded; }
    static LoadResult* loaded;
};
LoadResult* ShippedCatalogue::loaded = nullptr;

}  // namespace

TEST_F(ShippedCatalogue, LoadsNinetyNineWordsWithoutAMessage)
{
    EXPECT_TRUE(loaded->opened);
    EXPECT_TRUE(loaded->messages.empty());
    EXPECT_EQ(loaded->catalogue->Count(), 99);
}

TEST_F(ShippedCatalogue, EveryWordIsConsistentAndWithinItsLimits)
{
    const RuneWordCatalogue& catalogue = *loaded->catalogue;
    for (int i = 0; i < catalogue.Count(); ++i) {
        const RuneWordEntry& entry = catalogue.Entry(i);
        SCOPED_TRACE(entry.name);
        std::istringstream tokens(entry.runeText);
        std::string token;
        int highest = 0;
        std::set<int> named;
        while (tokens >> token) {
            const int rune = FindRuneByToken(token.c_str());
            ASSERT_GE(rune, 0) << token;
            named.insert(rune);
            highest = std::max(highest, RUNE_LEVELS[rune]);
        }
        // Only a class skill raises the level above the runes' (Holy Thunder).
        EXPECT_EQ(entry.level, std::string(entry.name) == "Holy Thunder" ? 24 : highest);
        for (int rune = 0; rune < RUNE_COUNT; ++rune)
            EXPECT_EQ(entry.runes[rune], named.count(rune) ? 1 : 0);
        EXPECT_NE(entry.itemTypes, 0);
        EXPECT_EQ(entry.itemTypes & ~IT_ALL, 0);
        EXPECT_LE(std::strlen(entry.description), 999u);
        EXPECT_GT(std::strlen(entry.name), 0u);
    }
}

TEST_F(ShippedCatalogue, WellKnownWordsFieldByField)
{
    struct Case { const char* name; int level; const char* runeText; int mask; const char* types; } cases[] = {
        {"Spirit", 25, "TAL THUL ORT AMN ", 8204, "Shields, Paladin shields, Swords"},
        {"Enigma", 65, "JAH ITH BER ", 2, "Body Armors"},
        {"Myth", 25, "HEL AMN NEF ", 2, "Body Armors"},
        {"Insight", 27, "RAL TIR TAL SOL ", 0x1000 | 0x0400 | 0x0200, "Missile Weapons, Polearms, Staves (not Orbs)"},
        {"Steel", 13, "TIR EL ", 0x2000 | 0x0010 | 0x0100, "Axes, Maces, Swords"},
        {"Nadir", 13, "NEF TIR ", 1, "Helms"},
        {"Holy Thunder", 24, "ETH RAL ORT TAL ", 0x0800, "Scepters"},
        {"Hysteria", 39, "SHAEL KO ELD ", 2, "Body Armors"},
        // Three sockets: no wand takes them.
        {"Mania", 39, "SHAEL KO ELD ", 0x3FF0, "Axes, Claws, Clubs, Hammers, Maces, Missile Weapons, Polearms, "
                                            "Scepters, Staves (not Orbs), Swords"},
        // Six: no claw, club, mace, scepter or wand.
        {"Breath of the Dying", 69, "VEX HEL EL ELD ZOD ETH ", 0x3690,
         "Axes, Hammers, Missile Weapons, Polearms, Staves (not Orbs), Swords"},
        {"Ritual", 57, "AMN SHAEL OHM ", 0x2000, "Swords"},
    };
    for (const Case& c : cases) {
        const RuneWordEntry* entry = FindByName(*loaded->catalogue, c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->level, c.level) << c.name;
        EXPECT_STREQ(entry->runeText, c.runeText);
        EXPECT_EQ(entry->itemTypes, c.mask) << c.name;
        EXPECT_STREQ(entry->itemTypeText, c.types);
    }
    EXPECT_EQ(FindByName(*loaded->catalogue, "Hustle"), nullptr) << "the game renamed both rows in 3.0";
}

// The totals the game shows, socket bonuses added, as players know them.
TEST_F(ShippedCatalogue, PropertiesAreTheGameTotals)
{
    const struct { const char* name; const char* line; } cases[] = {
        {"Oath", "+50% Increased Attack Speed"},             // 30% and Shael's 20%
        {"Call to Arms", "+250-290% Enhanced Damage"},       // 200-240% and Ohm's 50%
        {"Ancients' Pledge", "Fire Resist +48%"},            // all 13 and Ral's 35
        {"Ancients' Pledge", "Cold Resist +43%"},            // 30, all 13
        {"Famine", "Adds 51-250 Lightning Damage"},          // 50-200 and Ort's 1-50
        {"Venom", "+273 Poison Damage over 6 Seconds"},      // poison lengths averaged with Tal's
        {"Enigma", "+48-74 to Strength (lvl 65+)"},  // from its own level, 65, to 99
        {"Enigma", "65-99% Magic Find (lvl 65+)"},
        {"Grief", "+110-185% Damage to Demons (lvl 59+)"},
        {"Sanctuary", "Lvl 12 Slow Missiles (60 Charges)"},  // not "Level" beside "Lvl"
        {"Insight", "Lvl 12-17 Meditation Aura"},
        {"White", "+3 to Poison and Bone Skills"},           // the game's class tag, on its own line
        {"White", "(Necromancer Only)"},
        {"White", "+3 to Bone Armor (Necromancer Only)"},
        {"Infinity", "-(45-55)% to Enemy Lightning Resistance"},
        {"Bulwark", "Physical Damage Reduced by 10-15%"},
        {"Bulwark", "Damage Reduced by 7"},
        {"Wisdom", "33% Piercing Attack"},
        {"Breath of the Dying", "Indestructible"},
        {"Phoenix", "In shields:"},
        {"Phoenix", "In weapons and spears:"},
        {"Enigma", "Increase Maximum Life 5%"},              // Jah in body armour
        {"Spirit", "In swords:"},
        {"Spirit", "Adds 1-50 Lightning Damage"},            // Ort in swords
        {"Spirit", "Lightning Resist +35%"},                 // Ort in shields
        {"Delirium", "1% Lvl 50 Delirium when struck"},
        {"Holy Thunder", "Level 24 for Holy Shock (runes: 21)"},
        {"Mosaic", "Non-ladder only"},
        {"Bulwark", "Ladder only"},
        {"Ritual", "Only in daggers (listed under Swords)"},
        {"Ritual", "Reign of the Warlock games only"},
        {"Infinity", "Also in spears"},
        {"Call to Arms", "Also in spears"},
    };
    for (const auto& c : cases) {
        const RuneWordEntry* entry = FindByName(*loaded->catalogue, c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        const std::vector<std::string> lines = Split(entry->description, "\r\n");
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end())
            << c.name << " lacks \"" << c.line << "\":\n" << entry->description;
    }
}

// Each stat is worded one way in every word: no second wording of the same
// stat beside the one chosen.
TEST_F(ShippedCatalogue, EachStatIsWordedOneWay)
{
    const struct { const char* other; const char* chosen; } others[] = {
        {"Better Chance of Getting Magic Items", "Magic Find"},
        {"Extra Gold from Monsters", "Gold Find"},
        {"When Equipped", "an aura without it"},
        {"Level ", "Lvl for a skill's level"},
        {"(by level)", "(lvl N+)"},
        {"(Necro)", "(Necromancer Only)"}, {"(Amazon)", "(Amazon Only)"}, {"(Sorc)", "(Sorceress Only)"},
        {"(Pala)", "(Paladin Only)"}, {"(Barb)", "(Barbarian Only)"}, {"(Druid)", "(Druid Only)"},
        {"(Sin)", "(Assassin Only)"},
    };
    for (int i = 0; i < loaded->catalogue->Count(); ++i) {
        const RuneWordEntry& entry = loaded->catalogue->Entry(i);
        for (const std::string& line : Split(entry.description, "\r\n")) {
            for (const auto& other : others) {
                // "Level 24 for Holy Shock (runes: 21)" is the word's own level.
                const bool ownLevel = line.rfind("Level ", 0) == 0 && line.find(" for ") != std::string::npos;
                EXPECT_TRUE(line.find(other.other) == std::string::npos || ownLevel)
                    << entry.name << ": \"" << line << "\" where the catalogue says " << other.chosen;
            }
            // A range below zero is "-(10-15)", never "-10-15".
            EXPECT_EQ(line.rfind("-", 0) == 0 && line.size() > 3 && std::isdigit(static_cast<unsigned char>(line[1])) &&
                          line.find('-', 1) < line.find(' '),
                      false)
                << entry.name << ": " << line;
        }
    }
}

// Apart from the importer: every word of the hand-written table is there with
// its runes and level, and every socket bonus of its runes shows, summed or
// on its own, in the kind of item it applies to.
TEST_F(ShippedCatalogue, AgreesWithTheHandWrittenTables)
{
    std::map<std::string, std::map<std::string, std::string>> runes;
    for (const auto& rune : ReadTable(RUNEWORDS + "runes.tsv"))
        runes[rune.at("name")] = rune;
    int words = 0;
    for (const auto& word : ReadTable(RUNEWORDS + "runewords.tsv")) {
        if (word.at("version") == "LoD")
            continue;  // the LoD rows of words D2R changed
        std::string name = word.at("name");
        if (name == "Hustle")
            name = word.at("version") == "armor" ? "Hysteria" : "Mania";
        SCOPED_TRACE(name);
        const RuneWordEntry* entry = FindByName(*loaded->catalogue, name);
        ASSERT_NE(entry, nullptr);
        ++words;
        EXPECT_EQ(std::string(entry->runeText), word.at("runes") + " ");
        EXPECT_EQ(entry->level, name == "Holy Thunder" ? 24 : std::stoi(word.at("required_level")));

        std::set<std::string> shown, own;
        for (const std::string& line : Split(entry->description, "\r\n")) {
            for (const std::string& part : Split(line, ", "))
                shown.insert(Wording(part.find(": ") != std::string::npos ? part.substr(part.find(": ") + 2) : part));
        }
        for (const std::string& property : Split(word.at("properties"), " | "))
            own.insert(Wording(property));
        const bool armour = (entry->itemTypes & (IT_HELMS | IT_BODY_ARMORS)) != 0;
        const bool shield = (entry->itemTypes & (IT_SHIELDS | IT_PALADIN_SHIELDS)) != 0;
        const bool weapon = (entry->itemTypes & ~(IT_HELMS | IT_BODY_ARMORS | IT_SHIELDS | IT_PALADIN_SHIELDS)) != 0;
        for (const std::string& token : Split(word.at("runes"), " ")) {
            const std::string caption = std::string(1, token[0]) + [&] {
                std::string rest = token.substr(1);
                for (char& c : rest)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                return rest;
            }();
            const auto& rune = runes.at(caption);
            std::vector<std::string> bonuses;
            for (auto [applies, column] : {std::pair{weapon, "weapon_bonus"}, std::pair{armour, "helm_and_body_armor_bonus"},
                                           std::pair{shield, "shield_bonus"}}) {
                if (!applies)
                    continue;
                for (const std::string& bonus : Split(rune.at(column), " | "))
                    bonuses.push_back(bonus);
            }
            for (const std::string& bonus : bonuses) {
                const std::string wording = Wording(bonus);
                // A bonus that meets the word's own stat is summed into its
                // line (or cancels it out); resistances that all come out
                // equal are one "All Resistances" line, and unequal ones are four.
                if (own.count(wording) || shown.count(wording))
                    continue;
                const bool resistance = wording.find("resist") != std::string::npos &&
                                        wording.find("maximum") == std::string::npos;
                if (resistance && shown.count("all resistances"))
                    continue;
                if (wording == "all resistances" && shown.count("fire resist"))
                    continue;  // split where one resistance gets more than the others
                ADD_FAILURE() << caption << "'s \"" << bonus << "\" does not show:\n" << entry->description;
            }
        }
    }
    EXPECT_EQ(words, 99);
}
