#include "catalogue/TextLines.h"

TextLines::TextLines(const std::string& bytes)
    : m_bytes(bytes), m_start(bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0)
{
}

bool TextLines::Next(std::string& line)
{
    if (m_start >= m_bytes.size())
        return false;
    size_t end = m_bytes.find('\n', m_start);
    if (end == std::string::npos)
        end = m_bytes.size();
    line.assign(m_bytes, m_start, end - m_start);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    m_start = end + 1;
    ++m_number;
    return true;
}

void SplitTabs(const std::string& line, std::vector<std::string>& fields)
{
    size_t count = 0, start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        if (fields.size() <= count)
            fields.emplace_back();
        fields[count++].assign(line, start, tab == std::string::npos ? std::string::npos : tab - start);
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    fields.resize(count);
}
