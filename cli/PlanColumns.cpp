#include "cli/PlanColumns.h"

#include "catalogue/RuneTables.h"
#include "catalogue/TextLists.h"
#include "cli/HoardText.h"
#include "cli/LarzukJson.h"
#include "cli/Output.h"
#include "planner/PlanStatus.h"
#include "planner/PlanTable.h"
#include "plannerview/LarzukTexts.h"

namespace {

// The tokens the word lacks, in word order.
std::vector<std::string> MissingTokens(const PlanRow& row)
{
    std::vector<std::string> missing;
    for (int position : row.missing)
        missing.push_back(row.tokens[position]);
    return missing;
}

// "1 Amethyst>Flawless Amethyst;1 SUR>BER": gem upgrades, then runes.
std::string UpgradesField(const PlanRowView& view)
{
    const CubeRules& rules = view.session.cube;
    std::vector<std::string> items;
    for (const PlanGemUpgrade& upgrade : view.row.gemUpgrades) {
        items.push_back(std::to_string(upgrade.times) + " " + rules.gems[upgrade.fromGem].name + ">" +
                        rules.gems[upgrade.toGem].name);
    }
    for (const PlanUpgrade& upgrade : view.row.upgrades) {
        items.push_back(std::to_string(upgrade.times) + " " + RUNE_TABLE[upgrade.fromRune].fileToken + ">" +
                        RUNE_TABLE[upgrade.fromRune + 1].fileToken);
    }
    return Joined(items, ";");
}

// The gems the rune steps take: "1 Chipped Topaz".
std::string GemsField(const PlanRowView& view)
{
    const CubeRules& rules = view.session.cube;
    std::vector<std::string> items;
    for (const PlanUpgrade& upgrade : view.row.upgrades) {
        const int gem = rules.runeSteps[upgrade.fromRune].gem;
        if (gem >= 0)
            items.push_back(std::to_string(upgrade.times) + " " + rules.gems[gem].name);
    }
    return Joined(items, ";");
}

std::string GemsShortField(const PlanRowView& view)
{
    std::vector<std::string> items;
    for (const PlanGemNeed& need : view.row.gemsShort)
        items.push_back(std::to_string(need.count) + " " + view.session.cube.gems[need.gem].name);
    return Joined(items, ";");
}

// "A, B" of two lists' texts, either of them empty.
std::string BothTexts(const std::string& first, const std::string& second, const char* separator)
{
    return first.empty() || second.empty() ? first + second : first + separator + second;
}

// "Monarch (stash of Barbarian.d2s), Monarch (superior, ethereal, stash of
// Barbarian.d2s)", then Larzuk's, for the table.
std::string BasesCell(const PlanRowView& view)
{
    std::string text;
    for (const OwnedBaseAt* item : view.own) {
        const std::string kind = std::string(item->base.superior ? "superior, " : "") +
                                 (item->base.ethereal ? "ethereal, " : "");
        text += (text.empty() ? "" : ", ") + item->base.name + " (" + kind + item->place + " of " +
                FileNameOf(item->file) + ")";
    }
    return BothTexts(text, LarzukText(view.larzuk), ", ");
}

// "uit 4@FILE:stash;...", then Larzuk's, for TSV.
std::string BasesField(const PlanRowView& view)
{
    std::string field;
    for (const OwnedBaseAt* item : view.own)
        field += (field.empty() ? "" : ";") + BaseItemText(item->base) + "@" + item->file + ":" + item->place;
    return BothTexts(field, LarzukField(view.larzuk), ";");
}

nlohmann::json UpgradesJson(const PlanRowView& view)
{
    const CubeRules& rules = view.session.cube;
    nlohmann::json upgrades = nlohmann::json::array();
    for (const PlanUpgrade& upgrade : view.row.upgrades) {
        const int gem = rules.runeSteps[upgrade.fromRune].gem;
        upgrades.push_back({{"from", RUNE_TABLE[upgrade.fromRune].fileToken},
                            {"to", RUNE_TABLE[upgrade.fromRune + 1].fileToken},
                            {"times", upgrade.times},
                            {"gem", gem >= 0 ? nlohmann::json(rules.gems[gem].name) : nlohmann::json(nullptr)}});
    }
    return upgrades;
}

nlohmann::json GemUpgradesJson(const PlanRowView& view)
{
    const CubeRules& rules = view.session.cube;
    nlohmann::json gemUpgrades = nlohmann::json::array();
    for (const PlanGemUpgrade& upgrade : view.row.gemUpgrades) {
        gemUpgrades.push_back({{"from", rules.gems[upgrade.fromGem].name},
                               {"to", rules.gems[upgrade.toGem].name},
                               {"count", rules.gemSourceCount[upgrade.toGem]},
                               {"times", upgrade.times}});
    }
    return gemUpgrades;
}

nlohmann::json GemsShortJson(const PlanRowView& view)
{
    const CubeRules& rules = view.session.cube;
    nlohmann::json gemsShort = nlohmann::json::array();
    for (const PlanGemNeed& need : view.row.gemsShort)
        gemsShort.push_back({{"gem", rules.gems[need.gem].name}, {"code", rules.gems[need.gem].code}, {"count", need.count}});
    return gemsShort;
}

nlohmann::json YourBasesJson(const PlanRowView& view)
{
    nlohmann::json bases = nlohmann::json::array();
    for (const OwnedBaseAt* item : view.own) {
        bases.push_back({{"code", item->base.code}, {"name", item->base.name}, {"sockets", item->base.sockets},
                         {"superior", item->base.superior}, {"ethereal", item->base.ethereal},
                         {"file", item->file}, {"place", item->place}});
    }
    return bases;
}

nlohmann::json WhereJson(const PlanRowView& view)
{
    nlohmann::json where = nlohmann::json::array();
    for (const RunePlace& at : view.session.WhereRunesOf(view.row)) {
        where.push_back(
            {{"rune", RUNE_TABLE[at.rune].fileToken}, {"file", at.file}, {"place", at.place}, {"count", at.count}});
    }
    return where;
}

std::string LevelText(const PlanRowView& view)
{
    return std::to_string(view.entry.level);
}

std::string RunesText(const PlanRowView& view)
{
    return Joined(view.row.tokens, " ");
}

std::string NameText(const PlanRowView& view)
{
    return view.entry.name;
}

std::string StatusText(const PlanRowView& view)
{
    return PlanStatusKey(view.row.status);
}

std::string MissingText(const PlanRowView& view)
{
    return Joined(MissingTokens(view.row), " ");
}

std::string CubePlanCell(const PlanRowView& view)
{
    return CubePlanText(view.row, view.session.cube);
}

}  // namespace

PlanRowView ViewOfRow(const PlanSession& session, const PlanRow& row)
{
    PlanRowView view{session, row, session.catalogue.Entry(row.entryIndex), {}, {}};
    for (const WordBase& base : session.BasesOf(row.entryIndex)) {
        if (base.own)
            view.own.push_back(base.own);
        if (base.larzuk)
            view.larzuk.push_back(*base.larzuk);
    }
    return view;
}

const std::vector<CompanionColumn>& CompanionColumns()
{
    using V = const PlanRowView&;
    static const std::vector<CompanionColumn> columns = {
        {"Clvl", LevelText, LevelText, "level", [](V v) { return nlohmann::json(v.entry.level); }, false},
        {"Runes", RunesText, RunesText, "runes", [](V v) { return JsonStringList(v.row.tokens); }, false},
        {"Name", NameText, NameText, "name", [](V v) { return nlohmann::json(NameText(v)); }, false},
        {"Status", StatusText, StatusText, "status", [](V v) { return nlohmann::json(StatusText(v)); }, false},
        {"Missing", MissingText, MissingText, "missing", [](V v) { return JsonStringList(MissingTokens(v.row)); },
         false},
        {"Cube plan", CubePlanCell, nullptr, nullptr, nullptr, false},
        {nullptr, nullptr, UpgradesField, "upgrades", UpgradesJson, false},
        {nullptr, nullptr, GemsField, nullptr, nullptr, false},
        {nullptr, nullptr, nullptr, "gemUpgrades", GemUpgradesJson, false},
        {nullptr, nullptr, GemsShortField, "gemsShort", GemsShortJson, false},
        {nullptr, nullptr, nullptr, "itemTypes",
         [](V v) { return nlohmann::json(v.entry.itemTypeText); }, false},
        {nullptr, nullptr, nullptr, "description", [](V v) { return nlohmann::json(LinesForJson(v.entry.description)); },
         false},
        {"Your bases", BasesCell, BasesField, "yourBases", YourBasesJson, true},
        {nullptr, nullptr, nullptr, "larzukBases", [](V v) { return LarzukJson(v.larzuk); }, true},
        {nullptr, nullptr, nullptr, "where", WhereJson, true},
    };
    return columns;
}
