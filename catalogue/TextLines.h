#pragma once
// Tab-separated text as the game's tables and the bases file keep it: lines
// ended by LF or CR LF, a UTF-8 byte-order mark before the first line no part
// of it, and TAB between the fields of a line.

#include <string>
#include <vector>

class TextLines {
public:
    // It reads `bytes` where they are: they must outlive it, so a temporary
    // is refused.
    explicit TextLines(const std::string& bytes);
    explicit TextLines(std::string&&) = delete;
    // The next line without its line break into `line`; false at the end.
    bool Next(std::string& line);
    // The number of the line Next gave last, from 1.
    int Number() const { return m_number; }

private:
    const std::string& m_bytes;
    size_t m_start;
    int m_number = 0;
};

// The TAB-separated fields of `line` into `fields`, reusing its strings.
void SplitTabs(const std::string& line, std::vector<std::string>& fields);
