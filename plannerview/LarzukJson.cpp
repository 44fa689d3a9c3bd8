#include "plannerview/LarzukJson.h"

nlohmann::json LarzukJson(const std::vector<LarzukMark>& marks)
{
    nlohmann::json list = nlohmann::json::array();
    for (const LarzukMark& mark : marks) {
        const LarzukCandidate& candidate = *mark.candidate;
        list.push_back({{"code", candidate.item.code},
                        {"name", candidate.item.name},
                        {"itemLevel", candidate.item.itemLevel},
                        {"superior", candidate.item.superior},
                        {"ethereal", candidate.item.ethereal},
                        {"file", candidate.file},
                        {"place", candidate.place},
                        {"larzukSockets", candidate.larzukSockets},
                        {"byLarzuk", mark.byLarzuk},
                        {"byCube", mark.byCube},
                        {"recipe", candidate.recipe}});
    }
    return list;
}
