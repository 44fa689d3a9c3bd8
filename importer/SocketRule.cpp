#include "importer/SocketRule.h"

#include <algorithm>

namespace {

const SocketCaps NO_CAPS;

const SocketCaps& CapsOf(const BaseItemData& base, const GameData& data)
{
    const auto found = data.typeSockets.find(base.type);
    return found == data.typeSockets.end() ? NO_CAPS : found->second;
}

}  // namespace

int MostSockets(const BaseItemData& base, const GameData& data)
{
    return std::max(0, std::min(base.gemSockets, CapsOf(base, data).caps[2]));
}

int ItemLevelForSockets(const BaseItemData& base, int sockets, const GameData& data)
{
    const SocketCaps& caps = CapsOf(base, data);
    for (int i = 0; i < 3; ++i) {
        if (sockets <= std::min(base.gemSockets, caps.caps[i]))
            return i == 0 ? 1 : caps.thresholds[i - 1] + 1;
    }
    return 0;
}

bool WordAllowsBase(const RuneWordRow& word, const BaseItemData& base, const GameData& data)
{
    auto isUnder = [&](const std::string& ancestor) {
        return data.TypeIsUnder(base.type, ancestor) || (!base.type2.empty() && data.TypeIsUnder(base.type2, ancestor));
    };
    return std::any_of(word.itemTypes.begin(), word.itemTypes.end(), isUnder) &&
           std::none_of(word.excludedTypes.begin(), word.excludedTypes.end(), isUnder);
}

std::vector<const BaseItemData*> BasesOfWord(const RuneWordRow& word, const GameData& data)
{
    const int sockets = static_cast<int>(word.runes.size());
    std::vector<const BaseItemData*> bases;
    for (const BaseItemData& base : data.bases) {
        if (base.spawns && sockets <= MostSockets(base, data) && WordAllowsBase(word, base, data))
            bases.push_back(&base);
    }
    return bases;
}
