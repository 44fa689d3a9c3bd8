// The companion keeps the worlds of the saves apart: hoard's totals per
// world, plan --saves for one world only, and where a word's runes lie.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "CliRun.h"
#include "TestSupport.h"

namespace {

// The real mixed folders: six Reign of the Warlock characters and their
// stash, and 2.x characters (one of them hardcore) with their stashes.
std::string MixedFolders()
{
    return SaveFixturesFolder() + "rotw-105 " + SaveFixturesFolder() + "examples-96-99";
}

// The status of `word` in plan's TSV, or "" when it is not listed.
std::string StatusOf(const std::string& tsv, const std::string& word)
{
    const size_t at = tsv.find("\t" + word + "\t");
    if (at == std::string::npos)
        return "";
    const size_t from = at + word.size() + 2;
    return tsv.substr(from, tsv.find('\t', from) - from);
}

}  // namespace

TEST(CliWorlds, HoardGivesEachWorldItsOwnTotals)
{
    const CliRun run = RunCli("hoard " + MixedFolders() + " --format json");
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out);
    std::map<std::string, int64_t> runes;
    for (const nlohmann::json& world : json["worlds"])
        runes[world["world"]] = world["runeTotal"];
    EXPECT_EQ(runes, (std::map<std::string, int64_t>{{"softcore-rotw", 341}, {"softcore-lod", 84}, {"hardcore-lod", 2}}));
    // The answer's own totals are one world's (which one: the character
    // saved last, as a checkout happened to write them).
    ASSERT_TRUE(runes.count(json["world"].get<std::string>())) << json["world"];
    EXPECT_EQ(json["runeTotal"], runes[json["world"].get<std::string>()]);
    for (const nlohmann::json& file : json["files"]) {
        if (file["file"].get<std::string>().find("96-complex") != std::string::npos) {
            EXPECT_EQ(file["world"], "hardcore-lod");
        }
    }

    const CliRun table = RunCli("hoard " + MixedFolders() + " --format table");
    EXPECT_NE(table.out.find("\nhardcore-lod: Lord of Destruction, hardcore: 1 character, 2 runes\n  ral:1,ist:1\n"),
              std::string::npos)
        << table.out;
    EXPECT_EQ(table.out.find("In all:"), std::string::npos) << "no total across worlds";

    // --world keeps one world; its --have line is that world's alone.
    const CliRun hardcore = RunCli("hoard " + MixedFolders() + " --world hardcore-lod --format tsv");
    EXPECT_EQ(hardcore.status, 0) << hardcore.err;
    EXPECT_EQ(hardcore.out.find("softcore"), std::string::npos) << hardcore.out;
    EXPECT_NE(hardcore.out.find("96-complex.d2s\tstash\trune\tRal\t1\t\thardcore-lod\n"), std::string::npos)
        << hardcore.out;
    EXPECT_EQ(RunCli("hoard " + MixedFolders() + " --world hardcore-lod --format have").out, "ral:1,ist:1\n");
}

// Enigma (Jah Ith Ber) would be ready with the runes of both softcore
// worlds together; the two can never meet, so it is ready in neither.
TEST(CliWorlds, AWordReadyOnlyAcrossTwoWorldsIsReadyInNeither)
{
    const CliRun rotw = RunCli("plan --saves " + MixedFolders() + " --world softcore-rotw --format tsv");
    ASSERT_EQ(rotw.status, 0) << rotw.err;
    EXPECT_EQ(StatusOf(rotw.out, "Enigma"), "missing");
    const CliRun lod = RunCli("plan --saves " + MixedFolders() + " --world softcore-lod --format tsv");
    ASSERT_EQ(lod.status, 0) << lod.err;
    EXPECT_EQ(StatusOf(lod.out, "Enigma"), "missing");
    EXPECT_EQ(lod.err.find("this answer is for"), std::string::npos) << "a world named is not told";
    // Both worlds' runes together would make it: the plan above did not add them.
    const std::string both = RunCli("hoard " + SaveFixturesFolder() + "rotw-105 --world softcore-rotw --format have").out;
    const std::string lodHave = RunCli("hoard " + MixedFolders() + " --world softcore-lod --format have").out;
    const CliRun added = RunCli("plan --have " + both.substr(0, both.size() - 1) + "," +
                                lodHave.substr(0, lodHave.size() - 1) + " --realm offline --format tsv");
    EXPECT_EQ(StatusOf(added.out, "Enigma"), "ready") << added.err;

    // --have adds to the one world's runes, never to another's.
    const CliRun withHave = RunCli("plan --saves " + MixedFolders() + " --world softcore-lod --have jah,ith --format tsv");
    EXPECT_EQ(StatusOf(withHave.out, "Enigma"), "ready") << withHave.err;
}

// Without --world the answer is for the world of the character saved last.
TEST(CliWorlds, TheCharacterSavedLastChoosesTheWorld)
{
    const std::string folder = UniqueTempPath("tolvane_worlds");
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "' && cp '" + SaveFixturesFolder() + "rotw-105/'* '" +
                           SaveFixturesFolder() + "examples-96-99/96-complex.d2s' '" + folder + "' && touch -d '2024-01-01' '" +
                           folder + "'/* && touch -d '2025-01-01' '" + folder + "/96-complex.d2s'")
                              .c_str()),
              0);
    const CliRun hardcore = RunCli("plan --saves '" + folder + "' --format json --where Stealth");
    ASSERT_EQ(hardcore.status, 0) << hardcore.err;
    EXPECT_NE(hardcore.err.find("this answer is for hardcore-lod"), std::string::npos) << hardcore.err;
    ASSERT_EQ(std::system(("touch -d '2026-01-01' '" + folder + "/ShinikiDru.d2s'").c_str()), 0);
    const CliRun rotw = RunCli("plan --saves '" + folder + "' --format json --where Stealth");
    EXPECT_NE(rotw.err.find("this answer is for softcore-rotw"), std::string::npos) << rotw.err;
    // The others, each with its runes: the empty stash of the Lord of
    // Destruction world beside, and the hardcore character.
    EXPECT_NE(rotw.err.find("Not counted: softcore-lod (Lord of Destruction, softcore: no characters, no runes); "
                            "hardcore-lod (Lord of Destruction, hardcore: 1 character, 2 runes)\n"),
              std::string::npos)
        << rotw.err;
    std::system(("rm -r '" + folder + "'").c_str());
}

// Every ready word says where its runes lie, and the counts add up to what
// the word needs.
TEST(CliWorlds, WhereTheRunesOfEachRowLie)
{
    const CliRun run = RunCli("plan --saves " + SaveFixturesFolder() + "rotw-105 --format json");
    ASSERT_EQ(run.status, 0) << run.err;
    int ready = 0;
    for (const nlohmann::json& row : nlohmann::json::parse(run.out)) {
        if (row["status"] != "ready")
            continue;
        ++ready;
        std::map<std::string, int64_t> needed, found;
        for (const nlohmann::json& rune : row["runes"])
            ++needed[rune];
        for (const nlohmann::json& at : row["where"]) {
            found[at["rune"]] += at["count"].get<int64_t>();
            EXPECT_FALSE(at["file"].get<std::string>().empty());
            EXPECT_FALSE(at["place"].get<std::string>().empty());
        }
        EXPECT_EQ(found, needed) << row["name"];
    }
    EXPECT_GT(ready, 20);

    const CliRun spirit = RunCli("plan --saves " + SaveFixturesFolder() + "rotw-105 --where spirit --format table");
    EXPECT_EQ(spirit.status, 0) << spirit.err;
    EXPECT_NE(spirit.out.find("\nWhere your runes lie:\n  Tal: 1 in shared tab 6 of ModernSharedStashSoftCoreV2.d2i\n"),
              std::string::npos)
        << spirit.out;
    EXPECT_EQ(spirit.out.find("Insight"), std::string::npos) << "the one word only";
}

TEST(CliWorlds, RefusedWorldsAndWords)
{
    const struct {
        const char* arguments;
        int status;
        const char* message;
    } cases[] = {
        {"plan --where Spirit", 2, "add --saves"},
        {"plan --saves {rotw} --where Spiritt", 2, "unknown rune word 'Spiritt'"},
        {"plan --saves {rotw} --world softcore", 2, "--world"},
        {"plan --saves {rotw} --world hardcore-rotw", 3, "no save of the world hardcore-rotw was read"},
        {"hoard {rotw} --world hardcore-lod", 3, "no save of the world hardcore-lod was read"},
    };
    for (const auto& c : cases) {
        std::string arguments = c.arguments;
        const size_t at = arguments.find("{rotw}");
        if (at != std::string::npos)
            arguments.replace(at, 6, SaveFixturesFolder() + "rotw-105");
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.status, c.status) << arguments << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << arguments << "\n" << run.err;
        EXPECT_TRUE(run.out.empty()) << arguments;
    }
}

// A mode's player sees the words and bases of that mode's tables: the five
// words of Reign of the Warlock alone are not Lord of Destruction's, nor are
// the Warlock's grimoires; with saves the mode is the world's.
TEST(CliWorlds, EachModeItsOwnWordsAndBases)
{
    const char* const rotwOnly[] = {"Authority", "Coven", "Ritual", "Vigilance", "Void"};
    const struct {
        std::string arguments;
        bool rotwWords;
    } cases[] = {
        {"plan --format tsv", true},
        {"plan --game any --format tsv", true},
        {"plan --game rotw --format tsv", true},
        {"plan --game lod --format tsv", false},
        {"plan --saves " + SaveFixturesFolder() + "rotw-105 --format tsv", true},
        {"plan --saves " + MixedFolders() + " --world softcore-lod --format tsv", false},
        {"plan --saves " + MixedFolders() + " --world softcore-lod --game rotw --format tsv", true},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        ASSERT_EQ(run.status, 0) << c.arguments << "\n" << run.err;
        for (const char* word : rotwOnly)
            EXPECT_EQ(!StatusOf(run.out, word).empty(), c.rotwWords) << c.arguments << ": " << word;
        EXPECT_FALSE(StatusOf(run.out, "Spirit").empty()) << c.arguments;
    }
    const CliRun rhyme = RunCli("bases Rhyme --format tsv");
    EXPECT_NE(rhyme.out.find("\nBlasphemous Grimoire\t"), std::string::npos) << rhyme.out;
    EXPECT_NE(rhyme.out.find("\tWarlock (Reign of the Warlock)\trotw\n"), std::string::npos) << rhyme.out;
    const CliRun lod = RunCli("bases Rhyme --game lod --format tsv");
    EXPECT_EQ(lod.out.find("Grimoire"), std::string::npos) << lod.out;
    EXPECT_EQ(lod.out.find("\trotw\n"), std::string::npos) << lod.out;
    // A stiletto has three sockets only in Reign of the Warlock games.
    const CliRun stiletto = RunCli("plan --base stiletto --sockets 3 --game lod --format tsv");
    EXPECT_EQ(stiletto.status, 0) << stiletto.err;
    EXPECT_EQ(stiletto.out, "");
    EXPECT_NE(RunCli("plan --base stiletto --sockets 3 --game rotw --format tsv").out, "");
    EXPECT_EQ(RunCli("plan --game classic").status, 2);
}

// The saves add to --have with the one limit of a count, as the window
// holds them: a total past it is held there and told.
TEST(CliWorlds, SavesAddedToHaveAreHeldAtTheLimit)
{
    const CliRun run = RunCli("plan --saves " + SaveFixturesFolder() +
                              "examples-96-99/98-PaladinTwoNormal.d2s --have ber:999999 --text Enigma --format tsv");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("tolvane-cli: Held at 999999: Ber (1000004 in the saves)\n"), std::string::npos) << run.err;
}

// A hardcore world of real files: the hardcore character and a stash copied
// under the game's hardcore name count together, apart from the softcore
// character beside them.
TEST(CliWorlds, AHardcoreStashCountsWithTheHardcoreCharacter)
{
    const std::string folder = UniqueTempPath("tolvane_hardcore");
    const std::string from = SaveFixturesFolder() + "examples-96-99/";
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "' && cp '" + from + "96-complex.d2s' '" + from +
                           "99-Barbarian.d2s' '" + folder + "' && cp '" + from +
                           "stash-SharedStashSoftCoreV2_0x63.d2i' '" + folder + "/SharedStashHardCoreV2.d2i'")
                              .c_str()),
              0);
    const CliRun hardcore = RunCli("hoard '" + folder + "' --world hardcore-lod --format json");
    ASSERT_EQ(hardcore.status, 0) << hardcore.err;
    const nlohmann::json json = nlohmann::json::parse(hardcore.out);
    EXPECT_EQ(json["runeTotal"], 2 + 44);
    EXPECT_EQ(json["files"].size(), 2u);
    const CliRun softcore = RunCli("hoard '" + folder + "' --world softcore-lod --format have");
    EXPECT_EQ(softcore.out.substr(0, softcore.out.find(',')), "ral:4") << softcore.out;
    std::system(("rm -r '" + folder + "'").c_str());
}
