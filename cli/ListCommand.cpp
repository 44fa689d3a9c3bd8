#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "catalogue/CatalogueReader.h"
#include "cli/CliSupport.h"

namespace {

std::string RuneTokensOf(const RuneWordEntry& entry)
{
    std::string tokens;
    for (int rune = 0; rune < RUNE_COUNT; ++rune) {
        if (!entry.runes[rune])
            continue;
        if (!tokens.empty())
            tokens += ' ';
        tokens += RUNE_TABLE[rune].fileToken;
    }
    return tokens;
}

}  // namespace

int RunListCommand(int argc, char** argv)
{
    const char* path = CATALOGUE_FILE_NAME;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--file") == 0 && i + 1 < argc)
            path = argv[++i];
        else
            return UsageError(std::string("unexpected argument: ") + argv[i]);
    }

    auto catalogue = std::make_unique<RuneWordCatalogue>();
    StderrMessageSink messages;
    if (!LoadCatalogueFrom(path, *catalogue, messages))
        return EXIT_NO_CATALOGUE;

    for (int i = 0; i < catalogue->Count(); ++i) {
        const RuneWordEntry& entry = catalogue->Entry(i);
        std::printf("%d\t%s\t%s\t%d\t%s\t%s\t%s\n", entry.level, RuneTokensOf(entry).c_str(),
                    EscapeText(entry.runeText).c_str(), entry.itemTypes,
                    EscapeText(entry.itemTypeText).c_str(), EscapeText(entry.name).c_str(),
                    EscapeText(entry.description).c_str());
    }
    return EXIT_OK;
}
