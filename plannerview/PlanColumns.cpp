#include "plannerview/PlanColumns.h"

#include <algorithm>

#include "catalogue/LetterCase.h"
#include "catalogue/RuneTables.h"
#include "catalogue/TextLists.h"
#include "planner/PlanStatus.h"
#include "plannerview/JsonTexts.h"
#include "plannerview/LarzukJson.h"
#include "plannerview/LarzukTexts.h"
#include "plannerview/OwnedBaseText.h"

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
    const CubeRules& rules = view.cube;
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
    const CubeRules& rules = view.cube;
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
        items.push_back(std::to_string(need.count) + " " + view.cube.gems[need.gem].name);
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
    const CubeRules& rules = view.cube;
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
    const CubeRules& rules = view.cube;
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
    const CubeRules& rules = view.cube;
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
    for (const RunePlace& at : view.session->WhereRunesOf(view.row)) {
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
    return CubePlanText(view.row, view.cube);
}

std::string StatusCell(const PlanRowView& view)
{
    return PlanStatusText(view.row);
}

std::string RuneCaptionsCell(const PlanRowView& view)
{
    return RuneCaptionsText(view.row);
}

std::string SocketsText(const PlanRowView& view)
{
    return std::to_string(view.row.tokens.size());
}

std::string WantedCell(const PlanRowView& view)
{
    return WantedText(view.row, view.cube);
}

template <typename T>
int Order(const T& x, const T& y)
{
    return x < y ? -1 : y < x ? 1 : 0;
}

// In PlanStatus's order, missing rows then by how many runes are missing.
int ByStatus(const PlanTableRow& a, const PlanTableRow& b)
{
    const auto rank = [](const PlanTableRow& row) {
        return PlanStatusRank(row.status) + (row.status == PlanStatus::Missing ? row.missing : 0);
    };
    return Order<long long>(rank(a), rank(b));
}

int ByLevel(const PlanTableRow& a, const PlanTableRow& b)
{
    return Order(a.level, b.level);
}

int BySockets(const PlanTableRow& a, const PlanTableRow& b)
{
    return Order(a.sockets, b.sockets);
}

int ByRunes(const PlanTableRow& a, const PlanTableRow& b)
{
    return Order(a.runes, b.runes);
}

int ByWanted(const PlanTableRow& a, const PlanTableRow& b)
{
    return Order(a.wanted, b.wanted);
}

// A row's sort keys: the numbers of its columns, and the runes of the Runes
// and Missing columns (for a cube row, the runes it makes) as rune numbers.
PlanTableRow SortKeysOf(const PlanRow& row, const RuneWordEntry& entry, int planOrder)
{
    PlanTableRow table;
    table.entryIndex = row.entryIndex;
    table.planOrder = planOrder;
    table.status = row.status;
    table.level = entry.level;
    table.sockets = static_cast<int>(row.tokens.size());
    table.missing = static_cast<int>(row.missing.size());
    table.recipeUses = row.recipeUses;
    table.runes = row.runes;
    if (row.status == PlanStatus::Cube) {
        for (const PlanUpgrade& upgrade : row.upgrades)
            table.wanted.push_back(upgrade.fromRune + 1);
    } else {
        for (int position : row.missing)
            table.wanted.push_back(row.runes[static_cast<size_t>(position)]);
    }
    return table;
}

}  // namespace

PlanRowView ViewOfRow(const PlanSession& session, const PlanRow& row)
{
    PlanRowView view{row, session.catalogue.Entry(row.entryIndex), session.cube, &session, {}, {}};
    for (const WordBase& base : session.BasesOf(row.entryIndex)) {
        if (base.own)
            view.own.push_back(base.own);
        if (base.larzuk)
            view.larzuk.push_back(*base.larzuk);
    }
    return view;
}

const std::vector<PlanColumnEntry>& PlanColumns()
{
    using V = const PlanRowView&;
    const WindowFace none = {NOT_IN_WINDOW, nullptr, nullptr, nullptr};
    static const std::vector<PlanColumnEntry> columns = {
        {{PLAN_LEVEL, "Level", LevelText, ByLevel},
         {"Clvl", LevelText, LevelText, "level", [](V v) { return nlohmann::json(v.entry.level); }, false}},
        {{PLAN_RUNES, "Runes", RuneCaptionsCell, ByRunes},
         {"Runes", RunesText, RunesText, "runes", [](V v) { return JsonStringList(v.row.tokens); }, false}},
        {{PLAN_WORD, "Word", NameText, nullptr},
         {"Name", NameText, NameText, "name", [](V v) { return nlohmann::json(NameText(v)); }, false}},
        {{PLAN_STATUS, "Status", StatusCell, ByStatus},
         {"Status", StatusText, StatusText, "status", [](V v) { return nlohmann::json(StatusText(v)); }, false}},
        {{PLAN_WANTED, "Missing, or the cube's steps", WantedCell, ByWanted},
         {"Missing", MissingText, MissingText, "missing", [](V v) { return JsonStringList(MissingTokens(v.row)); },
          false}},
        {none, {"Cube plan", CubePlanCell, nullptr, nullptr, nullptr, false}},
        {none, {nullptr, nullptr, UpgradesField, "upgrades", UpgradesJson, false}},
        {none, {nullptr, nullptr, GemsField, nullptr, nullptr, false}},
        {none, {nullptr, nullptr, nullptr, "gemUpgrades", GemUpgradesJson, false}},
        {none, {nullptr, nullptr, GemsShortField, "gemsShort", GemsShortJson, false}},
        {none, {nullptr, nullptr, nullptr, "itemTypes", [](V v) { return nlohmann::json(v.entry.itemTypeText); }, false}},
        {none,
         {nullptr, nullptr, nullptr, "description", [](V v) { return nlohmann::json(LinesForJson(v.entry.description)); },
          false}},
        {none, {"Your bases", BasesCell, BasesField, "yourBases", YourBasesJson, true}},
        {none, {nullptr, nullptr, nullptr, "larzukBases", [](V v) { return LarzukJson(v.larzuk); }, true}},
        {none, {nullptr, nullptr, nullptr, "where", WhereJson, true}},
        {{PLAN_SOCKETS, "Sockets", SocketsText, BySockets}, {}},
    };
    return columns;
}

const PlanColumnEntry& WindowColumn(PlanColumn column)
{
    static const std::vector<const PlanColumnEntry*> byColumn = [] {
        std::vector<const PlanColumnEntry*> entries(PLAN_COLUMN_COUNT, nullptr);
        for (const PlanColumnEntry& entry : PlanColumns()) {
            if (entry.window.column != NOT_IN_WINDOW)
                entries[static_cast<size_t>(entry.window.column)] = &entry;
        }
        return entries;
    }();
    return *byColumn[static_cast<size_t>(column)];
}

std::vector<PlanTableRow> MakePlanTable(const RuneWordCatalogue& catalogue, const std::vector<PlanRow>& plan,
                                        const CubeRules& rules)
{
    std::vector<PlanTableRow> rows;
    rows.reserve(plan.size());
    for (size_t i = 0; i < plan.size(); ++i) {
        const PlanRowView view{plan[i], catalogue.Entry(plan[i].entryIndex), rules, nullptr, {}, {}};
        PlanTableRow table = SortKeysOf(view.row, view.entry, static_cast<int>(i));
        for (int column = 0; column < PLAN_COLUMN_COUNT; ++column)
            table.cells[column] = WindowColumn(static_cast<PlanColumn>(column)).window.cell(view);
        rows.push_back(std::move(table));
    }
    return rows;
}

void SortPlanTable(std::vector<PlanTableRow>& rows, PlanColumn column, bool ascending)
{
    const auto order = WindowColumn(column).window.order;
    const auto compare = [&](const PlanTableRow& a, const PlanTableRow& b) {
        if (order)
            return order(a, b);
        return Order(LowerCase(a.cells[column]), LowerCase(b.cells[column]));
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const PlanTableRow& a, const PlanTableRow& b) {
        const int compared = compare(a, b);
        if (compared != 0)
            return ascending ? compared < 0 : compared > 0;
        return a.planOrder < b.planOrder;
    });
}
