#include "cli/LarzukText.h"

#include "saves/SaveHoard.h"

namespace {

std::string HowText(const LarzukMark& mark)
{
    const int sockets = mark.candidate->larzukSockets;
    std::string text;
    if (mark.byLarzuk)
        text = "after Larzuk: " + std::to_string(sockets) + (sockets == 1 ? " socket" : " sockets");
    if (mark.byCube)
        text += (text.empty() ? "the cube: " : ", or the cube: ") + std::string("1-") + std::to_string(sockets) +
                " sockets at random";
    return text;
}

}  // namespace

std::string LarzukText(const std::vector<LarzukMark>& marks)
{
    std::string text;
    for (const LarzukMark& mark : marks) {
        const LarzukCandidate& candidate = *mark.candidate;
        text += (text.empty() ? "" : ", ") + candidate.item.name + " (" +
                (candidate.item.superior ? "superior, " : "") + (candidate.item.ethereal ? "ethereal, " : "") +
                candidate.place + " of " + FileNameOf(candidate.file) + ", " + HowText(mark) + ")";
    }
    return text;
}

std::string LarzukField(const std::vector<LarzukMark>& marks)
{
    std::string field;
    for (const LarzukMark& mark : marks) {
        const LarzukCandidate& candidate = *mark.candidate;
        const std::string sockets = std::to_string(candidate.larzukSockets);
        const std::string how = mark.byLarzuk ? "larzuk " + sockets : "cube 1-" + sockets;
        field += (field.empty() ? "" : ";") + candidate.item.code + " " + how +
                 (candidate.item.superior ? " superior" : "") + (candidate.item.ethereal ? " ethereal" : "") + "@" +
                 candidate.file + ":" + candidate.place;
    }
    return field;
}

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
