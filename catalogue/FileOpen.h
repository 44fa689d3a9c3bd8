#pragma once
// Files named by paths in any script. On Windows the narrow file functions
// take the ANSI code page, which cannot name "C:\Users\Zoë" or a Korean
// folder; these go through the wide names there. The companion's texts are
// UTF-8 on every platform.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

// No data file (a catalogue, a bases or facts file, a hoard file, the game's
// tables and string files) comes near this: a larger one is refused unread
// instead of filling the memory.
constexpr uint64_t MAX_DATA_FILE_BYTES = 64u * 1024 * 1024;

// fopen of `path` with `mode` ("rb", "wb").
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

// The whole file at `path`; false when it cannot be opened or read, or
// holds more than `maxBytes`, with what went wrong in `problem` when given
// ("cannot be opened: No such file or directory", "is too large: ...").
bool ReadWholeFile(const std::filesystem::path& path, std::string* bytes, std::string* problem = nullptr,
                   uint64_t maxBytes = MAX_DATA_FILE_BYTES);

// The path that UTF-8 `text` names (text that is not UTF-8: as the system
// reads its own bytes), and back.
std::filesystem::path PathFromUtf8(const std::string& text);
std::string Utf8FromPath(const std::filesystem::path& path);

// Writes `bytes` to `path` whole or not at all: into a new file beside it,
// then renamed over it, so that a failure (a full disk, a folder that cannot
// be written) leaves the old file as it was. False with the reason in
// `problem` on failure; the new file is then removed.
bool WriteFileReplacing(const std::filesystem::path& path, const std::string& bytes, std::string* problem);

