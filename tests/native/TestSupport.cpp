#include "TestSupport.h"

#include "catalogue/RuneTables.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

std::string UniqueTempPath(const std::string& stem)
{
    static std::atomic<int> serial{0};
#ifdef _WIN32
    const int process = _getpid();
#else
    const int process = getpid();
#endif
    return ::testing::TempDir() + stem + "_" + std::to_string(process) + "_" + std::to_string(serial++);
}

TempFile::TempFile(const std::string& bytes)
{
    m_path = UniqueTempPath("tolvane_fixture") + ".dat";
    std::FILE* file = std::fopen(m_path.c_str(), "wb");
    if (file) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

TempFile::~TempFile()
{
    std::remove(m_path.c_str());
}

LoadResult LoadPath(const std::string& path, CatalogueText form)
{
    LoadResult result;
    result.catalogue = std::make_unique<RuneWordCatalogue>();
    CollectingSink sink;
    result.opened = LoadCatalogueFrom(path.c_str(), *result.catalogue, sink, form);
    result.messages = sink.messages;
    return result;
}

LoadResult LoadBytes(const std::string& bytes, CatalogueText form)
{
    TempFile file(bytes);
    return LoadPath(file.Path(), form);
}

RuneWordEntry MakeEntry(int level, const std::vector<std::string>& runeTokens, int itemTypes,
                        const std::string& name, const std::string& description)
{
    RuneWordEntry entry;
    entry.Clear();
    entry.level = level;
    std::string runeText;
    for (const std::string& token : runeTokens) {
        runeText += token + " ";
        const int rune = FindRuneByToken(token.c_str());
        if (rune >= 0)
            entry.runes[rune] = 1;
    }
    std::strncpy(entry.runeText, runeText.c_str(), sizeof entry.runeText - 1);
    entry.itemTypes = itemTypes;
    std::strncpy(entry.itemTypeText, FormatItemTypes(itemTypes), sizeof entry.itemTypeText - 1);
    std::strncpy(entry.name, name.c_str(), sizeof entry.name - 1);
    std::strncpy(entry.description, description.c_str(), sizeof entry.description - 1);
    return entry;
}

int RuneByCaption(const char* caption)
{
    for (int rune = 0; rune < RUNE_COUNT; ++rune) {
        if (std::strcmp(RUNE_TABLE[rune].caption, caption) == 0)
            return rune;
    }
    return -1;
}
