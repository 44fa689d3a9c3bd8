#include "importer/SaveFactsWriter.h"

#include "catalogue/BasesFormat.h"
#include "catalogue/FileOpen.h"
#include "catalogue/RuneTables.h"
#include "importer/CatalogueImporter.h"
#include "importer/GameData.h"
#include "importer/GameTable.h"
#include "importer/ItemCategories.h"
#include "importer/StringTable.h"
#include "importer/TableReader.h"
#include "saves/SaveFacts.h"

namespace {

// The item facts of one of weapons.txt, armor.txt, misc.txt.
bool AddItemFacts(const GameTable& table, ItemClass itemClass, const GameData& data, const StringTable& strings,
                  std::string* text, ImportReport& report)
{
    TableReader reader(table, report);
    const int code = reader.Require("code");
    const int type = reader.Require("type");
    const int name = reader.Require("name");
    const int nameKey = table.FindColumn("namestr");
    const int stackable = reader.Require("stackable");
    if (code < 0 || type < 0 || name < 0 || stackable < 0)
        return false;
    std::map<std::string, const BaseItemData*> bases;
    for (const BaseItemData& base : data.bases)
        bases[base.code] = &base;
    for (int row = 0; row < table.RowCount(); ++row) {
        ItemFact item;
        item.code = reader.Text(row, code);
        if (item.code.empty())
            continue;
        if (item.code.size() > 4) {
            reader.Error(row, code, "an item code of more than 4 characters");
            continue;
        }
        item.itemClass = itemClass;
        item.stackable = reader.Flag(row, stackable);
        item.quest = data.TypeIsUnder(reader.Text(row, type), "ques");
        const std::string* shown = nameKey >= 0 ? strings.FromFiles(reader.Text(row, nameKey)) : nullptr;
        item.name = shown && !shown->empty() ? *shown : reader.Text(row, name);
        item.kind = "-";
        const int rune = reader.Text(row, type) == "rune" ? RuneOfMiscName(reader.Text(row, name)) : -1;
        if (rune >= 0) {
            item.kind = "rune";
            item.name = RUNE_TABLE[rune].caption;
        } else if (itemClass == ItemClass::Misc && data.TypeIsUnder(reader.Text(row, type), "gem")) {
            item.kind = "gem";
        } else if (itemClass != ItemClass::Misc && bases.count(item.code)) {
            const int kind = KindOrderOfBase(*bases[item.code]);
            if (kind >= 0)
                item.kind = KindKey(kind);
        }
        for (char& c : item.name) {
            if (c == '\t' || c == '\r' || c == '\n')
                c = ' ';
        }
        *text += FormatItemFact(item) + "\r\n";
    }
    return true;
}

// A width cell: a number, or none when empty.
int WidthOf(TableReader& reader, int row, int column)
{
    return column < 0 || reader.Text(row, column).empty() ? -1 : reader.Number(row, column);
}

bool AddStatFacts(const GameTable& table, std::string* text, ImportReport& report)
{
    TableReader reader(table, report);
    const int id = reader.RequireOneOf({"*ID", "ID"});
    const int saveBits = reader.Require("Save Bits");
    const int saveAdd = reader.Require("Save Add");
    const int paramBits = reader.Require("Save Param Bits");
    const int characterBits = reader.Require("CSvBits");
    const int characterParam = table.FindColumn("CSvParam");
    if (id < 0 || saveBits < 0 || saveAdd < 0 || paramBits < 0 || characterBits < 0)
        return false;
    for (int row = 0; row < table.RowCount(); ++row) {
        if (reader.Text(row, id).empty())
            continue;
        StatFact stat;
        stat.id = reader.Number(row, id);
        stat.saveBits = WidthOf(reader, row, saveBits);
        stat.saveAdd = stat.saveBits < 0 ? 0 : reader.Number(row, saveAdd);
        stat.saveParamBits = std::max(0, WidthOf(reader, row, paramBits));
        stat.characterBits = WidthOf(reader, row, characterBits);
        if (stat.characterBits >= 0)
            stat.characterBits += std::max(0, WidthOf(reader, row, characterParam));
        *text += FormatStatFact(stat) + "\r\n";
    }
    return true;
}

bool AddSection(const FactsSource& source, std::string* text, ImportReport& report)
{
    GameData data;
    if (!LoadGameData(source.folder, data, report))
        return false;
    StringTable strings;
    bool sound = LoadFolderStrings(source.folder, source.stringFiles, &strings, report);
    GameTable tables[4];
    const char* names[] = {"weapons", "armor", "misc", "itemstatcost"};
    for (int i = 0; i < 4; ++i)
        sound = tables[i].Load(source.folder, names[i], report) && sound;
    if (!sound)
        return false;
    std::string label = source.folder.generic_u8string();
    while (label.size() > 1 && label.back() == '/')
        label.pop_back();
    *text += FormatSectionLine(source.versions, label) + "\r\n";
    sound = AddItemFacts(tables[0], ItemClass::Weapon, data, strings, text, report);
    sound = AddItemFacts(tables[1], ItemClass::Armor, data, strings, text, report) && sound;
    sound = AddItemFacts(tables[2], ItemClass::Misc, data, strings, text, report) && sound;
    sound = AddStatFacts(tables[3], text, report) && sound;
    return sound && !report.HasErrors();
}

}  // namespace

bool WriteSaveFacts(const std::vector<FactsSource>& sources, std::string* text, ImportReport& report)
{
    *text =
        "# Tolvane save facts: what a reader of Diablo II save files needs of each item code and stat,\r\n"
        "# by save version, imported from the game's tables by \"tolvane-cli facts\". Records:\r\n"
        "#   section  VERSIONS  TABLES\r\n"
        "#   item     CODE  CLASS  STACKABLE  QUEST  KIND  NAME\r\n"
        "#   stat     ID  SAVEBITS  SAVEADD  SAVEPARAMBITS  CHARACTERBITS\r\n"
        "# UTF-8, TAB-separated; import again instead of editing this file.\r\n";
    bool sound = true;
    for (const FactsSource& source : sources)
        sound = AddSection(source, text, report) && sound;
    return sound;
}
