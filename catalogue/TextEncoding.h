#pragma once
// The one converter between the texts the program meets: the catalogue's
// 8-bit texts are Windows-1252; string files, JSON, save names and the
// companion's output are UTF-8; Windows' wide calls take UTF-16. Every layer
// that needs a conversion uses these.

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
