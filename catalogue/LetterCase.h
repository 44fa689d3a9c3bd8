#pragma once
// Letter case of ASCII text, for the places that take names in any case:
// rune and category names in the companion, table file names, skill names.

#include <string>

std::string LowerCase(std::string text);
std::string UpperCase(std::string text);
bool EqualIgnoringCase(const std::string& a, const std::string& b);
