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
    return ErrorCount() > 0;
}

int ImportReport::ErrorCount() const
{
    int errors = 0;
    for (const ImportProblem& problem : m_problems)
        errors += problem.error ? 1 : 0;
    return errors;
}

std::string WhereInTable(const std::string& file, int line, const std::string& column, const std::string& text)
{
    std::string where = file + ":" + std::to_string(line) + ":";
    if (!column.empty())
        where += " column " + column + ":";
    return where + " " + text;
}
