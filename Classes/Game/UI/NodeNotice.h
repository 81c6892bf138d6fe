// The red-dot rules: what in the line-up, the generals and the items can be improved now.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class GerData;
class ItemData;
class NoticeObject;
namespace engine {
class Array;
}

// The main notice lists.
enum NoticeType : int {
    kNoticeTypeGer = 7,        // line-up generals with something to improve
    kNoticeTypeEquip = 8,      // line-up equipment
    kNoticeTypeTreasure = 9,   // line-up treasures
    kNoticeTypeLetter = 11,    // general letters
    kNoticeTypeExchange = 13,  // the exchange item
};

// The five general flags, in this order.
struct GerNoticeFlags {
    enum : int { kTrain = 0, kLevel = 1, kRank = 2, kStar = 3, kLetter = 4, kCount = 5 };
    uint8_t flag[kCount] = {};
};

// One entry of a main notice list.
struct NoticeVecType {
    uint64_t uid = 0;       // the general's or the item's
    GerNoticeFlags flags;
    int code = 0;           // an item's result code
    int itemCountFlag = 0;  // list 13: more than four exchange items
};

// The notices of one general's equipment page.
struct GerNoticeData {
    static constexpr int kSlots = 6;
    int slotCode[kSlots] = {};
    GerNoticeFlags flags;
    uint64_t changeItemID[kSlots] = {};  // the replacement per slot (code 5)
    bool anyNotice = false;
};

// The last replacement item found by ItemHasNodeNotice; cleared by GerScrollNodeNotice per slot.
extern uint64_t ChangeItemID;

// Stateless rules over the role, the line-up, the generals' and the items' managers, recomputed by
// each screen when it redraws. Item result codes: 0 nothing, 1 enhance, 2 rank-up or break-through,
// 3 both, 4 an empty slot can be filled, 5 a better or destiny item can replace it, 6 a treasure
// can be forged.
class NodeNotice {
public:
    static std::vector<NoticeVecType> MainNodeNotice(NoticeType type);
    // None for a null general; all flags 0 when active is false.
    static std::unique_ptr<GerNoticeFlags> GerHasNodeNotice(GerData* ger, bool trainingWanted, bool active);
    // The item's code; uid is zeroed first and set for code 5.
    static int ItemHasNodeNotice(ItemData* item, GerData* ger, uint64_t& uid);
    // True when an unequipped item could go into that slot (1 to 3 equipment, 4 to 6 treasures).
    static bool CanEquipNodeNotice(int slot, NoticeObject* object);
    // The notices of a general's page; slots holds up to six ItemData or NoticeObject.
    static std::unique_ptr<GerNoticeData> GerScrollNodeNotice(GerData* ger, engine::Array* slots, bool trainingWanted);
};

// True when the item, or the other general, completes one of the general's destinies.
bool isDestinyForGer(GerData* ger, ItemData* item, GerData* other);
