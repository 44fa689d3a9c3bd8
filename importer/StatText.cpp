#include "importer/StatText.h"

#include <algorithm>

#include "catalogue/RuneWordCatalogue.h"
#include "importer/PaneFit.h"
#include "importer/StatWording.h"

namespace {

bool SameRange(const StatTotal& a, const StatTotal& b)
{
    return a.min == b.min && a.max == b.max;
}

// The sheet's totals while they become lines: each total is shown once,
// either on a line of its own or on one it shares with others.
struct LineBuilder {
    const StatSheet& sheet;
    const GameData& data;
    const StringTable& strings;
    ImportReport& report;
    std::vector<bool> shown;
    std::vector<StatLine> lines;

    const std::vector<StatTotal>& Totals() const { return sheet.Totals(); }

    // The total of `name` without parameter not shown yet, or -1.
    int IndexOf(const std::string& name) const
    {
        const std::vector<StatTotal>& totals = Totals();
        for (size_t i = 0; i < totals.size(); ++i) {
            if (totals[i].stat && totals[i].stat->name == name && totals[i].param == 0 && !shown[i])
                return static_cast<int>(i);
        }
        return -1;
    }

    // One line for the totals at `indices`: the highest priority among them,
    // and the place of the first of them.
    void Add(const std::vector<int>& indices, const std::string& text)
    {
        int priority = 0, order = Totals()[indices[0]].order;
        for (int index : indices) {
            priority = std::max(priority, Totals()[index].stat ? Totals()[index].stat->priority : 0);
            order = std::min(order, Totals()[index].order);
            shown[index] = true;
        }
        lines.push_back({priority, order, text});
    }

    std::string Format(const char* key, const std::vector<std::string>& args) const
    {
        return FormatGameString(FormatGameText(key, strings, report), args);
    }
};

// Enhanced damage: equal minimum and maximum percentages are one line.
void DescribeEnhancedDamage(LineBuilder& builder)
{
    const int maxPercent = builder.IndexOf("item_maxdamage_percent");
    const int minPercent = builder.IndexOf("item_mindamage_percent");
    if (maxPercent < 0 || minPercent < 0 || !SameRange(builder.Totals()[maxPercent], builder.Totals()[minPercent]))
        return;
    const StatTotal& total = builder.Totals()[maxPercent];
    builder.Add({maxPercent, minPercent}, builder.Format("strModEnhancedDamage", {RangeText(total.min, total.max)}));
}

// Elemental damage: a minimum and a maximum are "Adds MIN-MAX", or "+N" when
// equal; poison shows its damage over its length, as the game adds poison:
// rates summed, lengths averaged.
void DescribeElementalDamage(LineBuilder& builder)
{
    struct Element {
        const char* min;
        const char* max;
        const char* length;
        const char* single;
        const char* range;
        bool poison;
    };
    const Element elements[] = {
        {"firemindam", "firemaxdam", nullptr, "strModFireDamage", "strModFireDamageRange", false},
        {"lightmindam", "lightmaxdam", nullptr, "strModLightningDamage", "strModLightningDamageRange", false},
        {"magicmindam", "magicmaxdam", nullptr, "strModMagicDamage", "strModMagicDamageRange", false},
        {"coldmindam", "coldmaxdam", "coldlength", "strModColdDamage", "strModColdDamageRange", false},
        {"poisonmindam", "poisonmaxdam", "poisonlength", "strModPoisonDamage", "strModPoisonDamageRange", true},
    };
    for (const Element& element : elements) {
        const int low = builder.IndexOf(element.min);
        const int high = builder.IndexOf(element.max);
        if (low < 0 || high < 0)
            continue;
        const StatTotal& minimum = builder.Totals()[low];
        const StatTotal& maximum = builder.Totals()[high];
        std::vector<int> indices = {low, high};
        const int lengthIndex = element.length ? builder.IndexOf(element.length) : -1;
        if (lengthIndex >= 0)
            indices.push_back(lengthIndex);
        if (element.poison) {
            const StatTotal* length = lengthIndex >= 0 ? &builder.Totals()[lengthIndex] : nullptr;
            const long long frames = length ? length->max / std::max(1, length->sources) : 0;
            const std::string seconds = std::to_string(frames / 25);
            const long long shownMin = minimum.max * frames / 256;
            const long long shownMax = maximum.max * frames / 256;
            builder.Add(indices, shownMin == shownMax
                                     ? builder.Format(element.single, {std::to_string(shownMin), seconds})
                                     : builder.Format(element.range, {std::to_string(shownMin),
                                                                      std::to_string(shownMax), seconds}));
            continue;
        }
        const bool fixed = minimum.min == minimum.max && maximum.min == maximum.max;
        builder.Add(indices, fixed && minimum.max == maximum.max
                                 ? builder.Format(element.single, {std::to_string(minimum.max)})
                                 : builder.Format(element.range, {RangeText(minimum.min, minimum.max),
                                                                  RangeText(maximum.min, maximum.max)}));
    }
}

// Groups (dgrp): every stat of a group present with the same value is one
// line ("All Resistances +30").
void DescribeGroups(LineBuilder& builder)
{
    std::vector<int> groups;
    for (const StatData& stat : builder.data.stats) {
        if (stat.group > 0 && std::find(groups.begin(), groups.end(), stat.group) == groups.end())
            groups.push_back(stat.group);
    }
    for (int group : groups) {
        std::vector<int> members;
        bool complete = true;
        const StatData* first = nullptr;
        for (const StatData& stat : builder.data.stats) {
            if (stat.group != group)
                continue;
            const int index = builder.IndexOf(stat.name);
            if (index < 0 || (!members.empty() && !SameRange(builder.Totals()[members[0]], builder.Totals()[index]))) {
                complete = false;
                break;
            }
            if (!first)
                first = &stat;
            members.push_back(index);
        }
        if (!complete || members.empty())
            continue;
        const StatTotal& sample = builder.Totals()[members[0]];
        const std::string value = RangeText(sample.min, sample.max);
        const std::string& key = sample.max < 0 && !first->groupStrNeg.empty() ? first->groupStrNeg : first->groupStrPos;
        const std::string text = first->groupFunc == DESC_FUNC_FORMAT
                                     ? FormatGameText(key, builder.strings, builder.report)
                                     : GameText(key, builder.strings, builder.report);
        builder.Add(members, HasValuePlace(text) ? FormatGameString(text, {value})
                                                 : LaidOut(first->groupFunc, first->groupVal, text, value));
    }
}

// Every other stat on a line of its own.
void DescribeEachStat(LineBuilder& builder, int fromLevel)
{
    const StatRenderer renderer{builder.data, builder.strings, builder.report, fromLevel};
    for (size_t i = 0; i < builder.Totals().size(); ++i) {
        const StatTotal& total = builder.Totals()[i];
        if (builder.shown[i])
            continue;
        if (total.stat && total.stat->descFunc == 0)
            continue;  // the game shows no line for it
        if (total.stat && total.min == 0 && total.max == 0)
            continue;  // bonuses that cancel out (-1 and +1 light radius) show nothing
        const std::string text = renderer.Line(total);
        // The game's class tag, "(Necromancer Only)", goes on the next line
        // where the pane has no room for it beside its stat.
        const std::string tag = renderer.ClassTag(total);
        const size_t at = text.size() - std::min(text.size(), tag.size() + 1);
        if (FitsPaneLine(text) || tag.empty() || text.compare(at, std::string::npos, " " + tag) != 0) {
            builder.Add({static_cast<int>(i)}, text);
            continue;
        }
        builder.Add({static_cast<int>(i)}, text.substr(0, at));
        builder.lines.push_back({builder.lines.back().priority, builder.lines.back().order, tag});
    }
}

}  // namespace

std::vector<StatLine> DescribeStats(const StatSheet& sheet, int level, const GameData& data,
                                    const StringTable& strings, ImportReport& report)
{
    LineBuilder builder{sheet, data, strings, report, std::vector<bool>(sheet.Totals().size(), false), {}};
    DescribeEnhancedDamage(builder);
    DescribeElementalDamage(builder);
    DescribeGroups(builder);
    DescribeEachStat(builder, std::max(LOWEST_LEVEL, std::min(level, HIGHEST_LEVEL)));
    std::stable_sort(builder.lines.begin(), builder.lines.end(), [](const StatLine& a, const StatLine& b) {
        if (a.priority != b.priority)
            return a.priority > b.priority;
        return a.order < b.order;
    });
    return builder.lines;
}
