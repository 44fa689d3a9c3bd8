#pragma once
// Lists written in one text, as people type them and files keep them:
// "el:3,ber,chipped-topaz:2".

#include <string>
#include <vector>

// The pieces of `text` between each `separator`, as they stand (not
// trimmed): one more than there are separators, so "" gives one empty
// piece and "a," an empty last one.
std::vector<std::string> SplitAt(const std::string& text, char separator);

// `text` without the blanks and tabs around it, as an item of a list is
// read.
std::string TrimmedBlanks(const std::string& text);

// `items` with `separator` between them (none before the first text, so
// empty items at the start leave no trace).
std::string Joined(const std::vector<std::string>& items, const char* separator);
