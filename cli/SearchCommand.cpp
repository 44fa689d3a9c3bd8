#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "catalogue/CatalogueReader.h"
#include "cli/CliSupport.h"
#include "search/ResultTexts.h"
#include "search/SearchQuery.h"

namespace {

bool EqualsIgnoringCase(const std::string& a, const char* b)
{
    if (a.size() != std::strlen(b))
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Splits "a,b,c"; an empty item (",," or a trailing comma) is an error.
bool ForEachListItem(const char* list, bool (*take)(const std::string&, SearchQuery&), SearchQuery& query,
                     std::string* bad)
{
    std::string text = list;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (item.empty() || !take(item, query)) {
            *bad = item;
            return false;
        }
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

bool TakeRune(const std::string& item, SearchQuery& query)
{
    for (int rune = 0; rune < RUNE_COUNT; ++rune) {
        if (EqualsIgnoringCase(item, RUNE_TABLE[rune].fileToken)) {
            query.selectedRunes[rune] = 1;
            return true;
        }
    }
    return false;
}

bool TakeItemType(const std::string& item, SearchQuery& query)
{
    for (const ItemTypeInfo& type : ITEM_TYPE_TABLE) {
        if (EqualsIgnoringCase(item, type.cliKey)) {
            query.typeMask |= type.bit;
            return true;
        }
    }
    return false;
}

}  // namespace

int RunSearchCommand(int argc, char** argv)
{
    const char* path = CATALOGUE_FILE_NAME;
    std::string minText = "1";
    std::string maxText = "99";
    SearchQuery query = MakeDefaultQuery();
    bool typesGiven = false;
    bool maskGiven = false;
    bool detailsWanted = false;
    int32_t detailsRow = 0;

    for (int i = 0; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            return UsageError(option.rfind("--", 0) == 0 ? "missing value for " + option
                                                         : "unexpected argument: " + option);
        const char* value = argv[++i];
        std::string bad;
        if (option == "--file") {
            path = value;
        } else if (option == "--min") {
            minText = value;
        } else if (option == "--max") {
            maxText = value;
        } else if (option == "--runes") {
            if (EqualsIgnoringCase(value, "all"))
                std::memset(query.selectedRunes, 1, sizeof query.selectedRunes);
            else if (!ForEachListItem(value, TakeRune, query, &bad))
                return UsageError("unknown rune: " + bad);
        } else if (option == "--types") {
            typesGiven = true;
            if (EqualsIgnoringCase(value, "all"))
                query.typeMask = IT_ALL;
            else if (!ForEachListItem(value, TakeItemType, query, &bad))
                return UsageError("unknown item category: " + bad);
        } else if (option == "--mask") {
            maskGiven = true;
            int32_t mask = 0;
            if (!ParseStrictInt(value, &mask))
                return UsageError(std::string("bad number for --mask: ") + value);
            query.typeMask = mask & IT_ALL;
        } else if (option == "--mode") {
            if (std::strcmp(value, "total") == 0)
                query.matchMode = MATCH_TOTAL;
            else if (std::strcmp(value, "partial") == 0)
                query.matchMode = MATCH_PARTIAL;
            else
                return UsageError(std::string("unknown mode: ") + value);
        } else if (option == "--details") {
            detailsWanted = true;
            if (!ParseStrictInt(value, &detailsRow))
                return UsageError(std::string("bad number for --details: ") + value);
        } else {
            return UsageError("unknown option: " + option);
        }
    }
    if (typesGiven && maskGiven)
        return UsageError("--types and --mask cannot be given together");

    auto catalogue = std::make_unique<RuneWordCatalogue>();
    StderrMessageSink messages;
    if (!LoadCatalogueFrom(path, *catalogue, messages))
        return EXIT_NO_CATALOGUE;

    query.minLevel = LevelFromText(minText.c_str());
    query.maxLevel = LevelFromText(maxText.c_str());
    if (const char* refusal = CheckLevelRange(query.minLevel, query.maxLevel)) {
        messages.ShowMessage(refusal);
        return EXIT_REFUSED;
    }

    const std::vector<int> matches = RunSearch(*catalogue, query);
    const std::vector<ResultRow> rows = BuildResultRows(*catalogue, matches);
    if (detailsWanted && (detailsRow < 0 || detailsRow >= static_cast<int32_t>(rows.size())))
        return UsageError("--details " + std::to_string(detailsRow) + " is not a listed row");

    for (size_t row = 0; row < rows.size(); ++row) {
        std::printf("%d\t%s\t%s\t%s\n", static_cast<int>(row), rows[row].level.c_str(), EscapeText(rows[row].runeText.c_str()).c_str(),
                    EscapeText(rows[row].name.c_str()).c_str());
    }
    std::printf("%s\n", FormatCountText(static_cast<int>(rows.size())).c_str());
    if (detailsWanted) {
        const RuneWordEntry& entry = catalogue->Entry(FindEntryOfRow(*catalogue, detailsRow));
        std::printf("details: %s\n", EscapeText(DetailsText(entry).c_str()).c_str());
    }
    return EXIT_OK;
}
