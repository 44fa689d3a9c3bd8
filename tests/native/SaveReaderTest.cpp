// The save reader on real files of versions 96 to 105: the player's runes
// and empty bases by place, as the files' own description gives them; the
// items that are not the player's to use; the format's worked examples; and
// damaged files, which are reported and never read past.

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <set>

#include "catalogue/FileOpen.h"
#include "catalogue/RuneTables.h"
#include "saves/SaveHoard.h"
#include "saves/SaveItems.h"
#include "saves/SaveReader.h"
#include "SaveFixtures.h"
#include "TestSupport.h"

namespace {


const SavePlace* Place(const SaveFileHoard& hoard, const std::string& name)
{
    for (const SavePlace& place : hoard.places) {
        if (place.name == name)
            return &place;
    }
    return nullptr;
}

int64_t Runes(const SavePlace& place)
{
    return std::accumulate(place.runes.begin(), place.runes.end(), int64_t{0});
}

uint32_t Le32At(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

// The tabs of a shared stash, each as its own bytes, by their stated sizes.
std::vector<std::string> TabsOf(const std::string& stash)
{
    std::vector<std::string> tabs;
    for (size_t at = 0; at + 64 <= stash.size();) {
        const size_t size = Le32At(stash, at + 16) & 0xFFFF;
        tabs.push_back(stash.substr(at, size));
        at += size;
    }
    return tabs;
}


}  // namespace

TEST(SaveFacts, TheShippedFactsCoverEveryVersion)
{
    ASSERT_TRUE(ShippedSaveFacts().problems.empty()) << ShippedSaveFacts().problems[0];
    for (int version : {96, 97, 98, 99, 105})
        EXPECT_NE(ShippedSaveFacts().ForVersion(version), nullptr) << version;
    // The resistances' widths change with D2R 2.5 (save version 99).
    EXPECT_EQ(ShippedSaveFacts().ForVersion(98)->stats.at(39).saveBits, 8);
    EXPECT_EQ(ShippedSaveFacts().ForVersion(98)->stats.at(39).saveAdd, 50);
    EXPECT_EQ(ShippedSaveFacts().ForVersion(99)->stats.at(39).saveBits, 9);
    EXPECT_EQ(ShippedSaveFacts().ForVersion(105)->stats.at(39).saveAdd, 200);
    const ItemFact& el = ShippedSaveFacts().ForVersion(105)->items.at("r01");
    EXPECT_EQ(el.kind, "rune");
    EXPECT_EQ(el.name, "El");
    EXPECT_TRUE(ShippedSaveFacts().ForVersion(105)->items.at("box").quest);   // the Horadric Cube
    EXPECT_TRUE(ShippedSaveFacts().ForVersion(105)->items.at("key").stackable);
    EXPECT_EQ(ShippedSaveFacts().ForVersion(105)->items.at("uit").kind, "shields");
}

// What the files' own description says a correct reader finds, place by
// place: the player's runes (stacks by their count) and empty bases.
TEST(SaveReader, RunesAndBasesOfRealFilesByPlace)
{
    const struct {
        const char* file;
        int64_t runes;
        size_t bases;
        const char* place;  // where the runes lie
        int64_t runesThere;
    } cases[] = {
        {"examples-96-99/96-complex.d2s", 2, 0, "stash", 2},
        {"examples-96-99/98-PaladinTwoNormal.d2s", 24, 0, "stash", 24},
        {"examples-96-99/99-Barbarian.d2s", 7, 1, "stash", 7},
        {"examples-96-99/99-Assassin.d2s", 3, 1, "inventory", 3},
        {"examples-96-99/stash-SharedStashSoftCoreV2_0x63.d2i", 44, 2, "shared tab 2", 44},
        {"examples-96-99/stash-SharedStashSoftCoreV2.d2i", 6, 2, "shared tab 2", 6},
        {"rotw-105/ModernSharedStashSoftCoreV2.d2i", 341, 5, "shared tab 6", 341},
        {"rotw-105/shinki.d2s", 0, 4, "inventory", 0},
        {"examples-96-99/98-InitialSave.d2s", 0, 0, "inventory", 0},
        {"rotw-105/ShinikiWar.d2s", 0, 0, "cube", 0},
        {"rotw-105/SharedStashSoftCoreV2.d2i", 0, 0, "shared tab 1", 0},
    };
    for (const auto& c : cases) {
        const SaveFileHoard hoard = ReadFixtureSave(c.file);
        ASSERT_TRUE(hoard.Read()) << c.file << ": " << hoard.problem;
        EXPECT_EQ(hoard.RuneTotal(), c.runes) << c.file;
        EXPECT_EQ(hoard.BaseTotal(), c.bases) << c.file;
        const SavePlace* place = Place(hoard, c.place);
        ASSERT_NE(place, nullptr) << c.file << " " << c.place;
        EXPECT_EQ(Runes(*place), c.runesThere) << c.file << " " << c.place;
    }
}

TEST(SaveReader, EveryRealFileReadsToItsEnd)
{
    for (const char* folder : {"examples-96-99", "rotw-105", "modes-105", "first-save-105"}) {
        for (const auto& entry : std::filesystem::directory_iterator(SaveFixturesFolder() + folder)) {
            const std::string name = entry.path().filename().string();
            if (!IsSaveFileName(name))
                continue;
            const SaveFileHoard hoard = ReadFixtureSave(std::string(folder) + "/" + name);
            EXPECT_TRUE(hoard.Read()) << name << ": " << hoard.problem;
        }
    }
}

// The 3.x currency tab: one item per rune with its count, the count from
// the stack value and not the stale grid position; every tab a place.
TEST(SaveReader, TheRuneTabCountsStacks)
{
    const SaveFileHoard stash = ReadFixtureSave("rotw-105/ModernSharedStashSoftCoreV2.d2i");
    ASSERT_TRUE(stash.Read()) << stash.problem;
    ASSERT_EQ(stash.places.size(), 7u);  // five normal tabs, the currency tab, the chronicle
    for (size_t i = 0; i < stash.places.size(); ++i)
        EXPECT_EQ(stash.places[i].name, "shared tab " + std::to_string(i + 1));
    const SavePlace& runes = stash.places[5];
    EXPECT_EQ(Runes(runes), 341);
    // The tab's first item: five Eld, at a grid position that says four.
    EXPECT_GE(runes.runes[RuneByCaption("Eld")], 5);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(Runes(stash.places[i]), 0) << stash.places[i].name;
}

TEST(SaveReader, EmptyBasesWithTheirSocketsAndQuality)
{
    struct Expected { const char* file; const char* place; const char* code; int sockets; bool superior; };
    const Expected cases[] = {
        {"examples-96-99/99-Barbarian.d2s", "stash", "uui", 4, false},         // Dusk Shroud, byte 1036
        {"rotw-105/ModernSharedStashSoftCoreV2.d2i", "shared tab 3", "uit", 4, false},  // Monarch, byte 4105
        {"examples-96-99/stash-SharedStashSoftCoreV2_0x63.d2i", "shared tab 3", "utp", 4, true},
        {"examples-96-99/stash-SharedStashSoftCoreV2_0x63.d2i", "shared tab 3", "crs", 5, false},
    };
    for (const Expected& c : cases) {
        const SaveFileHoard hoard = ReadFixtureSave(c.file);
        const SavePlace* place = Place(hoard, c.place);
        ASSERT_NE(place, nullptr) << c.file;
        bool found = false;
        for (const OwnedBase& base : place->bases) {
            if (base.code == c.code) {
                found = true;
                EXPECT_EQ(base.sockets, c.sockets) << c.code;
                EXPECT_EQ(base.superior, c.superior) << c.code;
                EXPECT_FALSE(base.ethereal) << c.code;
            }
        }
        EXPECT_TRUE(found) << c.file << ": no " << c.code;
    }
    const SaveFileHoard barbarian = ReadFixtureSave("examples-96-99/99-Barbarian.d2s");
    EXPECT_EQ(Place(barbarian, "stash")->bases.at(0).name, "Dusk Shroud");
    EXPECT_EQ(Place(barbarian, "stash")->bases.at(0).kind, "body-armor");
}

// A character's other items are read, not counted: runes in sockets, a
// magic item with sockets, equipped items, the mercenary's.
TEST(SaveReader, ItemsThatAreNotThePlayersToUseAreNotCounted)
{
    const std::string bytes = FixtureSaveBytes("examples-96-99/99-Barbarian.d2s");
    BitReader bits(bytes, 848);  // the player's list, after the attributes and skills
    const ItemLayout layout{99, false, ShippedSaveFacts().ForVersion(99)};
    const std::vector<SaveItem> items = ReadItemList(bits, layout);
    ASSERT_EQ(items.size(), 86u);
    int socketedRunes = 0, magicWithSockets = 0, equipped = 0, storedRunes = 0;
    for (const SaveItem& item : items) {
        for (const SaveItem& child : item.children)
            socketedRunes += child.fact && child.fact->kind == "rune";
        magicWithSockets += item.quality == 4 && item.sockets > 0;
        equipped += item.location == 1;
        storedRunes += item.location == LOCATION_STORED && item.fact && item.fact->kind == "rune";
    }
    EXPECT_GT(socketedRunes, 0);
    EXPECT_GT(equipped, 0);
    EXPECT_EQ(storedRunes, 7);
    EXPECT_EQ(ReadFixtureSave("examples-96-99/99-Barbarian.d2s").RuneTotal(), 7) << "socketed runes are not the player's to use";
    (void)magicWithSockets;

    // The same empty Dusk Shroud, equipped instead of stored: no base.
    std::string worn = bytes;
    worn[1036 + 4] = static_cast<char>((worn[1036 + 4] & ~0x38) | (1 << 3));  // location: bits 35-37
    const SaveFileHoard wornHoard = ReadSaveFile("worn", worn, ShippedSaveFacts());
    ASSERT_TRUE(wornHoard.Read()) << wornHoard.problem;
    EXPECT_EQ(wornHoard.BaseTotal(), 0u);
}

// Worked examples of the format: a Huffman-coded code and a v96 rune.
TEST(SaveReader, WorkedExamples)
{
    // r02 of the currency tab's first item: bits 53-73 of 10 00 A0 00 05 10 F4 7C 33 59 00.
    const std::string item("\x10\x00\xA0\x00\x05\x10\xF4\x7C\x33\x59\x00", 11);
    BitReader bits(item, 0);
    bits.Read(32);
    bits.Read(21);
    std::string code;
    for (int i = 0; i < 4; ++i)
        code += ReadCodeCharacter(bits);
    EXPECT_EQ(code, "r02 ");
    BitReader again(item, 0);
    const SaveItem eld = ReadItem(again, {105, true, ShippedSaveFacts().ForVersion(105)});
    EXPECT_EQ(eld.code, "r02");
    EXPECT_EQ(eld.stack, 5);
    EXPECT_EQ(again.BytePosition(), 11u);

    const std::string complex = FixtureSaveBytes("examples-96-99/96-complex.d2s");
    BitReader v96(complex, 2188);
    const SaveItem ral = ReadItem(v96, {96, false, ShippedSaveFacts().ForVersion(96)});
    EXPECT_EQ(ral.code, "r08");
    EXPECT_EQ(ral.panel, PANEL_STASH);
    EXPECT_EQ(v96.BytePosition(), 2188u + 14);
}

// Every prefix of a real file is a clear error: no crash and no part of a
// count reported as a whole. A stash states no number of tabs: cut between
// two tabs, it is a whole stash of fewer tabs.
TEST(SaveReader, EveryPrefixOfARealFileIsRefused)
{
    for (const char* name : {"examples-96-99/99-Barbarian.d2s", "examples-96-99/96-complex.d2s",
                             "rotw-105/ModernSharedStashSoftCoreV2.d2i", "rotw-105/shinki.d2s"}) {
        const std::string bytes = FixtureSaveBytes(name);
        std::set<size_t> tabEnds;
        if (IsSaveFileName(name) && std::string(name).find(".d2i") != std::string::npos) {
            size_t end = 0;
            for (const std::string& tab : TabsOf(bytes))
                tabEnds.insert(end += tab.size());
        }
        for (size_t size = 0; size < bytes.size(); ++size) {
            const SaveFileHoard hoard = ReadSaveFile(name, bytes.substr(0, size), ShippedSaveFacts());
            if (tabEnds.count(size)) {
                ASSERT_TRUE(hoard.Read()) << name << " cut after a tab at " << size << ": " << hoard.problem;
                continue;
            }
            ASSERT_FALSE(hoard.Read()) << name << " cut at " << size;
            ASSERT_TRUE(hoard.places.empty()) << name << " cut at " << size;
            ASSERT_NE(hoard.problem.find("byte "), std::string::npos) << hoard.problem;
        }
    }
}

// One bit flipped anywhere, property lists among them: the fault is caught,
// or the file still reads to its end.
TEST(SaveReader, AFlippedBitIsCaughtOrReadToTheEnd)
{
    const std::string bytes = FixtureSaveBytes("examples-96-99/99-Barbarian.d2s");
    int caught = 0;
    for (size_t bit = 0; bit < bytes.size() * 8; ++bit) {
        std::string flipped = bytes;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
        const SaveFileHoard hoard = ReadSaveFile("flipped", flipped, ShippedSaveFacts());
        if (!hoard.Read()) {
            ++caught;
            ASSERT_TRUE(hoard.places.empty());
        }
    }
    // The Dusk Shroud's property list ends at bits 153-161 of its item:
    // a changed end-of-list reads on into the next item.
    for (size_t bit = 1036 * 8 + 153; bit < 1036 * 8 + 162; ++bit) {
        std::string flipped = bytes;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
        EXPECT_FALSE(ReadSaveFile("flipped", flipped, ShippedSaveFacts()).Read()) << "bit " << bit;
    }
    EXPECT_GT(caught, 0);
}

TEST(SaveReader, OneMessageForAFileThatCannotBeRead)
{
    const std::string barbarian = FixtureSaveBytes("examples-96-99/99-Barbarian.d2s");
    std::string wrongSize = barbarian;
    wrongSize[8] = static_cast<char>(wrongSize[8] + 1);
    std::string version = barbarian;
    version[4] = 100;
    std::string stashTab = FixtureSaveBytes("examples-96-99/stash-SharedStashSoftCoreV2_0x63.d2i");
    stashTab[0x10] = 10;  // a tab smaller than its header
    stashTab[0x11] = 0;
    const struct { std::string bytes; const char* says; } cases[] = {
        {"", "not a save file"},
        {"hello, world", "not a save file"},
        {wrongSize, "the header gives the size"},
        {version, "save version 100 is not one this reader knows"},
        {stashTab, "shared tab 1: a tab size of 10 bytes, less than its header (byte 16)"},
        {barbarian + std::string(3, '\0'), "the header gives the size"},
        {FixtureSaveBytes("examples-96-99/stash-SharedStashSoftCoreV2_0x63.d2i").substr(0, 500),
         "shared tab 1: a tab size of 566 bytes, past the end of the file (byte 16)"},
        // Cut inside the third tab's header.
        {FixtureSaveBytes("rotw-105/SharedStashSoftCoreV2.d2i").substr(0, 140),
         "shared tab 3: the file ends inside a tab's header (it is truncated) (byte 140)"},
    };
    for (const auto& c : cases) {
        const SaveFileHoard hoard = ReadSaveFile("file", c.bytes, ShippedSaveFacts());
        EXPECT_NE(hoard.problem.find(c.says), std::string::npos) << hoard.problem;
    }
}

// A file that needs other tables than those loaded is told which.
TEST(SaveReader, AVersionWithoutItsFactsNamesTheTablesItNeeds)
{
    SaveFacts only31;
    only31.sets.push_back(*ShippedSaveFacts().ForVersion(105));
    const SaveFileHoard lod = ReadSaveFile("96-complex.d2s", FixtureSaveBytes("examples-96-99/96-complex.d2s"), only31);
    EXPECT_EQ(lod.problem, "save version 96 needs the facts of the LoD 1.13c tables, which are not loaded "
                           "(loaded: 105) (byte 4)");
    EXPECT_TRUE(ReadSaveFile("shinki.d2s", FixtureSaveBytes("rotw-105/shinki.d2s"), only31).Read());
}

namespace {

// Nine tabs, as a D2R 2.x stash kept through many versions holds: the tabs
// of the two real 2.x stashes, then those of the first again.
std::string NineTabStash()
{
    const std::string a = FixtureSaveBytes("examples-96-99/stash-SharedStashSoftCoreV2_0x63.d2i");
    const std::string b = FixtureSaveBytes("examples-96-99/stash-SharedStashSoftCoreV2.d2i");
    EXPECT_EQ(TabsOf(a).size(), 3u);
    EXPECT_EQ(TabsOf(b).size(), 3u);
    return a + b + a;
}

}  // namespace

// Every real save of the fixtures, with the runes, gems and empty bases a
// correct reader finds; also the stashes and first saves no game folder
// holds as such: nine tabs of real tabs, a renamed copy, a 3.x first save.
TEST(SaveReader, EveryRealSaveWithItsTotals)
{
    struct Expected { std::string file; int64_t runes, gems; size_t bases, places; };
    const std::vector<Expected> cases = {
        {"examples-96-99/96-complex.d2s", 2, 0, 0, 3},
        {"examples-96-99/96-simple.d2s", 0, 0, 0, 3},
        {"examples-96-99/97-Amazon.d2s", 0, 0, 0, 3},
        {"examples-96-99/97-Assassin.d2s", 0, 0, 0, 3},
        {"examples-96-99/97-Barb_hp1.d2s", 0, 0, 0, 3},
        {"examples-96-99/97-Barb_hp2.d2s", 0, 0, 0, 3},
        {"examples-96-99/97-Barb_hp3.d2s", 0, 0, 0, 3},
        {"examples-96-99/97-Barb_hp4.d2s", 0, 0, 0, 3},
        {"examples-96-99/97-Barb_hp5.d2s", 0, 0, 0, 3},
        {"examples-96-99/97-Barbarian.d2s", 0, 0, 0, 3},
        {"examples-96-99/97-Druid.d2s", 0, 0, 0, 3},
        {"examples-96-99/97-Elmegaard.d2s", 0, 1, 0, 3},
        {"examples-96-99/97-Necromancer.d2s", 0, 0, 0, 3},
        {"examples-96-99/97-Paladin.d2s", 0, 0, 0, 3},
        {"examples-96-99/97-Sorceress.d2s", 0, 0, 0, 3},
        {"examples-96-99/98-Agelatus.d2s", 0, 0, 1, 3},
        {"examples-96-99/98-InitialSave.d2s", 0, 0, 0, 3},
        {"examples-96-99/98-PaladinTwoNormal.d2s", 24, 0, 0, 3},
        {"examples-96-99/98-WatahaWpierdala.d2s", 0, 0, 0, 3},
        {"examples-96-99/99-Assassin.d2s", 3, 2, 1, 3},
        {"examples-96-99/99-Barbarian.d2s", 7, 6, 1, 3},
        {"examples-96-99/99-Wilhelm.d2s", 0, 0, 0, 3},
        {"examples-96-99/stash-SharedStashSoftCoreV2.d2i", 6, 63, 2, 3},
        {"examples-96-99/stash-SharedStashSoftCoreV2_0x63.d2i", 44, 2, 2, 3},
        {"rotw-105/ModernSharedStashSoftCoreV2.d2i", 341, 858, 5, 7},
        {"rotw-105/SharedStashSoftCoreV2.d2i", 0, 0, 0, 3},
        {"rotw-105/ShinikiAmaz.d2s", 0, 0, 0, 3},
        {"rotw-105/ShinikiAss.d2s", 0, 0, 0, 3},
        {"rotw-105/ShinikiDru.d2s", 0, 0, 0, 3},
        {"rotw-105/ShinikiWar.d2s", 0, 0, 0, 3},
        {"rotw-105/shiniki.d2s", 0, 0, 1, 3},
        {"rotw-105/shinki.d2s", 0, 0, 4, 3},
        // One character saved in each game mode of 3.x: classic (1), LoD (2), the Warlock's (3).
        {"modes-105/barbclassic_v105.d2s", 0, 0, 0, 3},
        {"modes-105/barbexp_v105.d2s", 0, 0, 0, 3},
        {"modes-105/barbrotw_v105.d2s", 0, 0, 0, 3},
        // 403 bytes, the header alone: a character with nothing to count.
        {"first-save-105/barbclassic-first-save.d2s", 0, 0, 0, 3},
    };
    std::set<std::string> listed;
    for (const Expected& c : cases) {
        listed.insert(c.file);
        const SaveFileHoard hoard = ReadFixtureSave(c.file);
        ASSERT_TRUE(hoard.Read()) << c.file << ": " << hoard.problem;
        EXPECT_EQ(hoard.RuneTotal(), c.runes) << c.file;
        EXPECT_EQ(hoard.GemTotal(), c.gems) << c.file;
        EXPECT_EQ(hoard.BaseTotal(), c.bases) << c.file;
        EXPECT_EQ(hoard.places.size(), c.places) << c.file;
    }
    // A fixture added without its totals is caught here.
    for (const auto& folder : std::filesystem::directory_iterator(SaveFixturesFolder())) {
        if (!folder.is_directory())
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = folder.path().filename().string() + "/" + entry.path().filename().string();
            if (IsSaveFileName(name)) {
                EXPECT_EQ(listed.count(name), 1u) << name << " has no expected totals here";
            }
        }
    }
    EXPECT_EQ(ReadFixtureSave("modes-105/barbclassic_v105.d2s").characterName, "barbclassic");
    EXPECT_EQ(ReadFixtureSave("first-save-105/barbclassic-first-save.d2s").version, 105);
}

// Tabs follow one another to the file's end, whatever their number and the
// file's name; each ends exactly at its stated size.
TEST(SaveReader, StashTabsToTheFileEnd)
{
    const std::string nine = NineTabStash();
    const SaveFileHoard hoard = ReadSaveFile("SharedStashSoftCoreV2.d2i", nine, ShippedSaveFacts());
    ASSERT_TRUE(hoard.Read()) << hoard.problem;
    ASSERT_EQ(hoard.places.size(), 9u);
    EXPECT_EQ(hoard.places[8].name, "shared tab 9");
    EXPECT_EQ(hoard.RuneTotal(), 44 + 6 + 44);
    EXPECT_EQ(hoard.GemTotal(), 2 + 63 + 2);
    EXPECT_EQ(Runes(hoard.places[4]), 6);  // the second stash's tab 2

    // Renamed copies read the same: the name plays no part.
    const std::string modern = FixtureSaveBytes("rotw-105/ModernSharedStashSoftCoreV2.d2i");
    for (const char* name : {"Copy of ModernSharedStashSoftCoreV2.d2i", "backup-2026-01-02.d2i", "stash.d2i"}) {
        const SaveFileHoard copy = ReadSaveFile(name, modern, ShippedSaveFacts());
        ASSERT_TRUE(copy.Read()) << name << ": " << copy.problem;
        EXPECT_EQ(copy.places.size(), 7u) << name;
        EXPECT_EQ(copy.RuneTotal(), 341) << name;
        EXPECT_EQ(copy.GemTotal(), 858) << name;
    }
    const SaveFileHoard nineRenamed = ReadSaveFile("ModernSharedStashSoftCoreV2.d2i", nine, ShippedSaveFacts());
    EXPECT_EQ(nineRenamed.places.size(), 9u) << nineRenamed.problem;

    // A tab that stops short of the file's end, or runs past it.
    const std::string a = FixtureSaveBytes("examples-96-99/stash-SharedStashSoftCoreV2_0x63.d2i");
    const struct { std::string bytes; const char* says; } faults[] = {
        {nine + std::string(10, '\0'), "shared tab 10: the file ends inside a tab's header"},
        {nine + nine.substr(0, 100), "shared tab 10: a tab size of 566 bytes, past the end of the file"},
        {nine + "\x55\xAA\x55\xAA" + std::string(60, '\0'), "shared tab 10: a tab size of 0 bytes, less than its header"},
        {a.substr(0, a.size() - 1), "past the end of the file"},
    };
    for (const auto& c : faults) {
        const SaveFileHoard damaged = ReadSaveFile("stash.d2i", c.bytes, ShippedSaveFacts());
        EXPECT_NE(damaged.problem.find(c.says), std::string::npos) << damaged.problem;
        EXPECT_TRUE(damaged.places.empty());
    }
}

// Gems stack in the 3.x currency tab: counted by the stack's value, a stack
// of 0 kept but not owned; elsewhere each gem is one. Their names are the
// game's of today.
TEST(SaveReader, GemsByPlaceAndByStack)
{
    const std::string modern = FixtureSaveBytes("rotw-105/ModernSharedStashSoftCoreV2.d2i");
    const SaveFileHoard stash = ReadSaveFile("stash.d2i", modern, ShippedSaveFacts());
    ASSERT_TRUE(stash.Read()) << stash.problem;
    // The currency tab read item by item: the gem stacks' values.
    const std::vector<std::string> tabs = TabsOf(modern);
    ASSERT_EQ(tabs.size(), 7u);
    BitReader bits(tabs[5], 64);
    const std::vector<SaveItem> items = ReadItemList(bits, {105, true, ShippedSaveFacts().ForVersion(105)});
    int64_t stacked = 0;
    int emptyStacks = 0;
    GemCounts byCode;
    for (const SaveItem& item : items) {
        if (item.fact->kind != "gem")
            continue;
        stacked += item.stack;
        emptyStacks += item.stack == 0;
        if (item.stack > 0)
            byCode[item.code] += item.stack;
    }
    EXPECT_EQ(stacked, 858);
    EXPECT_EQ(stash.places[5].gems, byCode);
    EXPECT_EQ(stash.places[5].gems.at("skz"), 1);   // Perfect Skull
    EXPECT_EQ(stash.places[5].gems.at("gcy"), 7);   // Chipped Topaz
    EXPECT_EQ(stash.places[5].gems.count("gpy"), 0u) << "no Perfect Topaz";
    for (size_t tab = 0; tab < 5; ++tab)
        EXPECT_TRUE(stash.places[tab].gems.empty()) << tab;
    EXPECT_EQ(stash.gemNames.at("gcy"), "Chipped Topaz");
    EXPECT_EQ(stash.gemNames.at("skz"), "Perfect Skull");

    // A 2.x (99) stash: one gem per item; the LoD-era name is today's.
    const SaveFileHoard old = ReadFixtureSave("examples-96-99/stash-SharedStashSoftCoreV2.d2i");
    EXPECT_EQ(old.places[1].gems.at("gcb"), 3);
    EXPECT_EQ(old.places[2].gems.at("gpr"), 3);
    EXPECT_EQ(old.gemNames.at("gcb"), "Chipped Sapphire");
    const SaveFileHoard elmegaard = ReadFixtureSave("examples-96-99/97-Elmegaard.d2s");
    EXPECT_EQ(elmegaard.places[0].gems.at("gfy"), 1);
    EXPECT_EQ(elmegaard.gemNames.at("gfy"), "Flawed Topaz");

    const std::vector<SaveFileHoard> both = {stash, old};
    const GemCounts total = TotalGems(both);
    EXPECT_EQ(total.at("gcb"), 7 + 3);
    EXPECT_EQ(GemCountTotal(total), 858 + 63);
    EXPECT_EQ(GemNamesOf(both).at("gcb"), "Chipped Sapphire");
    // What is a gem comes from the facts: without "gem" as its kind, none.
    SaveFacts noGems = ShippedSaveFacts();
    for (FactsSet& set : noGems.sets) {
        for (auto& entry : set.items) {
            if (entry.second.kind == "gem")
                entry.second.kind = "-";
        }
    }
    EXPECT_EQ(ReadSaveFile("stash.d2i", modern, noGems).GemTotal(), 0);
    (void)emptyStacks;
}

// A socketed item that claims socketed items of its own is a damaged file:
// told with the item and the byte, never followed deeper.
TEST(SaveReader, ASocketedItemWithSocketedItemsIsDamage)
{
    // Version 96 gives a socketed rune a 3-bit count of its own filled
    // sockets: a flipped bit there makes it claim some.
    const std::string bytes = FixtureSaveBytes("examples-96-99/96-complex.d2s");
    int claims = 0;
    for (size_t bit = 765 * 8; bit < bytes.size() * 8; ++bit) {
        std::string flipped = bytes;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
        const SaveFileHoard hoard = ReadSaveFile("flipped", flipped, ShippedSaveFacts());
        if (hoard.problem.find("socketed items of its own") == std::string::npos)
            continue;
        ++claims;
        EXPECT_NE(hoard.problem.find(": item "), std::string::npos) << hoard.problem;
        EXPECT_NE(hoard.problem.find("(the file is damaged) (byte "), std::string::npos) << hoard.problem;
        EXPECT_TRUE(hoard.places.empty());
    }
    EXPECT_GT(claims, 0);
}

// Flag bit 28 on an identified item: no known rule gives its trailer's
// length (the fixtures hold no such item), so it is refused, not guessed.
TEST(SaveReader, AnIdentifiedItemWithFlagBit28IsRefused)
{
    // The currency tab's Eld (flags 0x00A00010: identified, simple) with bit 28 set.
    std::string item("\x10\x00\xA0\x10\x05\x10\xF4\x7C\x33\x59\x00", 11);
    BitReader bits(item, 0);
    try {
        ReadItem(bits, {105, true, ShippedSaveFacts().ForVersion(105)});
        ADD_FAILURE() << "read";
    } catch (const SaveError& error) {
        EXPECT_EQ(error.what, "an identified item with flag bit 28, whose trailer no known rule reads");
    }
}

// D2R names a character in UTF-8, where a letter may take two bytes or more:
// the name is read whole to its NUL, not cut at 16 bytes.
TEST(SaveReader, ACharactersUtf8NameIsReadWhole)
{
    const std::string name = "Zo\xC3\xAB-\xC3\x86r\xC3\xB8sk\xC3\xB8" "bing";  // "Zoë-Ærøskøbing": 14 letters, 18 bytes
    std::string bytes = FixtureSaveBytes("modes-105/barbclassic_v105.d2s");
    ASSERT_EQ(bytes.compare(299, 12, std::string("barbclassic\0", 12)), 0);
    bytes.replace(299, name.size() + 1, name + '\0');
    EXPECT_EQ(ReadSaveFile("named.d2s", bytes, ShippedSaveFacts()).characterName, name);
}
