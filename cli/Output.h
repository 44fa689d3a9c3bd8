#pragma once
// The companion's printers: an aligned table for people, TSV and JSON for
// scripts. Commands build their rows once and hand them to one of these.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "plannerview/JsonTexts.h"  // LinesForJson, JsonStringList

enum class OutputFormat { Table, Tsv, Json };

// The names --format takes, in the order the help lists them.
const std::vector<std::string>& OutputFormatNames();

// The format a --format value names; with none given, a table for a terminal
// and TSV for a pipe or a file.
OutputFormat ResolveOutputFormat(const std::string& name);

// One TSV line: the fields escaped as EscapeText does, TAB between them, and
// a line break; no field can add a column or a line.
std::string TsvLine(const std::vector<std::string>& fields);

// Columns of UTF-8 cells padded to their widest cell (in characters), two
// blanks apart, under a header line; the last column is not padded.
std::string FormatTable(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows);

// The words of `text` between blanks and tabs.
std::vector<std::string> BlankSeparated(const std::string& text);

// Writes `value` as indented JSON and a line break to standard output.
void PrintJson(const nlohmann::json& value);
