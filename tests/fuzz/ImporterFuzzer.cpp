// libFuzzer target: the input is the game's tables and a string file,
// separated by the byte 0x1E (the tables in the order of GAME_TABLE_NAMES,
// then JSON), then, when there are more parts, the Lord of Destruction
// mode's tables in the same order (an empty one is the first set's, as the
// game's excel/base/ falls back on excel/). Aborts when an import that
// succeeds has errors (a skill the tables do not define is one), writes a
// catalogue the reader would cut, refuse or complain about, a bases file
// that does not read back, or a word of one game mode the catalogue lacks.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "catalogue/BasesFormat.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/TextEncoding.h"
#include "importer/CatalogueImporter.h"
#include "importer/RollRanges.h"
#include "saves/RollFacts.h"
#include "FuzzRequire.h"

namespace {

class ComplainingSink : public MessageSink {
public:
    void ShowMessage(const char* text) override
    {
        std::fprintf(stderr, "reader message: %s\n", text);
        std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const char* const* names = GAME_TABLE_NAMES;
    constexpr int TABLES = GAME_TABLE_COUNT;
    std::map<std::string, std::string> tables, lodTables;
    size_t start = 0;
    std::string json;
    for (int part = 0; part <= 2 * TABLES && start <= input.size(); ++part) {
        size_t end = input.find('\x1E', start);
        if (end == std::string::npos)
            end = input.size();
        const std::string bytes = input.substr(start, end - start);
        if (part < TABLES)
            tables[names[part]] = bytes;
        else if (part == TABLES)
            json = bytes;
        else
            lodTables[names[part - TABLES - 1]] = bytes;
        start = end + 1;
    }
    const bool twoModes = !lodTables.empty();
    for (int part = 0; part < TABLES && twoModes; ++part) {
        if (lodTables[names[part]].empty())
            lodTables[names[part]] = tables[names[part]];
    }

    ImportReport report;
    GameData game;
    StringTable strings;
    if (!json.empty())
        strings.AddJson("strings.json", json, report);
    ImportedFiles files;
    GameData lod;
    if (!ParseGameData(tables, game, report) || (twoModes && !ParseGameData(lodTables, lod, report)) ||
        !WriteCatalogue(game, strings, twoModes ? &lod : nullptr, "fuzz", &files, report)) {
        Require(report.HasErrors(), "a failed import without an error");
        return 0;
    }
    Require(!report.HasErrors(), "an import that succeeds with errors");
    const std::string& catalogue = files.catalogue;

    // The bases file reads back whole.
    const BasesFile bases = ParseBasesFile(files.bases);
    if (!bases.problems.empty())
        std::fprintf(stderr, "bases file: %s\n", bases.problems[0].c_str());
    Require(bases.problems.empty(), "a bases file that does not read back");
    for (const BaseRecord& record : bases.records)
        Require(twoModes || record.game == GameMode::Any, "a game mode from one set of tables");

    // So does the rolls file.
    const RollFacts rolls = ParseRollFacts(RollsFileText(game, strings, nullptr, "fuzz", report));
    if (!rolls.problems.empty() && !game.words.empty())
        std::fprintf(stderr, "rolls file: %s\n", rolls.problems[0].c_str());
    Require(rolls.problems.empty() || rolls.words.empty(), "a rolls file that does not read back");

    // Every line ends with CR LF, fits the reader's buffer and reads without
    // a message; there are at most 100 rune words.
    auto read = std::make_unique<RuneWordCatalogue>();
    ComplainingSink sink;
    size_t lineStart = 0;
    int words = 0;
    while (lineStart < catalogue.size()) {
        const size_t end = catalogue.find("\r\n", lineStart);
        Require(end != std::string::npos, "a line without CR LF");
        const std::string line = catalogue.substr(lineStart, end - lineStart);
        Require(line.size() <= CATALOGUE_MAX_LINE, "a line longer than the reader keeps");
        Require(line.find('\n') == std::string::npos && line.find('\x1A') == std::string::npos &&
                    line.find('\0') == std::string::npos,
                "a control character inside a line");
        if (!line.empty() && line[0] != '#') {
            const int before = read->Count();
            ParseCatalogueLine(*read, line.c_str(), sink);
            Require(read->Count() == before + 1, "a rune-word line the reader drops");
            ++words;
        }
        lineStart = end + 2;
    }
    Require(words <= CATALOGUE_MAX_WORDS, "more rune words than a catalogue holds");
    Require(twoModes || files.games.empty(), "a word of one game mode from one set of tables");
    for (const CubeWordGame& only : files.games) {
        bool found = false;
        for (int i = 0; i < read->Count() && !found; ++i)
            found = read->Entry(i).name == only.word;  // the reader gives UTF-8
        Require(found && only.game != GameMode::Any, "a word of one game mode the catalogue lacks");
    }
    return 0;
}
