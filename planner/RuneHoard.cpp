#include "planner/RuneHoard.h"

#include "catalogue/DecimalText.h"
#include "catalogue/LetterCase.h"
#include "catalogue/TextLists.h"

namespace {

// A count of digits only, 1 to MAX_RUNE_COUNT_ITEM; 0 when it is anything else.
int64_t ParseCount(const std::string& text)
{
    int64_t count = 0;
    if (text.empty() || text[0] == '+' || !ParseWholeDecimal(text, 1, MAX_RUNE_COUNT_ITEM, &count))
        return 0;
    return count;
}

}  // namespace

bool ParseHoardItem(const std::string& text, HoardItem* item, std::string* problem)
{
    if (TrimmedBlanks(text).empty()) {
        *problem = "empty item in rune list";
        return false;
    }
    const size_t colon = text.find(':');
    item->text = text;
    item->name = TrimmedBlanks(text.substr(0, colon));
    item->count = 1;
    if (colon != std::string::npos) {
        item->count = ParseCount(TrimmedBlanks(text.substr(colon + 1)));
        if (item->count == 0) {
            *problem = "bad count in '" + text + "': give a whole number from 1 to " +
                       std::to_string(MAX_RUNE_COUNT_ITEM);
            return false;
        }
    }
    const std::string upper = UpperCase(item->name);
    item->rune = upper == "ALL" ? RUNE_COUNT : FindRuneByToken(upper.c_str());
    return true;
}

bool AddRuneHoardItem(const HoardItem& item, RuneHoard& hoard, std::string* problem)
{
    if (item.rune < 0) {
        *problem = "unknown rune: " + item.name;
        return false;
    }
    const bool all = item.rune == RUNE_COUNT;
    // Items that add up past the limit are refused, not cut.
    for (int each = 0; each < RUNE_COUNT; ++each) {
        if ((all || each == item.rune) && hoard[each] + item.count > MAX_RUNE_COUNT_ITEM) {
            *problem = "'" + item.text + "' makes more than " + std::to_string(MAX_RUNE_COUNT_ITEM) + " " +
                       RUNE_TABLE[each].caption + ", the most a count can be";
            return false;
        }
    }
    for (int each = 0; each < RUNE_COUNT; ++each) {
        if (all || each == item.rune)
            hoard[each] += item.count;
    }
    return true;
}

bool AddRuneHoardItem(const std::string& text, RuneHoard& hoard, std::string* problem)
{
    HoardItem item;
    return ParseHoardItem(text, &item, problem) && AddRuneHoardItem(item, hoard, problem);
}

bool ParseRuneHoard(const std::string& list, RuneHoard& hoard, std::string* problem)
{
    for (const std::string& item : SplitAt(list, ',')) {
        if (!AddRuneHoardItem(item, hoard, problem)) {
            if (TrimmedBlanks(item).empty())
                *problem = "empty item in rune list '" + list + "'";
            return false;
        }
    }
    return true;
}
