// Runs the built companion on fixture files and checks its contract: output
// lines, messages on standard error and exit statuses.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "TestSupport.h"

namespace {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

CliRun RunCli(const std::string& arguments)
{
    const std::string errPath = ::testing::TempDir() + "tolvane_cli_stderr.txt";
    const std::string command = std::string(TOLVANE_CLI) + " " + arguments + " 2>" + errPath;
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadAll(errPath);
    return run;
}

const std::string MIXED = std::string("--file ") + TOLVANE_FIXTURES_DIR + "/mixed.dat";

}  // namespace

TEST(CliList, PrintsEveryEntryInCatalogueOrderWithEscapes)
{
    const CliRun run = RunCli("list " + MIXED);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "message: ERROR: Unknown rune [Tal]\n");
    EXPECT_EQ(run.out,
              "9\tETH\tTal ETH \t32767\tHelms, Body Armors, Shields, Paladin shields, Axes, Claws, Clubs, Hammers, "
              "Maces, Missile Weapons, Polearms, Scepters, Staves (not Orbs), Swords, Wands\tBroken\tback\\\\slash\n"
              "13\tTIR NEF\tNEF TIR \t12\tShields, Paladin shields\tExample Ward\tFirst property\\r\\nSecond property\n"
              "25\tTAL ORT THUL AMN\tTAL THUL ORT AMN \t8204\tShields, Paladin shields, Swords\tSpirit\t"
              "+2 to All Skills\\r\\n+25-35% Faster Cast Rate\n"
              "65\tITH BER JAH\tJAH ITH BER \t2\tBody Armors\tEnigma\t+2 to All Skills\\r\\nTab\\there\n");
}

TEST(CliList, ExitStatuses)
{
    const CliRun missing = RunCli("list --file /nonexistent/d2items.dat");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "message: d2items.dat not found!\n");
    EXPECT_EQ(missing.out, "");
    TempFile empty("");
    const CliRun none = RunCli("list --file " + empty.Path());
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(RunCli("list --bogus").status, 2);
    EXPECT_EQ(RunCli("").status, 2);
}

TEST(CliSearch, PrintsRowsCountAndDetails)
{
    const CliRun run = RunCli("search " + MIXED + " --runes tal,Thul,ORT,amn,nef,tir --types shields --details 1");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "0\t13\tNEF TIR \tExample Ward\n"
              "1\t25\tTAL THUL ORT AMN \tSpirit\n"
              "2 items found.\n"
              "details: Shields, Paladin shields, Swords\\r\\n\\r\\n+2 to All Skills\\r\\n+25-35% Faster Cast Rate\n");
}

TEST(CliSearch, ModesMasksAndLevels)
{
    EXPECT_EQ(RunCli("search " + MIXED + " --runes jah --mask 2").out, "No items found.\n");
    EXPECT_EQ(RunCli("search " + MIXED + " --runes jah --mask 2 --mode partial").out,
              "0\t65\tJAH ITH BER \tEnigma\nOne item found.\n");
    EXPECT_EQ(RunCli("search " + MIXED + " --runes all --types all --min 10 --max 30").out,
              "0\t13\tNEF TIR \tExample Ward\n1\t25\tTAL THUL ORT AMN \tSpirit\n2 items found.\n");
    // Only bits 0 to 14 of a mask are kept.
    EXPECT_EQ(RunCli("search " + MIXED + " --runes all --mask 65536").out, "No items found.\n");
}

TEST(CliSearch, ExitStatuses)
{
    struct Case { std::string arguments; int status; std::string err; } cases[] = {
        {"search " + MIXED + " --min 0 --max 150", 3,
         "message: ERROR: Unknown rune [Tal]\nmessage: Minimum character level cannot be lower than 1!\n"},
        {"search " + MIXED + " --min 50 --max 50", 3,
         "message: ERROR: Unknown rune [Tal]\n"
         "message: Minimum character level must be lower than Maximum character level!\n"},
        {"search --file /nonexistent/d2items.dat", 1, "message: d2items.dat not found!\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
    for (const char* usage : {"--runes tal,xyz", "--types helms,hats", "--mask 12x", "--mode some", "--details 5",
                              "--details -1", "--types all --mask 3", "--bogus 1", "--runes"}) {
        EXPECT_EQ(RunCli("search " + MIXED + " " + usage).status, 2) << usage;
    }
}

#include <sys/stat.h>
#include <unistd.h>

#include "HostileFiles.h"

TEST(CliList, HostileFiles)
{
    for (const HostileFile& hostile : HostileFiles()) {
        SCOPED_TRACE(hostile.name);
        const std::string path = ::testing::TempDir() + "hostile-d2items.dat";
        if (hostile.kind == HostileFile::DIRECTORY) {
            mkdir(path.c_str(), 0700);
        } else {
            std::ofstream(path, std::ios::binary) << hostile.content;
            if (hostile.kind == HostileFile::UNREADABLE) {
                chmod(path.c_str(), 0);
                if (access(path.c_str(), R_OK) == 0) {  // root reads anything
                    std::remove(path.c_str());
                    continue;
                }
            }
        }
        const CliRun run = RunCli("list --file " + path);
        std::string expectedErr;
        for (const std::string& message : hostile.messages)
            expectedErr += "message: " + message + "\n";
        EXPECT_EQ(run.err, expectedErr);
        EXPECT_EQ(run.status, hostile.kind == HostileFile::FILE_CONTENT ? 0 : 1);
        size_t lines = 0;
        for (char c : run.out)
            lines += c == '\n';
        EXPECT_EQ(lines, static_cast<size_t>(hostile.entries));
        if (hostile.kind == HostileFile::DIRECTORY)
            rmdir(path.c_str());
        else
            std::remove(path.c_str());
    }
}
