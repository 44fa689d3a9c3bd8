/*
 * Finds which spawnable bases can carry a rune word, and at what item level a base reaches a given
 * socket count. Each base's type looks up its socket caps in data.typeSockets, falling back to a
 * default-constructed NO_CAPS when the type has none. The base's gemSockets bounds every cap.
 * BasesOfWord judges each type once and keeps every base that fits the word.
 */
#include "importer/SocketRule.h"

#include <algorithm>
#include <unordered_map>

namespace {

const SocketCaps NO_CAPS;

const SocketCaps& CapsOf(const BaseItemData& base, const GameData& data)
{
    const auto found = data.typeSockets.find(base.type);
    return found == data.typeSockets.end() ? NO_CAPS : found->second;
}

int MostSocketsUnder(const BaseItemData& base, const SocketCaps& caps)
{
    // caps[2] is taken as the final cap, with negatives clamped to 0: gemSockets 4 and caps[2] 3
    // give 3.
    return std::max(0, std::min(base.gemSockets, caps.caps[2]));
}

// Whether a type lies under one of the word's allowed types and whether
// under an excluded one, with the type's socket caps.
struct TypeVerdict {
    bool allowed;
    bool excluded;
    const SocketCaps* caps;
};

}  // namespace

int MostSockets(const BaseItemData& base, const GameData& data)
{
    return MostSocketsUnder(base, CapsOf(base, data));
}

int ItemLevelForSockets(const BaseItemData& base, int sockets, const GameData& data)
{
    const SocketCaps& caps = CapsOf(base, data);
    // The first cap that holds `sockets`, bounded by gemSockets, decides. With thresholds {25,40},
    // caps {3,4,6}, gemSockets 4 and 4 sockets, i=0 fails and i=1 returns 26.
    for (int i = 0; i < 3; ++i) {
        if (sockets <= std::min(base.gemSockets, caps.caps[i]))
            return i == 0 ? 1 : caps.thresholds[i - 1] + 1;
    }
    return 0;
}

std::vector<const BaseItemData*> BasesOfWord(const RuneWordRow& word, const GameData& data)
{
    const int sockets = static_cast<int>(word.runes.size());
    // Many bases share a type: each type is judged once, whether it lies
    // under an allowed type and whether under an excluded one.
    std::unordered_map<std::string, TypeVerdict> verdicts;
    // The caps pointer points into data.typeSockets or NO_CAPS, so cached verdicts stay valid
    // while `data` lives.
    auto verdict = [&](const std::string& type) {
        const auto found = verdicts.find(type);
        if (found != verdicts.end())
            return found->second;
        auto isUnder = [&](const std::string& ancestor) { return data.TypeIsUnder(type, ancestor); };
        const auto caps = data.typeSockets.find(type);
        const TypeVerdict judged{std::any_of(word.itemTypes.begin(), word.itemTypes.end(), isUnder),
                                 std::any_of(word.excludedTypes.begin(), word.excludedTypes.end(), isUnder),
                                 caps == data.typeSockets.end() ? &NO_CAPS : &caps->second};
        verdicts.emplace(type, judged);
        return judged;
    };
    const TypeVerdict none{false, false, &NO_CAPS};
    std::vector<const BaseItemData*> bases;
    for (const BaseItemData& base : data.bases) {
        if (!base.spawns)
            continue;
        const TypeVerdict first = verdict(base.type);
        const TypeVerdict second = base.type2.empty() ? none : verdict(base.type2);
        // Only the first type's caps bound the sockets. Either type may allow the word, but an
        // exclusion on either rejects the base.
        if (sockets <= MostSocketsUnder(base, *first.caps) && (first.allowed || second.allowed) && !first.excluded &&
            !second.excluded)
            bases.push_back(&base);
    }
    return bases;
}
