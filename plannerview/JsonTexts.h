#pragma once
// Texts as the plan's JSON values give them, for the plan's columns and the
// companion's other JSON.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The text with its CR LF line breaks as LF, for JSON.
std::string LinesForJson(const char* text);

// Texts as a JSON array of strings.
nlohmann::json JsonStringList(const std::vector<std::string>& items);
