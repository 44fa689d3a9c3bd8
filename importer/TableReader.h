#pragma once
// Reads a game table's cells as the importer needs them: columns by name,
// and numbers checked, each bad cell an error naming its file, line and
// column, never a silent default.

#include <initializer_list>
#include <string>

#include "importer/GameTable.h"
#include "importer/ImportReport.h"

// No table value comes near this; a bigger one is garbage.
constexpr int64_t MAX_TABLE_NUMBER = 10000000;

// A whole decimal number, optionally signed, of at most MAX_TABLE_NUMBER;
// the empty cell is 0.
bool ParseTableNumber(const std::string& text, int* value);

class TableReader {
public:
    TableReader(const GameTable& table, ImportReport& report) : m_table(table), m_report(report) {}

    int Require(const std::string& name) { return m_table.RequireColumn(name, m_report); }
    // The first of `names` that heads a column; an error naming the first
    // when none does.
    int RequireOneOf(std::initializer_list<const char*> names);
    const std::string& Text(int row, int column) const { return m_table.Cell(row, column); }
    // The cell as a number; an error (and 0) when it is not one.
    int Number(int row, int column);
    // The cell as a flag: empty or 0 is false, 1 true, anything else an error.
    bool Flag(int row, int column);
    std::string Where(int row, int column, const std::string& text) const { return m_table.Where(row, column, text); }
    void Error(int row, int column, const std::string& text) { m_report.Error(Where(row, column, text)); }
    void Warning(int row, int column, const std::string& text) { m_report.Warning(Where(row, column, text)); }

private:
    const GameTable& m_table;
    ImportReport& m_report;
};
