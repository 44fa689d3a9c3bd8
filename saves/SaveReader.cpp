#include "saves/SaveReader.h"

#include <algorithm>
#include <vector>

#include "catalogue/LetterCase.h"
#include "saves/BitReader.h"
#include "saves/SaveItems.h"
#include "saves/SavedWordItems.h"

namespace {

const std::string SIGNATURE = "\x55\xAA\x55\xAA";
constexpr size_t STASH_TAB_HEADER = 64;
// A new character's first save holds the header alone: no items.
constexpr size_t INITIAL_SAVE_BYTES = 335;
constexpr size_t INITIAL_SAVE_BYTES_3X = 403;
constexpr int STASH_TAB_CURRENCY = 1;
constexpr int STASH_TAB_CHRONICLE = 2;

uint32_t Le32(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

// The tables each version's items are read with, for the message when no
// facts cover it.
const char* TablesOfVersion(int version)
{
    if (version == 96 || version == 97 || version == 98)
        return "the LoD 1.13c tables";
    if (version == 99)
        return "the D2R 2.x tables";
    return "the D2R 3.x tables";
}

size_t InitialSaveBytes(int version)
{
    return version >= FIRST_3X_SAVE_VERSION ? INITIAL_SAVE_BYTES_3X : INITIAL_SAVE_BYTES;
}

const FactsSet& FactsFor(int version, const SaveFacts& facts, size_t versionOffset)
{
    if (!IsKnownSaveVersion(version))
        throw SaveError{"save version " + std::to_string(version) + " is not one this reader knows (" +
                            KnownSaveVersionsText() + ")",
                        versionOffset * 8};
    const FactsSet* set = facts.ForVersion(version);
    if (!set)
        throw SaveError{"save version " + std::to_string(version) + " needs the facts of " +
                            TablesOfVersion(version) + ", which are not loaded (loaded: " + facts.VersionsText() + ")",
                        versionOffset * 8};
    return *set;
}

// Adds `item` to `place` when it is a rune, a gem or an empty base of the
// player's. `stacks`: a rune or gem counts its stack value (the 3.x
// currency tab), where a stack of 0 is kept but not owned.
void CountItem(const SaveItem& item, bool stacks, SavePlace& place)
{
    if (!item.fact)
        return;
    if (item.fact->kind == "gem") {
        const int64_t count = stacks ? (item.stack > 0 ? item.stack : 0) : 1;
        if (count > 0)
            place.gems[item.code] += count;
        return;
    }
    if (item.fact->kind == "rune") {
        const int rune = FindRuneByToken(UpperCase(item.fact->name).c_str());
        if (rune >= 0)
            place.runes[rune] += stacks ? (item.stack > 0 ? item.stack : 0) : 1;
        return;
    }
    const bool base = item.fact->itemClass != ItemClass::Misc && !item.Has(ITEM_SIMPLE);
    if (base && (item.quality == QUALITY_NORMAL || item.quality == QUALITY_SUPERIOR) && !item.Has(ITEM_RUNEWORD) &&
        item.Has(ITEM_SOCKETED) && item.sockets >= 1 && item.filled == 0) {
        place.bases.push_back({item.code, item.fact->name, item.fact->kind, item.sockets, item.Has(ITEM_ETHEREAL),
                               item.quality == QUALITY_SUPERIOR, item.itemLevel});
    }
}

// The place of a character's top-level item, for its rune word items.
std::string PlaceOfItem(const SaveItem& item)
{
    if (item.location == LOCATION_STORED)
        return item.panel == PANEL_INVENTORY ? "inventory" : item.panel == PANEL_CUBE ? "cube" : "stash";
    return item.location == LOCATION_EQUIPPED ? "equipped" : "cursor";
}

// Runs `read`, naming `place` in any fault it meets.
template <typename Read>
void InPlace(const std::string& place, Read read)
{
    try {
        read();
    } catch (SaveError& error) {
        error.what = place + ": " + error.what;
        throw;
    }
}

void ExpectMarker(BitReader& bits, const std::string& marker, const std::string& section)
{
    bits.AlignToByte();
    const size_t at = bits.BitPosition();
    if (bits.ReadBytes(marker.size()) != marker)
        throw SaveError{"no '" + marker + "' where the " + section + " must begin", at};
}

// The character's stats: 9-bit ids, each value as wide as the tables say,
// up to the id 0x1FF.
void ReadAttributes(BitReader& bits, const FactsSet& facts)
{
    ExpectMarker(bits, "gf", "attributes");
    for (;;) {
        const size_t at = bits.BitPosition();
        const int id = static_cast<int>(bits.Read(9));
        if (id == 0x1FF)
            break;
        if (id >= STAT_ID_COUNT || facts.stats[static_cast<size_t>(id)].characterBits < 0)
            throw SaveError{"unknown character stat " + std::to_string(id), at};
        bits.Read(facts.stats[static_cast<size_t>(id)].characterBits);
    }
    bits.AlignToByte();
    ExpectMarker(bits, "if", "skills");
    bits.ReadBytes(30);
}

// The character's stored items by place; the others are read past.
void ReadPlayerItems(BitReader& bits, const ItemLayout& layout, SaveFileHoard& hoard)
{
    std::vector<SaveItem> items;
    InPlace("the character's items", [&] { items = ReadItemList(bits, layout); });
    SavePlace inventory, stash, cube;
    inventory.name = "inventory";
    stash.name = "stash";
    cube.name = "cube";
    for (const SaveItem& item : items) {
        NoteWordItem(item, PlaceOfItem(item), hoard.wordItems);
        if (item.location != LOCATION_STORED)
            continue;  // equipped, in the belt or on the cursor
        switch (item.panel) {
        case PANEL_INVENTORY: CountItem(item, false, inventory); break;
        case PANEL_STASH: CountItem(item, false, stash); break;
        case PANEL_CUBE: CountItem(item, false, cube); break;
        default:
            throw SaveError{"the character's items: a stored item in panel " + std::to_string(item.panel),
                            bits.BitPosition()};
        }
    }
    hoard.places = {inventory, stash, cube};
}

struct CharacterHeader {
    int version = 0;
    bool expansion = false;
    bool warlockExpansion = false;  // 3.x game mode 3: the "lf" section
    bool mercenary = false;
    size_t attributes = 0;
};

CharacterHeader ReadCharacterHeader(const std::string& bytes, SaveFileHoard& hoard)
{
    CharacterHeader header;
    header.version = static_cast<int>(Le32(bytes, 4));
    const bool modern = header.version >= FIRST_3X_SAVE_VERSION;
    const size_t attributes = modern ? 833 : 765;
    if (Le32(bytes, 8) != bytes.size())
        throw SaveError{"the header gives the size " + std::to_string(Le32(bytes, 8)) + ", the file has " +
                            std::to_string(bytes.size()) + " bytes",
                        8 * 8};
    // The world's bytes are in the header, which a first save has too.
    const size_t statusAt = modern ? 20 : 36, gameModeAt = 248;
    if (bytes.size() > (modern ? gameModeAt : statusAt)) {
        hoard.world = WorldOfCharacter(header.version, static_cast<unsigned char>(bytes[statusAt]),
                                       modern ? static_cast<unsigned char>(bytes[gameModeAt]) : 0);
    }
    if (bytes.size() == InitialSaveBytes(header.version))
        return header;
    if (bytes.size() < attributes + 2)
        throw SaveError{"the file ends before the attributes (it is truncated)", bytes.size() * 8};
    // The name: 16 bytes of ASCII at 20 up to 97; NUL-terminated UTF-8 at 267
    // (98, 99: 64 bytes) or 299 (105: 96 bytes), where a letter may take more
    // than one byte, so that 16 bytes could cut one.
    const size_t nameAt = modern ? 299 : header.version >= 98 ? 267 : 20;
    const size_t nameWidth = modern ? 96 : header.version >= 98 ? 64 : 16;
    const size_t nameEnd = bytes.find('\0', nameAt);
    hoard.characterName = bytes.substr(nameAt, std::min<size_t>(nameEnd, nameAt + nameWidth) - nameAt);
    const unsigned char status = static_cast<unsigned char>(bytes[statusAt]);
    const unsigned char mode = modern ? static_cast<unsigned char>(bytes[gameModeAt]) : 0;
    header.expansion = modern ? (mode == 2 || mode == 3) : (status & 0x20) != 0;
    header.warlockExpansion = modern && mode == 3;
    header.mercenary = Le32(bytes, modern ? 163 : 179) != 0;
    header.attributes = attributes;
    return header;
}

void ReadCharacter(const std::string& bytes, const SaveFacts& facts, SaveFileHoard& hoard)
{
    hoard.kind = SaveFileKind::Character;
    if (bytes.size() < 12)
        throw SaveError{"the file ends inside its header (it is truncated)", bytes.size() * 8};
    const CharacterHeader header = ReadCharacterHeader(bytes, hoard);
    hoard.version = header.version;
    const FactsSet& set = FactsFor(header.version, facts, 4);
    hoard.places.resize(3);
    hoard.places[0].name = "inventory";
    hoard.places[1].name = "stash";
    hoard.places[2].name = "cube";
    if (bytes.size() == InitialSaveBytes(header.version))
        return;  // a new character's first save: no items yet
    BitReader bits(bytes, header.attributes);
    ReadAttributes(bits, set);
    // 3.x: every item ends with its stack field, in every game mode.
    const ItemLayout layout{header.version, header.version >= FIRST_3X_SAVE_VERSION, &set};
    ReadPlayerItems(bits, layout, hoard);
    InPlace("the corpse", [&] {
        ExpectMarker(bits, "JM", "corpse list");
        const uint32_t corpses = bits.Read(16);
        for (uint32_t i = 0; i < corpses; ++i) {
            bits.ReadBytes(12);
            for (const SaveItem& item : ReadItemList(bits, layout))
                NoteWordItem(item, "corpse", hoard.wordItems);
        }
    });
    if (header.expansion) {
        InPlace("the mercenary", [&] {
            ExpectMarker(bits, "jf", "mercenary section");
            if (header.mercenary) {
                for (const SaveItem& item : ReadItemList(bits, layout))
                    NoteWordItem(item, "mercenary", hoard.wordItems);
            }
        });
        InPlace("the Iron Golem", [&] {
            ExpectMarker(bits, "kf", "Iron Golem section");
            const uint32_t golem = bits.Read(8);
            if (golem > 1)
                bits.Fail("an Iron Golem flag of " + std::to_string(golem));
            if (golem)
                ReadItem(bits, layout);
        });
    }
    if (header.warlockExpansion) {
        InPlace("the 'lf' section", [&] {
            bits.AlignToByte();
            bits.Read(16);
            ExpectMarker(bits, "lf", "'lf' section");
            const uint32_t payload = bits.Read(8);
            if (payload > 1)
                bits.Fail("an 'lf' flag of " + std::to_string(payload));
            bits.Read(8);
            if (payload)
                bits.SeekByte(bytes.size());  // no items: data about the Warlock's demon
        });
    }
    bits.AlignToByte();
    if (bits.BytePosition() != bytes.size())
        throw SaveError{std::to_string(bytes.size() - bits.BytePosition()) + " bytes after the last section",
                        bits.BitPosition()};
}

void ReadStashTab(const std::string& bytes, size_t start, int number, const SaveFacts& facts,
                  SaveFileHoard& hoard, size_t* next)
{
    if (bytes.size() - start < STASH_TAB_HEADER)
        throw SaveError{"the file ends inside a tab's header (it is truncated)", bytes.size() * 8};
    if (bytes.compare(start, 4, SIGNATURE) != 0)
        throw SaveError{"a tab without its signature", start * 8};
    const int version = static_cast<int>(Le32(bytes, start + 8));
    const size_t size = Le32(bytes, start + 16) & 0xFFFF;
    const uint32_t type = Le32(bytes, start + 20);
    if (size < STASH_TAB_HEADER || size > bytes.size() - start)
        throw SaveError{"a tab size of " + std::to_string(size) + " bytes, " +
                            (size < STASH_TAB_HEADER ? "less than its header" : "past the end of the file"),
                        (start + 16) * 8};
    if (type > STASH_TAB_CHRONICLE)
        throw SaveError{"a tab of type " + std::to_string(type), (start + 20) * 8};
    hoard.version = version;
    *next = start + size;
    SavePlace place;
    place.name = "shared tab " + std::to_string(number);
    if (type == STASH_TAB_CHRONICLE) {
        if (size < STASH_TAB_HEADER + 4 || bytes.compare(start + STASH_TAB_HEADER, 4, "\xC0\xED\xEA\xC0") != 0)
            throw SaveError{"a chronicle tab without its mark", (start + STASH_TAB_HEADER) * 8};
        hoard.places.push_back(place);
        return;
    }
    const FactsSet& set = FactsFor(version, facts, start + 8);
    // Bytes past the tab are not its own: the reader sees the tab alone.
    BitReader bits(bytes, start + STASH_TAB_HEADER, start + size);
    const ItemLayout layout{version, version >= FIRST_3X_SAVE_VERSION, &set};
    std::vector<SaveItem> items = ReadItemList(bits, layout);
    bits.AlignToByte();
    if (bits.BytePosition() != start + size)
        throw SaveError{"the items end " + std::to_string(start + size - bits.BytePosition()) +
                            " bytes before the tab's end",
                        bits.BitPosition()};
    for (const SaveItem& item : items) {
        CountItem(item, type == STASH_TAB_CURRENCY, place);
        NoteWordItem(item, place.name, hoard.wordItems);
    }
    hoard.places.push_back(place);
}

// A stash states no number of tabs, and its name says nothing of them (a
// copy may be renamed): tabs follow one another to the file's end, each
// ending exactly at its stated size.
void ReadSharedStash(const std::string& bytes, const SaveFacts& facts, SaveFileHoard& hoard)
{
    hoard.kind = SaveFileKind::SharedStash;
    hoard.world = WorldOfStashName(FileNameOf(hoard.file));
    size_t start = 0;
    for (int number = 1; start < bytes.size(); ++number) {
        InPlace("shared tab " + std::to_string(number), [&] {
            ReadStashTab(bytes, start, number, facts, hoard, &start);
        });
    }
}

// The shown names of the gems `hoard` holds, as the game shows them today:
// from the newest facts that know the code (LoD's tables spell "Saphire").
void NameGems(const SaveFacts& facts, SaveFileHoard& hoard)
{
    for (const SavePlace& place : hoard.places) {
        for (const auto& entry : place.gems) {
            int newest = -1;
            for (const FactsSet& set : facts.sets) {
                const auto fact = set.items.find(entry.first);
                const int version = set.versions.empty() ? 0 : *std::max_element(set.versions.begin(), set.versions.end());
                if (fact != set.items.end() && version > newest) {
                    newest = version;
                    hoard.gemNames[entry.first] = fact->second.name;
                }
            }
        }
    }
}

}  // namespace

SaveFileHoard ReadSaveFile(const std::string& file, const std::string& bytes, const SaveFacts& facts)
{
    SaveFileHoard hoard;
    hoard.file = file;
    try {
        if (bytes.size() < 4 || bytes.compare(0, 4, SIGNATURE) != 0)
            throw SaveError{"not a save file: it does not start with the signature 55 AA 55 AA", 0};
        // A stash tab gives its layout (1 or 2) where a character gives its
        // version (96 and up).
        if (bytes.size() >= 8 && Le32(bytes, 4) < 16)
            ReadSharedStash(bytes, facts, hoard);
        else
            ReadCharacter(bytes, facts, hoard);
    } catch (const SaveError& error) {
        hoard.places.clear();
        hoard.wordItems = {};
        hoard.problem = error.what + " (" + OffsetText(error.bitOffset) + ")";
    }
    NameGems(facts, hoard);
    return hoard;
}
