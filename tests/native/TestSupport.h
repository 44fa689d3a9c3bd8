#pragma once
// Helpers shared by the core suites: collected messages, catalogue files made
// from exact bytes, catalogue entries built in place, runes by their captions
// and the folders of the game's tables and of the fixtures' saves.

#include <memory>
#include <string>
#include <vector>

#include "catalogue/CatalogueReader.h"
#include "catalogue/MessageSink.h"
#include "catalogue/RuneWordCatalogue.h"

class CollectingSink : public MessageSink {
public:
    void ShowMessage(const char* text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

// A path in the test's temporary folder that no other test run on this
// machine uses at the same time: `stem`, the process number and a serial.
std::string UniqueTempPath(const std::string& stem);

// A file in the test's temporary folder holding exactly `bytes`; removed when
// the object goes.
class TempFile {
public:
    explicit TempFile(const std::string& bytes);
    ~TempFile();
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

struct LoadResult {
    std::unique_ptr<RuneWordCatalogue> catalogue;
    std::vector<std::string> messages;
    bool opened = false;
};

// The catalogue in `bytes` or at `path`, read in `form` (UTF-8 unless the
// dialog's bytes are asked for).
LoadResult LoadBytes(const std::string& bytes, CatalogueText form = CatalogueText::Utf8);
LoadResult LoadPath(const std::string& path, CatalogueText form = CatalogueText::Utf8);

// An entry as the reader would make it from the given fields.
RuneWordEntry MakeEntry(int level, const std::vector<std::string>& runeTokens, int itemTypes,
                        const std::string& name, const std::string& description = "");

// The rune whose check box says `caption` ("El" .. "Zod"), or -1.
int RuneByCaption(const char* caption);

// The game's tables the shipped data files are imported from.
inline std::string ShippedTablesFolder()
{
    return std::string(TOLVANE_SOURCE_DIR) + "/data/source";
}

// The fixtures' saves folder, ending in '/': names such as
// "examples-96-99/98-Agelatus.d2s" are relative to it.
inline std::string SaveFixturesFolder()
{
    return std::string(TOLVANE_FIXTURES_DIR) + "/saves/";
}
