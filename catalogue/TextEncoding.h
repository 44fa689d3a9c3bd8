#pragma once
// The one converter between the texts the program meets. Text is UTF-8
// inside; these are called at the edges only: the catalogue file is
// Windows-1252 on disk (its reader and the importer convert), Windows' wide
// calls take UTF-16 (the planner window, the companion's console), and the
// files read as UTF-8 are checked to be so.

#include <string>

// Every byte as its character in UTF-8; bytes the code page leaves undefined
// become U+FFFD.
std::string Utf8FromWindows1252(const std::string& text);

// UTF-8 text in Windows-1252: characters it lacks and broken sequences become
// '?', and control characters are dropped.
std::string Windows1252FromUtf8(const std::string& text);

// UTF-8 as UTF-16 (a character past U+FFFF as a surrogate pair); each byte
// of a broken sequence becomes U+FFFD.
std::u16string Utf16FromUtf8(const std::string& text);

// UTF-16 as UTF-8; a surrogate without its partner becomes U+FFFD.
std::string Utf8FromUtf16(const std::u16string& text);

// Whether every byte of `text` belongs to a whole UTF-8 character: what the
// readers of the UTF-8 files check a line against before they keep its text.
bool IsUtf8(const std::string& text);

// The refusal of a line that is not UTF-8, as those readers word it.
constexpr const char* NOT_UTF8_LINE = "not UTF-8 text (the file must be saved as UTF-8)";
