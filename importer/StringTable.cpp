#include "importer/StringTable.h"

#include <nlohmann/json.hpp>

#include "importer/BuiltInEnglish.h"

bool StringTable::AddJson(const std::string& fileName, const std::string& json, ImportReport& report)
{
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        report.Error(fileName + ": not JSON (byte " + std::to_string(error.byte) + ")");
        return false;
    }
    if (parsed.is_object()) {
        for (const auto& [key, text] : parsed.items()) {
            if (text.is_string())
                m_strings[key] = text.get<std::string>();
        }
        return true;
    }
    if (parsed.is_array()) {
        for (const nlohmann::json& entry : parsed) {
            if (!entry.is_object())
                continue;
            const auto key = entry.find("Key");
            const auto text = entry.find("enUS");
            if (key != entry.end() && key->is_string() && text != entry.end() && text->is_string())
                m_strings[key->get<std::string>()] = text->get<std::string>();
        }
        return true;
    }
    report.Error(fileName + ": neither an object of key -> text nor an array of {Key, enUS}");
    return false;
}

const std::string* StringTable::FromFiles(const std::string& key) const
{
    const auto found = m_strings.find(key);
    return found == m_strings.end() ? nullptr : &found->second;
}

const char* StringTable::Find(const std::string& key) const
{
    if (const std::string* text = FromFiles(key))
        return text->c_str();
    return BuiltInString(key);
}
