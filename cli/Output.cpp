#include "cli/Output.h"

#include <algorithm>
#include <cstdio>

#include "cli/CliSupport.h"
#include "cli/StandardOutput.h"

namespace {

// Characters, not bytes, of UTF-8 text: what a terminal gives a column.
size_t CharacterCount(const std::string& utf8)
{
    size_t count = 0;
    for (unsigned char c : utf8)
        count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace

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
    return OutputIsTerminal() ? OutputFormat::Table : OutputFormat::Tsv;
}

std::string TsvLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i ? "\t" : "") + EscapeText(fields[i].c_str());
    return line + "\n";
}

std::string FormatTable(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows)
{
    std::vector<size_t> widths(header.size());
    for (size_t column = 0; column < header.size(); ++column)
        widths[column] = CharacterCount(header[column]);
    for (const auto& row : rows) {
        for (size_t column = 0; column < row.size() && column < widths.size(); ++column)
            widths[column] = std::max(widths[column], CharacterCount(row[column]));
    }
    std::string text;
    auto addLine = [&](const std::vector<std::string>& cells) {
        std::string line;
        for (size_t column = 0; column < cells.size(); ++column) {
            line += cells[column];
            if (column + 1 < cells.size())
                line += std::string(widths[column] - CharacterCount(cells[column]) + 2, ' ');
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

std::vector<std::string> BlankSeparated(const std::string& text)
{
    std::vector<std::string> words;
    size_t start = 0;
    while (start < text.size()) {
        size_t blank = text.find_first_of(" \t", start);
        if (blank == std::string::npos)
            blank = text.size();
        if (blank > start)
            words.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
    return words;
}

void PrintJson(const nlohmann::json& value)
{
    // Texts from files are UTF-8 as far as they go; a broken byte is U+FFFD.
    WriteOut(value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}
