// Item type codes, special template ids and attribute types shared by the item classes.
#pragma once

#include <cstdint>

// The item type code of a template ("Type"): it decides which bag list an item goes to.
enum ItemType : uint8_t {
    ITEM_TYPE_EQUIP1 = 1,  // equipment for holder slot 1, 2, 3
    ITEM_TYPE_EQUIP2 = 2,
    ITEM_TYPE_EQUIP3 = 3,
    ITEM_TYPE_ASSIS = 18,        // reinforcement gear, worn in reinforcement positions 7 to 9
    ITEM_TYPE_OTHER = 19,        // boxes, materials, consumables
    ITEM_TYPE_GER_PIECE = 20,    // general fragments
    ITEM_TYPE_EQUIP_PIECE1 = 21, // equipment fragments 21 to 23
    ITEM_TYPE_EQUIP_PIECE3 = 23,
    ITEM_TYPE_OTHER_FIRST = 24,  // other items shown first
    ITEM_TYPE_OTHER2 = 33,
    ITEM_TYPE_PRECIOUS = 34,        // gems
    ITEM_TYPE_PRECIOUS_PIECE = 35,  // gem fragments
    ITEM_TYPE_BAG_ONLY = 36,        // kept in the bag, in no list
    ITEM_TYPE_OTHER_FIRST2 = 37,
    ITEM_TYPE_RUNE = 38,
};

inline bool isEquipType(unsigned type) { return type >= 1 && type <= 3; }
inline bool isTreasureType(unsigned type) { return (type >= 4 && type <= 17) || (type >= 25 && type <= 32); }
inline bool isEquipPieceType(unsigned type) { return type >= 21 && type <= 23; }

// Template ids with a meaning of their own.
namespace ItemID {
constexpr uint16_t kCoin = 21100;        // its count is the role's coin
constexpr uint16_t kGold = 21101;        // the role's gold plus bonus gold
constexpr uint16_t kReputation = 21102;  // the role's reputation
constexpr uint16_t kRoleExp = 21103;
constexpr uint16_t kGerExp = 21104;
// Universal general fragments of grades 3, 4, 5, then universal equipment fragments.
constexpr uint16_t kGerPieceGrade3 = 21141;
constexpr uint16_t kEquipPieceGrade3 = 21144;
constexpr uint16_t kReinforceItem = 26001;
}  // namespace ItemID

// Attribute types of the template attribute map. 1 and 2 grow with level and rank; 3 to 16 are
// the fourteen bonus kinds of the treasure rank table (bonus kind = type - 3); 13 and 14 hold
// percentages times 100.
enum eItem_Attribute_Type : uint16_t {
    eItem_Attribute_ATK = 1,
    eItem_Attribute_HP = 2,
    eItem_Attribute_PHYSICAL_DAMAGE_ADDTION = 3,
    eItem_Attribute_PHYSICAL_DAMAGE_REDUCTION = 4,
    eItem_Attribute_MAGIC_DAMAGE_ADDTION = 5,
    eItem_Attribute_MAGIC_DAMAGE_REDUCTION = 6,
    eItem_Attribute_CRITIC = 7,
    eItem_Attribute_CRITIC_REDUCE = 8,
    eItem_Attribute_DOOM = 9,
    eItem_Attribute_MISS = 10,
    eItem_Attribute_SP_INIT = 11,
    eItem_Attribute_SP_LEFT = 12,
    eItem_Attribute_ABSORB = 13,
    eItem_Attribute_DAMAGE_BACK = 14,
    eItem_Attribute_REEL = 15,
    eItem_Attribute_REEL_REDUCE = 16,
};
