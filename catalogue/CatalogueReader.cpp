#include "catalogue/CatalogueReader.h"

#include <cstring>

#include "catalogue/CatalogueFormat.h"
#include "catalogue/CatalogueLineReader.h"

namespace {

void LoadLines(CatalogueLineReader& reader, RuneWordCatalogue& catalogue, MessageSink& messages, CatalogueText form)
{
    char line[CATALOGUE_MAX_LINE + 2];
    while (reader.ReadLine(line, sizeof line)) {
        // A NUL byte ends the line's text, as for any C string.
        const size_t textLength = std::strlen(line);
        if (line[0] == '#')
            continue;
        // Short line: at most 3 characters counting its line break (a last
        // line without one counts as if it had it).
        if (textLength + 1 <= 3)
            continue;
        if (catalogue.IsFull()) {
            messages.ShowMessage(MSG_CATALOGUE_TRUNCATED);
            return;
        }
        ParseCatalogueLine(catalogue, line, messages, form);
    }
    if (reader.HadReadError())
        messages.ShowMessage(MSG_CATALOGUE_READ_ERROR);
}

}  // namespace

namespace {

bool LoadOpened(CatalogueLineReader& reader, bool opened, RuneWordCatalogue& catalogue, MessageSink& messages,
                CatalogueText form)
{
    if (!opened) {
        messages.ShowMessage(MSG_CATALOGUE_NOT_FOUND);
        return false;
    }
    catalogue.Clear();
    LoadLines(reader, catalogue, messages, form);
    catalogue.SortByLevel();
    return true;
}

}  // namespace

bool LoadCatalogueFrom(const char* path, RuneWordCatalogue& catalogue, MessageSink& messages, CatalogueText form)
{
    CatalogueLineReader reader;
    const bool opened = reader.Open(path);
    return LoadOpened(reader, opened, catalogue, messages, form);
}

bool LoadCatalogueFromFile(std::FILE* file, RuneWordCatalogue& catalogue, MessageSink& messages, CatalogueText form)
{
    CatalogueLineReader reader;
    const bool opened = reader.Attach(file);
    return LoadOpened(reader, opened, catalogue, messages, form);
}

void LoadCatalogue(RuneWordCatalogue& catalogue, MessageSink& messages, CatalogueText form)
{
    LoadCatalogueFrom(CATALOGUE_FILE_NAME, catalogue, messages, form);
}
