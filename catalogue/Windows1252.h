#pragma once
// The catalogue's 8-bit texts are Windows-1252; string files and JSON are
// UTF-8. One table of the code page's 0x80 to 0x9F serves both directions.

#include <string>

// Every byte as its character in UTF-8; bytes the code page leaves undefined
// become U+FFFD.
std::string Utf8FromWindows1252(const std::string& text);

// UTF-8 text in Windows-1252: characters it lacks and broken sequences become
// '?', and control characters are dropped.
std::string Windows1252FromUtf8(const std::string& text);
