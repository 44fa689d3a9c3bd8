#pragma once
// Reads the catalogue file line by line with the same text-mode rules on every
// platform: CR LF and a lone LF end a line (the CR of the pair belongs to no
// line), any other CR is an ordinary character, and byte 0x1A ends the file.

#include <cstddef>
#include <cstdio>

#include "catalogue/CatalogueFormat.h"

class CatalogueLineReader {
public:
    // Characters of a line that are kept; the rest of a longer line is skipped.
    static constexpr size_t MAX_LINE_LENGTH = CATALOGUE_MAX_LINE;

    CatalogueLineReader() = default;
    ~CatalogueLineReader();
    CatalogueLineReader(const CatalogueLineReader&) = delete;
    CatalogueLineReader& operator=(const CatalogueLineReader&) = delete;

    // False when the file cannot be opened or its first read fails (a
    // directory, a file without read access).
    bool Open(const char* path);
    // The same for a file already opened (null: not opened); the reader
    // closes it.
    bool Attach(std::FILE* file);

    // Copies the next line, without its line break, into `line` (NUL-terminated,
    // at most MAX_LINE_LENGTH characters, or lineSize - 1 when that is less).
    // False when the file has ended and no character was left.
    bool ReadLine(char* line, size_t lineSize);

    // True when reading stopped on an error rather than at the end of the file.
    bool HadReadError() const { return m_readError; }

private:
    int PeekByte();  // -1 at the end of the data or on an error
    bool Fill();

    std::FILE* m_file = nullptr;
    unsigned char m_buffer[4096];
    size_t m_size = 0;
    size_t m_position = 0;
    bool m_ended = false;
    bool m_readError = false;
};
