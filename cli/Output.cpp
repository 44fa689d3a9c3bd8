#include "cli/Output.h"

#include <algorithm>
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

const std::vector<std::string>& OutputFormatNames()
{
    static const std::vector<std::string> names = {"table", "tsv", "json"};
    return names;
}

OutputFormat ResolveOutputFormat(const std::string& name)
{
    if (name == "table")
        return OutputFormat::Table;
    if (name == "tsv")
        return OutputFormat::Tsv;
    if (name == "json")
        return OutputFormat::Json;
    return isatty(fileno(stdout)) ? OutputFormat::Table : OutputFormat::Tsv;
}

std::string FormatTable(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows)
{
    std::vector<size_t> widths(header.size());
    for (size_t column = 0; column < header.size(); ++column)
        widths[column] = header[column].size();
    for (const auto& row : rows) {
        for (size_t column = 0; column < row.size() && column < widths.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    }
    std::string text;
    auto addLine = [&](const std::vector<std::string>& cells) {
        std::string line;
        for (size_t column = 0; column < cells.size(); ++column) {
            line += cells[column];
            if (column + 1 < cells.size())
                line += std::string(widths[column] - cells[column].size() + 2, ' ');
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        text += line + '\n';
    };
    addLine(header);
    for (const auto& row : rows)
        addLine(row);
    return text;
}

std::string Utf8FromWindows1252(const std::string& text)
{
    // 0x80 to 0x9F; 0 where Windows-1252 defines no character.
    static const unsigned short HIGH_CONTROLS[32] = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
    };
    std::string utf8;
    for (unsigned char c : text) {
        unsigned code = c;
        if (c >= 0x80 && c < 0xA0)
            code = HIGH_CONTROLS[c - 0x80] ? HIGH_CONTROLS[c - 0x80] : 0xFFFD;
        if (code < 0x80) {
            utf8 += static_cast<char>(code);
        } else if (code < 0x800) {
            utf8 += static_cast<char>(0xC0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (code >> 12));
            utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

std::string LinesForJson(const char* text)
{
    std::string lines;
    for (const char* c = text; *c; ++c) {
        if (c[0] == '\r' && c[1] == '\n')
            continue;
        lines += *c;
    }
    return Utf8FromWindows1252(lines);
}

nlohmann::json JsonTokenList(const std::string& text)
{
    nlohmann::json list = nlohmann::json::array();
    size_t start = 0;
    while (start < text.size()) {
        size_t blank = text.find(' ', start);
        if (blank == std::string::npos)
            blank = text.size();
        if (blank > start)
            list.push_back(Utf8FromWindows1252(text.substr(start, blank - start)));
        start = blank + 1;
    }
    return list;
}

void PrintJson(const nlohmann::json& value)
{
    std::fputs(value.dump(2).c_str(), stdout);
    std::fputc('\n', stdout);
}
