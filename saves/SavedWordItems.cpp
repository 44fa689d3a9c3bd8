#include "saves/SavedWordItems.h"

void NoteWordItem(const SaveItem& item, const std::string& place, SavedWordItems& items)
{
    if (!item.fact || item.fact->itemClass == ItemClass::Misc || item.Has(ITEM_SIMPLE))
        return;
    if (item.Has(ITEM_RUNEWORD)) {
        SavedWordItem word;
        word.place = place;
        word.code = item.code;
        word.name = item.fact->name;
        word.weapon = item.fact->itemClass == ItemClass::Weapon;
        word.sockets = item.sockets;
        word.ethereal = item.Has(ITEM_ETHEREAL);
        word.wordId = item.runeWordId;
        for (const SaveItem& child : item.children) {
            word.runes.push_back(child.code);
            word.runeNames.push_back(child.fact ? child.fact->name : child.code);
        }
        word.stats = item.runeWordStats;
        items.words.push_back(std::move(word));
        return;
    }
    // Bases to socket are those the player keeps, as for empty bases: not
    // what is worn, nor the mercenary's or the corpse's.
    const bool plain = item.quality == QUALITY_NORMAL || item.quality == QUALITY_SUPERIOR;
    if (plain && !item.Has(ITEM_SOCKETED) && item.location == LOCATION_STORED)
        items.unsocketed.push_back({place, item.code, item.fact->name, item.quality == QUALITY_SUPERIOR,
                                    item.Has(ITEM_ETHEREAL), item.itemLevel});
}
