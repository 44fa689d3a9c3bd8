#pragma once
// Files named by paths in any script. On Windows the narrow file functions
// take the ANSI code page, which cannot name "C:\Users\Zoë" or a Korean
// folder; these go through the wide names there. The companion's texts are
// UTF-8 on every platform.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

// fopen of `path` with `mode` ("rb", "wb").
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

// The whole file at `path`; false when it cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& path, std::string* bytes);

// The path that UTF-8 `text` names (text that is not UTF-8: as the system
// reads its own bytes), and back.
std::filesystem::path PathFromUtf8(const std::string& text);
std::string Utf8FromPath(const std::filesystem::path& path);

// Writes `bytes` to `path` whole or not at all: into a new file beside it,
// then renamed over it, so that a failure (a full disk, a folder that cannot
// be written) leaves the old file as it was. False with the reason in
// `problem` on failure; the new file is then removed.
bool WriteFileReplacing(const std::filesystem::path& path, const std::string& bytes, std::string* problem);

// Reads the file at `path` without writing, locking or touching it: opened
// for reading only, sharing reading and writing with whoever else has it
// open (a game keeps its saves open). A file larger than `maxBytes` is
// refused without being read. False with the reason in `problem`.
bool ReadFileShared(const std::filesystem::path& path, uint64_t maxBytes, std::string* bytes, std::string* problem);
