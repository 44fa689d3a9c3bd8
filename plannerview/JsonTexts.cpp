#include "plannerview/JsonTexts.h"

std::string LinesForJson(const char* text)
{
    std::string lines;
    for (const char* c = text; *c; ++c) {
        if (c[0] == '\r' && c[1] == '\n')
            continue;
        lines += *c;
    }
    return lines;
}

nlohmann::json JsonStringList(const std::vector<std::string>& items)
{
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& item : items)
        list.push_back(item);
    return list;
}
