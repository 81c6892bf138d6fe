// Gem sprite names, row modes and z-orders of the item views and lists.
#pragma once

#include <cstdint>

namespace ItemView {

// Gem types 1 to 14 and their hole types (10000 + gem type, 10015 any gem).
constexpr int kGemTypes = 14;
constexpr int kHoleTypeBase = 10000;
constexpr int kHoleTypeAny = 10015;
// The sprite stem of gem type t is kGemStems[t - 1] ("m_pSprite" + stem); the any-gem hole's is
// "Color" on the gem screen's frames and "None" for an empty one in the detail popup.
constexpr const char* kGemStems[kGemTypes] = {"Attack", "PDRed",  "Hp",        "Absorb",  "PDAdd",
                                              "MDAdd",  "Critic", "Reel",      "MDRed",   "CriticRed",
                                              "ReelRed", "Doom",  "Miss",      "DamageBack"};
// Debug-log words of a shown gem ("inlaid: ...") and of a shown hole frame, by gem type.
constexpr const char* kGemLogWords[kGemTypes] = {"镶嵌了攻击", "镶嵌了护甲", "镶嵌了生命", "镶嵌了吸血", "镶嵌了破甲",
                                                 "镶嵌了法穿", "镶嵌了暴击", "镶嵌了击晕", "镶嵌了法抗", "镶嵌了抗爆",
                                                 "镶嵌了抗晕", "镶嵌了命中", "镶嵌了闪避", "镶嵌了反弹"};
constexpr const char* kHoleLogWords[kGemTypes] = {"攻击插槽", "护甲插槽", "生命插槽", "吸血插槽", "破甲插槽",
                                                  "法穿插槽", "暴击插槽", "击晕插槽", "法抗插槽", "抗暴插槽",
                                                  "抗晕插槽", "命中插槽", "闪避插槽", "反弹插槽"};
constexpr const char* kAnyHoleLogWord = "多彩插槽";

// The five gem marker holders of an icon and hole cells of the detail popup.
constexpr int kPreciousHolders = 5;
constexpr int kStars = 6;
constexpr int kAttributeSlots = 4;

// Popups opened from a row or a list sit on the running scene at this z-order.
constexpr int kPopupZOrder = 4;

// Frames of the icon ("pic_1.plist" / "pic_2.plist").
constexpr const char* kFramePlain = "pic_bkg_item_quality.png";
constexpr const char* kFrameEquip = "pic_bkg_item_quality_1.png";
constexpr const char* kFrameEquipRanked = "pic_bkg_item_quality_2.png";
constexpr const char* kFrameTreasure = "pic_bkg_item_quality_3.png";

// The row's timeline when a holder is named.
constexpr const char* kHolderSequence = "starequip";

// Row modes of QZ_NodeItemUnit.
enum RowMode : int32_t {
    kRowEquipBag = 0,
    kRowTreasureBag = 1,
    kRowOtherBag = 2,
    kRowChangeFirst = 4,  // 4 to 7: the equipment change list's candidates
    kRowChangeTreasure = 7,
    kRowSale = 8,
    kRowRankUpMaterial = 10,
    kRowTreasureMaterial = 11,
    kRowForgeMaterial = 12,
    kRowTreasureReset = 13,
    kRowGemBag = 14,
    kRowGemMaterial = 15,
    kRowGemInlay = 16,
    kRowGemEquip = 17,
    kRowReinforcement = 18,
    kRowEvolution = 19,
    kRowRuneChange = 20,
    kRowRuneTarget = 21,
    kRowRuneMaterial = 22,
};

// What a row built from a uid stands for (its markers).
enum QZ_NodeItemType : int {
    kNodeItemPlain = 0,
    kNodeItemEquiped = 1,    // the item now in the slot
    kNodeItemRecommend = 2,  // the item the notice check recommends
};

// The count chooser's cap and the material lists' cap.
constexpr int kChooseMax = 200;
constexpr int kMaterialMax = 4;

}  // namespace ItemView
