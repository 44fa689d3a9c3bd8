#pragma once
// Hostile catalogue files: what each must give, through the program's reader
// and through the companion alike. No crash, no hang, exactly these messages.

#include <string>
#include <vector>

#include "catalogue/CatalogueReader.h"

struct HostileFile {
    const char* name;
    std::string content;
    enum Kind { FILE_CONTENT, DIRECTORY, UNREADABLE } kind;
    std::vector<std::string> messages;
    int entries;
};

inline std::vector<HostileFile> HostileFiles()
{
    std::string noise;
    unsigned state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1103515245u + 12345u;
        char byte = static_cast<char>(state >> 16);
        noise += byte == ';' ? ',' : byte;  // no field separators: nothing can parse
    }
    std::string shortLines;
    for (int i = 0; i < 100000; ++i)
        shortLines += "ab\n";
    std::string manyWords;
    for (int i = 0; i < 1000; ++i)
        manyWords += std::to_string(i % 99 + 1) + ";1;EL;1;Word " + std::to_string(i) + ";p\n";

    const std::string notFound = MSG_CATALOGUE_NOT_FOUND;
    return {
        {"empty file", "", HostileFile::FILE_CONTENT, {}, 0},
        {"only a byte-order mark", "\xEF\xBB\xBF", HostileFile::FILE_CONTENT, {}, 0},
        {"NUL bytes inside lines", std::string("10;1;EL;1;Na\0me;x\n20;1;TAL;1;Kept;y\0z\n", 37),
         HostileFile::FILE_CONTENT, {}, 1},
        {"binary noise", noise, HostileFile::FILE_CONTENT, {}, 0},
        {"one line of 1 MB", "10;1;EL;1;Big;" + std::string(1 << 20, 'x') + "\n", HostileFile::FILE_CONTENT, {}, 1},
        {"100,000 short lines", shortLines, HostileFile::FILE_CONTENT, {}, 0},
        {"1,000 rune-word lines", manyWords, HostileFile::FILE_CONTENT, {MSG_CATALOGUE_TRUNCATED}, MAX_ENTRIES},
        // Over-long lines keep their first 997 characters: the token's field
        // never ends there, so the line is dropped without a message.
        {"a token of 10,000 characters", "10;1;" + std::string(10000, 'X') + ";1;Name;p\n", HostileFile::FILE_CONTENT,
         {}, 0},
        {"a description of 100,000 semicolons", "10;1;EL;1;Semi;" + std::string(100000, ';') + "\n",
         HostileFile::FILE_CONTENT, {}, 1},
        {"a directory named d2items.dat", "", HostileFile::DIRECTORY, {notFound}, 0},
        {"a file that cannot be read", "10;1;EL;1;Locked;p\n", HostileFile::UNREADABLE, {notFound}, 0},
    };
}
