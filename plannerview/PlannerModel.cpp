#include "plannerview/PlannerModel.h"

#include <algorithm>

#include "catalogue/FileOpen.h"
#include "catalogue/TextLists.h"
#include "planner/HoardFile.h"
#include "plannerview/CountLimit.h"
#include "plannerview/LarzukTexts.h"
#include "plannerview/PlanColumns.h"
#include "plannerview/RunePlaces.h"
#include "plannerview/SaveReadSummary.h"
#include "savefiles/SavePathReading.h"

std::vector<PlanTableRow> PlannerModel::Rows(PlanColumn sortColumn, bool ascending, std::string* countLine) const
{
    const std::vector<PlanRow> plan = Plan();
    *countLine = PlanCountLine(plan);
    std::vector<PlanTableRow> rows = MakePlanTable(catalogue, plan, cube);
    SortPlanTable(rows, sortColumn, ascending);
    return rows;
}

std::string PlannerModel::BaseLineName(const BaseLine& line)
{
    if (line.larzuk) {
        const LarzukCandidate& candidate = *line.larzuk->candidate;
        return "\xE2\x98\x86 " + line.record->base + " (yours" + (candidate.item.superior ? ", superior" : "") +
               (candidate.item.ethereal ? ", ethereal" : "") + ", item level " +
               std::to_string(candidate.item.itemLevel) + ": " + candidate.place + ", " + FileNameOf(candidate.file) +
               ") " + LarzukHowText(*line.larzuk, LarzukPlace::BasesList);
    }
    if (!line.own)
        return line.record->base;
    const OwnedBase& base = line.own->base;
    std::string yours = "yours";
    if (base.superior)
        yours += ", superior";
    if (base.ethereal)
        yours += ", ethereal";
    if (base.itemLevel > 0)
        yours += ", item level " + std::to_string(base.itemLevel);
    return "\xE2\x98\x85 " + line.record->base + " (" + yours + ": " + line.own->place + ", " +
           FileNameOf(line.own->file) + ")";
}

// "stash of Sgan": the place and the file it is in, named by the file's stem.
static std::string PlaceInFile(const std::string& place, const std::string& file)
{
    const std::string name = FileNameOf(file);
    return place + " of " + name.substr(0, std::min(name.size(), name.rfind('.')));
}

std::string PlannerModel::BaseLineShortName(const BaseLine& line)
{
    if (line.larzuk)
        return "\xE2\x98\x86 " + line.record->base + ": " +
               PlaceInFile(line.larzuk->candidate->place, line.larzuk->candidate->file);
    if (line.own)
        return "\xE2\x98\x85 " + line.record->base + ": " + PlaceInFile(line.own->place, line.own->file);
    return line.record->base;
}

int PlannerModel::BaseLineItemLevel(const BaseLine& line)
{
    if (line.larzuk)
        return line.larzuk->candidate->item.itemLevel;
    return line.own ? line.own->base.itemLevel : 0;
}

std::vector<std::string> PlannerModel::YourBasesOf(int entryIndex) const
{
    std::vector<std::string> lines;
    for (const BaseLine& line : BasesOf(entryIndex)) {
        if (!line.own && !line.larzuk)
            break;  // the player's own come first
        if (lines.empty())
            lines.push_back("Your bases (\xE2\x98\x85 with its sockets, \xE2\x98\x86 to be socketed):");
        lines.push_back(BaseLineName(line));
    }
    return lines;
}

std::vector<std::string> PlannerModel::CubePlanOf(int entryIndex) const
{
    // The word's own row of a cube plan, whatever the other filters say.
    PlanFilter one;
    one.realm = filter.realm;
    std::vector<std::string> steps;
    for (const PlanRow& row : PlanWords(catalogue, have, one, cube, true)) {
        if (row.entryIndex != entryIndex)
            continue;
        if (row.status == PlanStatus::GemsShort)
            steps.push_back(GemsShortWording(row, cube, GemsShortPlace::Details));
        if (row.status != PlanStatus::Cube && row.status != PlanStatus::GemsShort)
            break;
        for (const std::string& step : CubeSteps(row, cube))
            steps.push_back(step);
    }
    return steps;
}

std::string PlannerModel::GemsText() const
{
    return have.gemsKnown ? GemCountsText(have.gems, cube) : "";
}

std::string PlannerModel::GemsHaveText() const
{
    return have.gemsKnown ? FormatGemHave(have.gems, cube, ", ") : "";
}

bool PlannerModel::SetGems(const std::string& text, std::string* problem)
{
    PlanHave typed;
    bool any = false;
    for (const std::string& piece : SplitAt(text, ',')) {
        const std::string entry = TrimmedBlanks(piece);
        // A blank entry is left out, as the box may end with a comma.
        if (entry.empty())
            continue;
        HoardItem item;
        if (!ParseHoardItem(entry, &item, problem))
            return false;
        // Runes have their own boxes: only gems here.
        if (item.rune >= 0) {
            *problem = "'" + entry + "' is not a gem: name one as chipped-topaz:2";
            return false;
        }
        if (!AddHaveItem(item, &cube, typed, problem))
            return false;
        any = true;
    }
    have.gems = typed.gems;
    have.gemsKnown = any;
    return true;
}

void PlannerModel::ClearGems()
{
    have.gems.clear();
    have.gemsKnown = false;
}

std::string PlannerModel::CubePlanHeading() const
{
    return have.gemsKnown ? "With the Horadric Cube:"
                     : "With the Horadric Cube (gems not counted: each step takes its gem as owned):";
}

std::string PlannerModel::ReadSaves(const std::vector<std::filesystem::path>& paths, bool onlyWhole)
{
    lastReadSomething = false;
    lastReadWhole = false;
    lastReadWaiting = false;
    if (facts.sets.empty())
        return "No save read: d2saves.tsv, which reading them needs, was not found beside the program";
    std::vector<SaveFileStamp> stamps;
    const std::vector<SaveFileHoard> files = ReadSavePaths(paths, facts, &stamps);
    std::vector<std::string> named;
    for (const std::filesystem::path& path : paths)
        named.push_back(Utf8FromPath(path));
    lastReadWhole = !files.empty();
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i].Read())
            continue;
        lastReadWhole = false;
        const auto before = m_stamps.find(files[i].file);
        if (onlyWhole && (before == m_stamps.end() || before->second != stamps[i]))
            lastReadWaiting = true;
    }
    if (lastReadWaiting)
        return ReadSummary(files, named);
    m_stamps.clear();
    for (size_t i = 0; i < files.size(); ++i)
        m_stamps[files[i].file] = stamps[i];
    // A read that gives nothing leaves what the player typed.
    lastReadSomething = AnySaveRead(files);
    const std::string summary = ReadSummary(files, named);
    if (!lastReadSomething)
        return summary;
    m_readSummary = summary;
    m_saves = files;
    worlds = WorldsOf(files);
    const bool keep = onlyWhole && std::any_of(worlds.begin(), worlds.end(), [&](const WorldTotals& totals) {
                          return totals.world == world;
                      });
    std::string held;
    ChooseWorld(keep ? world : DefaultWorld(files, stamps), &held);
    return ReadLine(held);
}

std::string PlannerModel::ReadLine(const std::string& held) const
{
    std::string line = m_readSummary;
    // Nothing crosses between worlds: say which one the counts are.
    if (worlds.size() > 1)
        line += ". " + CountedLine();
    return held.empty() ? line : line + ". " + held;
}

bool PlannerModel::ChooseWorld(const SaveWorld& chosen, std::string* held)
{
    if (std::none_of(worlds.begin(), worlds.end(), [&](const WorldTotals& totals) { return totals.world == chosen; }))
        return false;
    world = chosen;
    const std::vector<SaveFileHoard> files = FilesOfWorld(m_saves, world);
    // The saves' counts replace the ones shown.
    have = PlanHave();
    *held = CountSaves(files);
    wordItems = RuneWordItemsOf(files, rolls);
    return true;
}

std::string PlannerModel::CountedLine() const
{
    for (const WorldTotals& totals : worlds) {
        if (totals.world == world)
            return "Counted: " + WorldLine(totals);
    }
    return "";
}

std::vector<std::string> PlannerModel::WhereRunesOf(int entryIndex) const
{
    if (worlds.empty())
        return {};
    const std::vector<int> runes = RunesOfTokens(WordTokens(catalogue.Entry(entryIndex)));
    return RunePlaceLines(WhereRunesLie(runes, saves), saves);
}

bool PlannerModel::OpenHoard(const std::filesystem::path& path, std::string* problem)
{
    std::string bytes, why;
    PlanHave opened;
    if (!ReadWholeFile(path, &bytes, &why)) {
        *problem = "The hoard file " + Utf8FromPath(path) + " " + why + ".";
        return false;
    }
    if (!ParseHoardFile(bytes, &cube, &opened, &why)) {
        *problem = "The hoard file " + Utf8FromPath(path) + " cannot be read:\n" + why;
        return false;
    }
    // A file without gems leaves them unknown: the plan then assumes them.
    have = opened;
    // The counts are the file's now, of no save's world.
    ForgetSaves();
    m_saves.clear();
    worlds.clear();
    world = SaveWorld{};
    wordItems.clear();
    return true;
}

bool PlannerModel::SaveHoard(const std::filesystem::path& path, std::string* problem) const
{
    std::string why;
    if (WriteFileReplacing(path, HoardFileText(have, cube), &why))
        return true;
    *problem = "The hoard file " + Utf8FromPath(path) + " cannot be saved:\n" + why;
    return false;
}

int64_t PlannerModel::RunesOwned() const
{
    return RuneCountTotal(have.runes);
}
