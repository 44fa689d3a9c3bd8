#pragma once
// The texts behind the tables' string keys: rune-word names, stat texts,
// class and skill names. They come from string files (a JSON object of
// key -> text, or D2R's array of {Key, enUS}), later files winning, and
// otherwise from the built-in English.

#include <map>
#include <string>

#include "importer/ImportReport.h"

class StringTable {
public:
    // Adds the strings of a JSON file's text; false, with an error naming
    // `fileName`, when it is not one of the two forms.
    bool AddJson(const std::string& fileName, const std::string& json, ImportReport& report);

    // The text of `key` from the string files, or null.
    const std::string* FromFiles(const std::string& key) const;
    // The text of `key` from the string files, else the built-in English,
    // else null.
    const char* Find(const std::string& key) const;

private:
    std::map<std::string, std::string> m_strings;
};
