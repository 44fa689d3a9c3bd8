#pragma once
// What went wrong while importing: errors stop the import, warnings do not.
// Every problem names the file, and where it can the line and the column.

#include <string>
#include <vector>

struct ImportProblem {
    bool error;
    std::string text;  // "runes.txt:12: column T1Code3: unknown property code 'foo'"
};

class ImportReport {
public:
    void Error(const std::string& text) { m_problems.push_back({true, text}); }
    // Each warning once, however often its cause comes up.
    void Warning(const std::string& text);
    bool HasErrors() const;
    int ErrorCount() const;
    const std::vector<ImportProblem>& Problems() const { return m_problems; }

private:
    std::vector<ImportProblem> m_problems;
};

// "FILE:LINE: column NAME: TEXT", the form every table problem takes.
std::string WhereInTable(const std::string& file, int line, const std::string& column, const std::string& text);
