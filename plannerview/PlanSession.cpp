#include "plannerview/PlanSession.h"

#include "plannerview/SavesInPlan.h"

std::string PlanSession::CountSaves(const std::vector<SaveFileHoard>& files)
{
    SavesInPlan saved = PlanOfSaves(files, rolls, bases.records);
    const std::string held = AddToHave(have, saved.runes, saved.gems, cube);
    have.gemsKnown = true;
    saves = files;
    owned = std::move(saved.owned);
    larzuk = std::move(saved.larzuk);
    larzukMarks = LarzukMarksByWord(larzuk);
    return held;
}

void PlanSession::ForgetSaves()
{
    saves.clear();
    owned.clear();
    larzukMarks.clear();
    larzuk.clear();
}

std::vector<PlanRow> PlanSession::Plan() const
{
    return PlanWords(catalogue, have, filter, cube, useCube);
}

std::vector<WordBase> PlanSession::BasesOf(int entryIndex) const
{
    const std::string word = catalogue.Entry(entryIndex).name;
    std::vector<WordBase> lines, others;
    for (const BaseRecord& record : bases.records) {
        // A base of the other game mode's tables is none of the player's.
        if (record.word == word && BaseInGame(record, filter.game))
            others.push_back({&record, nullptr});
    }
    // The player's own in the order the saves hold them, as they are found.
    for (const OwnedBaseAt& item : owned) {
        for (const WordBase& other : others) {
            if (CarriesWordOf(item.base, *other.record))
                lines.push_back({other.record, &item});
        }
    }
    // Then what Larzuk or the cube could make of the player's unsocketed
    // items, on the bases file's line of that base.
    const auto marks = larzukMarks.find(word);
    if (marks != larzukMarks.end()) {
        for (const LarzukMark& mark : marks->second) {
            for (const WordBase& other : others) {
                if (other.record->code == mark.candidate->item.code) {
                    lines.push_back({other.record, nullptr, &mark});
                    break;
                }
            }
        }
    }
    lines.insert(lines.end(), others.begin(), others.end());
    return lines;
}

std::vector<RunePlace> PlanSession::WhereRunesOf(const PlanRow& row) const
{
    return WhereRunesLie(row.runes, saves);
}
