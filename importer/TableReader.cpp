#include "importer/TableReader.h"

#include "catalogue/DecimalText.h"

bool ParseTableNumber(const std::string& text, int* value)
{
    int64_t parsed = 0;
    if (!text.empty() && !ParseWholeDecimal(text, -MAX_TABLE_NUMBER, MAX_TABLE_NUMBER, &parsed))
        return false;
    *value = static_cast<int>(parsed);
    return true;
}

int TableReader::RequireOneOf(std::initializer_list<const char*> names)
{
    const int column = m_table.FindColumn(names);
    if (column < 0)
        m_report.Error(m_table.FileName() + ":1: no column '" + *names.begin() + "'");
    return column;
}

int TableReader::Number(int row, int column)
{
    int value = 0;
    const std::string& cell = m_table.Cell(row, column);
    if (!ParseTableNumber(cell, &value))
        Error(row, column, "'" + cell + "' is not a whole number from -" + std::to_string(MAX_TABLE_NUMBER) + " to " +
                               std::to_string(MAX_TABLE_NUMBER));
    return value;
}

bool TableReader::Flag(int row, int column)
{
    const std::string& cell = m_table.Cell(row, column);
    if (cell.empty() || cell == "0")
        return false;
    if (cell != "1")
        Error(row, column, "'" + cell + "' is neither 0 nor 1");
    return cell == "1";
}
