#include "plannerview/CountLimit.h"

std::string HoldCountsAtTheLimit(RuneHoard& runes, GemHoard& gems, const CubeRules& cube)
{
    std::string held;
    const auto hold = [&](const std::string& name, int64_t& count) {
        if (count <= MAX_RUNE_COUNT_ITEM)
            return;
        held += (held.empty() ? "" : ", ") + name + " (" + std::to_string(count) + " in the saves)";
        count = MAX_RUNE_COUNT_ITEM;
    };
    for (int rune = 0; rune < RUNE_COUNT; ++rune)
        hold(RUNE_TABLE[rune].caption, runes[static_cast<size_t>(rune)]);
    // In the cube file's order, as the gems are shown; a gem it does not know by its code.
    for (const CubeGem& gem : cube.gems) {
        const auto owned = gems.find(gem.code);
        if (owned != gems.end())
            hold(gem.name, owned->second);
    }
    for (auto& [code, count] : gems)
        hold(code, count);
    return held.empty() ? "" : "Held at " + std::to_string(MAX_RUNE_COUNT_ITEM) + ": " + held;
}
