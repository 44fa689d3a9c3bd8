#include "importer/ImportReport.h"

void ImportReport::Warning(const std::string& text)
{
    for (const ImportProblem& problem : m_problems) {
        if (!problem.error && problem.text == text)
            return;
    }
    m_problems.push_back({false, text});
}

bool ImportReport::HasErrors() const
{
    for (const ImportProblem& problem : m_problems) {
        if (problem.error)
            return true;
    }
    return false;
}

std::string WhereInTable(const std::string& file, int line, const std::string& column, const std::string& text)
{
    std::string where = file + ":" + std::to_string(line) + ":";
    if (!column.empty())
        where += " column " + column + ":";
    return where + " " + text;
}
