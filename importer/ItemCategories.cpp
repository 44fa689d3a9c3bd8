#include "importer/ItemCategories.h"

#include "importer/BuiltInEnglish.h"

#include "catalogue/BasesFormat.h"
#include "catalogue/LetterCase.h"
#include "catalogue/RuneTables.h"
#include "importer/SocketRule.h"

namespace {

// The item type at the top of each category; Shields leave out what lies
// under the Paladin's items.
struct CategoryAnchor {
    int32_t bit;
    const char* type;
    const char* excluded;
};

const CategoryAnchor CATEGORY_ANCHORS[] = {
    {IT_HELMS, "helm", nullptr},   {IT_BODY_ARMORS, "tors", nullptr}, {IT_SHIELDS, "shld", "pala"},
    {IT_PALADIN_SHIELDS, "pala", nullptr}, {IT_AXES, "axe", nullptr},  {IT_CLAWS, "h2h", nullptr},
    {IT_CLUBS, "club", nullptr},   {IT_HAMMERS, "hamm", nullptr},     {IT_MACES, "mace", nullptr},
    {IT_MISSILE_WEAPONS, "miss", nullptr}, {IT_POLEARMS, "pole", nullptr}, {IT_SCEPTERS, "scep", nullptr},
    {IT_STAVES, "staf", nullptr},  {IT_SWORDS, "swor", nullptr},      {IT_WANDS, "wand", nullptr},
};

const struct {
    int extra;
    const char* type;
} EXTRA_ANCHORS[] = {{EXTRA_SPEARS, "spea"}, {EXTRA_DAGGERS, "knif"}, {EXTRA_ORBS, "orb"}};

constexpr int32_t HELM_KIND = IT_HELMS | IT_BODY_ARMORS;
constexpr int32_t SHIELD_KIND = IT_SHIELDS | IT_PALADIN_SHIELDS;
constexpr int32_t WEAPON_KIND = IT_ALL & ~HELM_KIND & ~SHIELD_KIND;

BaseKind KindOfType(const std::string& type, const GameData& data)
{
    BaseKind kind;
    for (const CategoryAnchor& anchor : CATEGORY_ANCHORS) {
        if (data.TypeIsUnder(type, anchor.type) && !(anchor.excluded && data.TypeIsUnder(type, anchor.excluded)))
            kind.mask |= anchor.bit;
    }
    for (const auto& extra : EXTRA_ANCHORS) {
        if (data.TypeIsUnder(type, extra.type))
            kind.extras |= extra.extra;
    }
    return kind;
}

}  // namespace

BaseKind KindOfBase(const BaseItemData& base)
{
    return {base.categories, base.extraKinds};
}

void IndexBaseKinds(GameData& data)
{
    for (BaseItemData& base : data.bases) {
        BaseKind kind = KindOfType(base.type, data);
        if (!base.type2.empty()) {
            const BaseKind second = KindOfType(base.type2, data);
            kind.mask |= second.mask;
            kind.extras |= second.extras;
        }
        base.categories = kind.mask;
        base.extraKinds = kind.extras;
        for (const std::string& type : {base.type, base.type2}) {
            const auto ancestors = data.typeAncestors.find(type);
            if (type.empty() || ancestors == data.typeAncestors.end())
                continue;
            for (const std::string& ancestor : ancestors->second) {
                const auto owner = data.typeClass.find(ancestor);
                if (owner != data.typeClass.end() && base.classCode.empty())
                    base.classCode = owner->second;
            }
        }
    }
}

int KindOrderOfBase(const BaseItemData& base)
{
    const BaseKind kind = KindOfBase(base);
    for (int i = 0; i < ITEM_TYPE_COUNT; ++i) {
        if (kind.mask & ITEM_TYPE_TABLE[i].bit)
            return i;
    }
    for (int i = 0; i < EXTRA_KIND_COUNT; ++i) {
        if (kind.extras & (1 << i))
            return ITEM_TYPE_COUNT + i;
    }
    return -1;
}

std::string ClassOfBase(const BaseItemData& base, const GameData& data)
{
    if (base.classCode.empty())
        return {};
    const int index = ClassIndexOfCode(base.classCode);
    if (index < 0 || index >= static_cast<int>(data.classes.size()))
        return base.classCode;
    // The Warlock's items drop only in games of his own expansion.
    return data.classes[index].name + (base.classCode == "war" ? " (Reign of the Warlock)" : "");
}

WordPlaces PlacesOfWord(const RuneWordRow& word, const GameData& data)
{
    return PlacesOfBases(BasesOfWord(word, data));
}

WordPlaces PlacesOfBases(const std::vector<const BaseItemData*>& bases)
{
    WordPlaces places;
    for (const BaseItemData* base : bases) {
        const BaseKind kind = KindOfBase(*base);
        places.mask |= kind.mask;
        places.extras |= kind.extras;
    }
    places.bonusKinds[BONUS_WEAPON] = (places.mask & WEAPON_KIND) != 0 || places.extras != 0;
    places.bonusKinds[BONUS_HELM] = (places.mask & HELM_KIND) != 0;
    places.bonusKinds[BONUS_SHIELD] = (places.mask & SHIELD_KIND) != 0;
    return places;
}

std::string ExtraKindsText(int extras)
{
    std::vector<std::string> names;
    for (int i = 0; i < EXTRA_KIND_COUNT; ++i) {
        if (extras & (1 << i))
            names.push_back(LowerCase(EXTRA_KIND_NAMES[i]));
    }
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

std::string BonusKindLabel(int kind, const WordPlaces& places)
{
    if (kind == BONUS_SHIELD)
        return "shields";
    if (kind == BONUS_HELM) {
        const int32_t helms = places.mask & HELM_KIND;
        return helms == HELM_KIND ? "helms and body armors" : helms == IT_HELMS ? "helms" : "body armors";
    }
    const int32_t weapons = places.mask & WEAPON_KIND;
    if (places.extras == 0 && weapons != 0 && (weapons & (weapons - 1)) == 0) {
        for (const ItemTypeInfo& type : ITEM_TYPE_TABLE) {
            if (type.bit == weapons)
                return LowerCase(type.textName);
        }
    }
    return "weapons";
}
