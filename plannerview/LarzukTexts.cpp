#include "plannerview/LarzukTexts.h"

#include "saves/SaveHoard.h"

std::string LarzukHowText(const LarzukMark& mark, LarzukPlace place)
{
    const std::string sockets = std::to_string(mark.candidate->larzukSockets);
    std::string text;
    if (mark.byLarzuk)
        text = "after Larzuk: " + sockets + (mark.candidate->larzukSockets == 1 ? " socket" : " sockets");
    if (mark.byCube) {
        // The list's line says "after" once, before whichever way comes first.
        const std::string cube = place == LarzukPlace::BasesList && text.empty() ? "after the cube: " : "the cube: ";
        text += (text.empty() ? "" : ", or ") + cube + "1-" + sockets +
                (place == LarzukPlace::Table ? " sockets at random" : " at random");
    }
    return text;
}

std::string LarzukText(const std::vector<LarzukMark>& marks)
{
    std::string text;
    for (const LarzukMark& mark : marks) {
        const LarzukCandidate& candidate = *mark.candidate;
        text += (text.empty() ? "" : ", ") + candidate.item.name + " (" +
                (candidate.item.superior ? "superior, " : "") + (candidate.item.ethereal ? "ethereal, " : "") +
                candidate.place + " of " + FileNameOf(candidate.file) + ", " + LarzukHowText(mark, LarzukPlace::Table) +
                ")";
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
