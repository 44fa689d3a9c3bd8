#include "importer/GameTable.h"

#include <cstdio>
#include <filesystem>

#include "catalogue/FileOpen.h"
#include "catalogue/LetterCase.h"

namespace {

const std::string EMPTY;

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return cells;
        start = tab + 1;
    }
}

}  // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::string* bytes)
{
    std::FILE* file = OpenFile(path, "rb");
    if (!file)
        return false;
    bytes->clear();
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes->append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

std::string FindFileIgnoringCase(const std::filesystem::path& folder, const std::string& name)
{
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const std::string entry = Utf8FromPath(item.path().filename());
        if (EqualIgnoringCase(entry, name))
            return entry;
    }
    return "";
}

bool GameTable::Load(const std::filesystem::path& folder, const std::string& baseName, ImportReport& report)
{
    const std::string wanted = baseName + ".txt";
    const std::string found = FindFileIgnoringCase(folder, wanted);
    if (found.empty()) {
        report.Error(Utf8FromPath(folder) + ": no " + wanted + " (the name may be in any letter case)");
        return false;
    }
    std::string bytes;
    if (!ReadWholeFile(folder / PathFromUtf8(found), &bytes)) {
        report.Error(found + ": cannot be read");
        return false;
    }
    Parse(found, bytes);
    return true;
}

void GameTable::Parse(const std::string& fileName, const std::string& bytes)
{
    m_fileName = fileName;
    m_header.clear();
    m_rows.clear();
    m_lines.clear();
    size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    int lineNumber = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        start = end + 1;
        ++lineNumber;
        if (lineNumber == 1) {
            m_header = SplitTabs(line);
            continue;
        }
        if (line.empty())
            continue;
        m_rows.push_back(SplitTabs(line));
        m_lines.push_back(lineNumber);
    }
}

int GameTable::FindColumn(const std::string& name) const
{
    for (size_t column = 0; column < m_header.size(); ++column) {
        if (m_header[column] == name)
            return static_cast<int>(column);
    }
    return -1;
}

int GameTable::FindColumn(std::initializer_list<const char*> names) const
{
    for (const char* name : names) {
        const int column = FindColumn(name);
        if (column >= 0)
            return column;
    }
    return -1;
}

int GameTable::RequireColumn(const std::string& name, ImportReport& report) const
{
    const int column = FindColumn(name);
    if (column < 0)
        report.Error(m_fileName + ":1: no column '" + name + "'");
    return column;
}

const std::string& GameTable::Cell(int row, int column) const
{
    if (column < 0 || row < 0 || row >= RowCount())
        return EMPTY;
    const std::vector<std::string>& cells = m_rows[row];
    return static_cast<size_t>(column) < cells.size() ? cells[column] : EMPTY;
}

std::string GameTable::Where(int row, int column, const std::string& text) const
{
    return WhereInTable(m_fileName, LineOf(row), column >= 0 ? m_header[column] : std::string(), text);
}
