// Core benchmarks: loading the shipped catalogue against only reading its
// bytes (the limit), and a search over it with everything ticked. Prints the
// figures and the ratio of loading to reading, measured in one run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/BasesFormat.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/FileOpen.h"
#include "importer/CatalogueImporter.h"
#include "importer/GameTable.h"
#include "planner/Planner.h"
#include "search/ResultTexts.h"
#include "search/SearchQuery.h"

namespace {

const std::string SHIPPED = std::string(TOLVANE_SOURCE_DIR) + "/data/d2items.dat";
const std::string BASES = std::string(TOLVANE_SOURCE_DIR) + "/data/d2bases.tsv";

class SilentSink : public MessageSink {
public:
    void ShowMessage(const char*) override {}
};

void BM_ReadFileBytes(benchmark::State& state)
{
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        std::FILE* file = std::fopen(SHIPPED.c_str(), "rb");
        size_t total = 0, got;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0)
            total += got;
        std::fclose(file);
        benchmark::DoNotOptimize(total);
    }
}

// Arg 0: as every layer reads it (UTF-8); 1: as the dialog does (the
// file's bytes), which shows what the one conversion costs.
void BM_LoadCatalogue(benchmark::State& state)
{
    auto catalogue = std::make_unique<RuneWordCatalogue>();
    SilentSink sink;
    const CatalogueText form = state.range(0) == 0 ? CatalogueText::Utf8 : CatalogueText::FileBytes;
    for (auto _ : state) {
        LoadCatalogueFrom(SHIPPED.c_str(), *catalogue, sink, form);
        benchmark::DoNotOptimize(catalogue->Count());
    }
}

// What one `bases NAME` does before printing: read the bases file and parse
// the word's records; the words taken in turn, all 99.
// The whole file, read as the companion reads it.
std::string FileBytes(const std::string& path)
{
    std::string bytes;
    ReadWholeFile(path, &bytes);
    return bytes;
}

void BM_BasesOfEachWord(benchmark::State& state)
{
    std::vector<std::string> words;
    for (const BaseRecord& record : ParseBasesFile(FileBytes(BASES)).records) {
        if (words.empty() || words.back() != record.word)
            words.push_back(record.word);
    }
    size_t next = 0;
    for (auto _ : state) {
        const std::string& word = words[next++ % words.size()];
        const BasesFile bases = ParseBasesFile(FileBytes(BASES), &word);
        benchmark::DoNotOptimize(bases.records.size());
    }
}

void BM_SearchEverythingTicked(benchmark::State& state)
{
    auto catalogue = std::make_unique<RuneWordCatalogue>();
    SilentSink sink;
    LoadCatalogueFrom(SHIPPED.c_str(), *catalogue, sink);
    SearchQuery query = MakeDefaultQuery();
    for (unsigned char& rune : query.selectedRunes)
        rune = 1;
    query.typeMask = IT_ALL;
    query.matchMode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const std::vector<int> matches = RunSearch(*catalogue, query);
        const std::vector<ResultRow> rows = BuildResultRows(*catalogue, matches);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetLabel(query.matchMode == MATCH_TOTAL ? "total match" : "partial match");
}

// The planner with the cube and every rune owned twice, against a plain
// search with the same filters (every category, levels 1 to 99, every rune
// ticked): the limit it is measured by.
void BM_PlanCubeEverythingTwice(benchmark::State& state)
{
    auto catalogue = std::make_unique<RuneWordCatalogue>();
    SilentSink sink;
    LoadCatalogueFrom(SHIPPED.c_str(), *catalogue, sink);
    std::string cubeBytes;
    ReadWholeFile(std::string(TOLVANE_SOURCE_DIR) + "/data/d2cube.tsv", &cubeBytes);
    const CubeRules rules = MakeCubeRules(ParseCubeFile(cubeBytes));
    PlanHave have;
    have.runes.fill(2);
    const PlanFilter filter;
    for (auto _ : state) {
        const std::vector<PlanRow> rows = PlanWords(*catalogue, have, filter, rules, true);
        benchmark::DoNotOptimize(rows.data());
    }
}

void BM_SearchSameFilters(benchmark::State& state)
{
    auto catalogue = std::make_unique<RuneWordCatalogue>();
    SilentSink sink;
    LoadCatalogueFrom(SHIPPED.c_str(), *catalogue, sink);
    SearchQuery query = MakeDefaultQuery();
    std::memset(query.selectedRunes, 1, sizeof query.selectedRunes);
    query.typeMask = IT_ALL;
    for (auto _ : state) {
        const std::vector<int> matches = RunSearch(*catalogue, query);
        const std::vector<ResultRow> rows = BuildResultRows(*catalogue, matches);
        benchmark::DoNotOptimize(rows.data());
    }
}

// Importing the shipped tables (data/source) against only reading their
// bytes: the limit the import is measured by.
const std::string SOURCE = std::string(TOLVANE_SOURCE_DIR) + "/data/source";
const char* const SOURCE_FILES[] = {"runes.txt",          "misc.txt",         "itemtypes.txt",    "gems.txt",
                                    "properties.txt",     "itemstatcost.txt", "skills.txt",       "charstats.txt",
                                    "weapons.txt",        "armor.txt",        "item-runes.json",  "item-names.json",
                                    "base/runes.txt",     "base/misc.txt",    "base/itemtypes.txt", "base/weapons.txt",
                                    "base/armor.txt"};

void BM_ReadSourceTableBytes(benchmark::State& state)
{
    for (auto _ : state) {
        size_t total = 0;
        for (const char* name : SOURCE_FILES) {
            std::string bytes;
            ReadWholeFile(SOURCE + "/" + name, &bytes);
            total += bytes.size();
        }
        benchmark::DoNotOptimize(total);
    }
}

void BM_ImportSourceTables(benchmark::State& state)
{
    for (auto _ : state) {
        ImportedFiles files;
        ImportReport report;
        ImportCatalogue(SOURCE, {}, &files, report);
        benchmark::DoNotOptimize(files.catalogue.data());
    }
}

BENCHMARK(BM_ReadFileBytes);
BENCHMARK(BM_LoadCatalogue)->Arg(0)->Arg(1);
BENCHMARK(BM_BasesOfEachWord);
BENCHMARK(BM_SearchEverythingTicked)->Arg(MATCH_TOTAL)->Arg(MATCH_PARTIAL);
BENCHMARK(BM_PlanCubeEverythingTwice);
BENCHMARK(BM_SearchSameFilters);
BENCHMARK(BM_ReadSourceTableBytes);
BENCHMARK(BM_ImportSourceTables);

// Keeps the console output and remembers each benchmark's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double read = reporter.nanoseconds["BM_ReadFileBytes"];
    const double load = reporter.nanoseconds["BM_LoadCatalogue"];
    if (read > 0 && load > 0)
        std::printf("\nloading the catalogue: %.1f us; reading its bytes: %.1f us; ratio %.2f\n", load / 1000,
                    read / 1000, load / read);
    const double bases = reporter.nanoseconds["BM_BasesOfEachWord"];
    if (bases > 0 && load > 0)
        std::printf("bases NAME, each shipped word in turn: %.1f us; list (loading the catalogue): %.1f us; ratio %.2f\n",
                    bases / 1000, load / 1000, bases / load);
    const double plan = reporter.nanoseconds["BM_PlanCubeEverythingTwice"];
    const double search = reporter.nanoseconds["BM_SearchSameFilters"];
    if (plan > 0 && search > 0)
        std::printf("plan --cube, every rune twice: %.1f us; search with the same filters: %.1f us; ratio %.2f\n",
                    plan / 1000, search / 1000, plan / search);
    const double tables = reporter.nanoseconds["BM_ReadSourceTableBytes"];
    const double import = reporter.nanoseconds["BM_ImportSourceTables"];
    if (tables > 0 && import > 0)
        std::printf("import of the 3.1 tables: %.2f ms; reading their bytes: %.3f ms; ratio %.1f\n", import / 1e6,
                    tables / 1e6, import / tables);
    return 0;
}
