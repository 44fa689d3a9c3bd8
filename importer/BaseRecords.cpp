#include "importer/BaseRecords.h"

#include <algorithm>

#include "catalogue/RuneTables.h"
#include "importer/ItemCategories.h"
#include "importer/SocketRule.h"

namespace {

// The first category of the base in catalogue order, else its extra kind.
std::string KindName(const BaseItemData& base, const GameData& data)
{
    const BaseKind kind = KindOfBase(base, data);
    for (const ItemTypeInfo& type : ITEM_TYPE_TABLE) {
        if (kind.mask & type.bit)
            return type.textName;
    }
    const int extras[EXTRA_KIND_COUNT] = {EXTRA_SPEARS, EXTRA_DAGGERS, EXTRA_ORBS};
    for (int i = 0; i < EXTRA_KIND_COUNT; ++i) {
        if (kind.extras & extras[i])
            return EXTRA_KIND_NAMES[i];
    }
    return "";
}

}  // namespace

std::vector<BaseRecord> BaseRecordsOfWord(const RuneWordRow& word, const std::string& name, const GameData& data,
                                          const StringTable& strings)
{
    const int sockets = static_cast<int>(word.runes.size());
    // Each with its kind's place in the order, worked out once.
    std::vector<std::pair<int, BaseRecord>> ordered;
    for (const BaseItemData* base : BasesOfWord(word, data)) {
        BaseRecord record;
        record.word = name;
        record.runes = sockets;
        // The game shows the string of namestr; the name column is internal.
        const std::string* shown = strings.FromFiles(base->nameKey);
        record.base = shown && !shown->empty() ? *shown : base->name;
        record.kind = KindName(*base, data);
        record.tier = TIER_NAMES[base->tier];
        record.sockets = MostSockets(*base, data);
        record.itemLevel = ItemLevelForSockets(*base, sockets, data);
        record.level = base->levelReq;
        record.strength = base->strength;
        record.dexterity = base->dexterity;
        ordered.emplace_back(KindOrder(record.kind), std::move(record));
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        if (a.second.level != b.second.level)
            return a.second.level < b.second.level;
        return a.second.base < b.second.base;
    });
    std::vector<BaseRecord> records;
    for (auto& entry : ordered)
        records.push_back(std::move(entry.second));
    return records;
}

std::string BasesFileText(const std::string& sourceName, int wordCount, const std::vector<BaseRecord>& records)
{
    std::string text =
        "# Tolvane base items: the " + std::to_string(records.size()) + " bases that can carry the " +
        std::to_string(wordCount) + " rune words of d2items.dat,\r\n"
        "# imported from the game's data tables in " + sourceName + " by \"tolvane-cli import --bases\".\r\n"
        "# A base can carry a word of N runes when it drops in the game, its item type is one the word allows\r\n"
        "# and it can have N sockets: at most the least of its own gemsockets and its type's cap.\r\n"
        "# itemLevel: the lowest item level at which it can have N sockets. level, strength, dexterity:\r\n"
        "# the base's own requirements. UTF-8, TAB-separated; import again instead of editing this file.\r\n";
    text += BasesHeaderLine() + "\r\n";
    for (const BaseRecord& record : records)
        text += FormatBaseRecord(record) + "\r\n";
    return text;
}
