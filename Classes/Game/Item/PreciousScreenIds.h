// Layout members, selectors and timelines of the gem screen ("ccbfiles/gui_main_precious.ccbi").
#pragma once

#include <cstdint>

namespace PreciousScreen {

// Timeline and member names are plain strings that must match this layout exactly; the compiler
// cannot catch a misspelling.
constexpr const char* kLayout = "ccbfiles/gui_main_precious.ccbi";
constexpr const char* kComposeTimeline = "hecheng";
constexpr const char* kInlayTimeline = "xiangqian";
constexpr const char* kUnlockTimeline = "jiesuo";
constexpr int kHoles = 5;
// Numbered from 1 like the holes, so the product is number 6.
constexpr int kComposeIcons = 6;  // five slots and the product

enum class Kind : uint8_t { Node, Label, Item, Sprite };

// One bound member or a numbered run of them ("%d" from 1 to count).
struct MemberGroup {
    // A printf pattern when count is above 1, a plain member name when it is 1; a numbered row
    // needs its "%d" or all its members would share one name.
    const char* name;
    // Must agree with the node type in the layout. It usually follows the name's prefix, but
    // m_pColorLockIntro%d is bound as a Node.
    Kind kind;
    int count;
};

// Indices into kMembers.
enum Member : uint8_t {
    // numbered over the five holes
    NodeInlayIcon, LabelInlayAttr, ItemRecast, LabelRecastCost, LabelRecast, SpriteLock, LabellockIntro,
    // The order here must stay that of the kMembers rows: SpriteLock is 5, so it has to find
    // "m_pSpriteLock%d" in row 5. Add, move or remove an entry in both places together.
    ColorLockIntro, ItemInlayIcon, NodeUnlockEffect, NodeRecastEffect, NodeInlayEffect, SpritePrecious,
    SpriteFrameBackground, SpriteChooseRemove, SpriteChooseUnlock,
    // numbered over the six compose icons
    NodeComposeIcon, LabelComposeAttr,
    // single nodes
    NodeAddButton, NodeTip, NodeCompose, NodeComposeButton, NodeInlay, NodeInlayButton, NodeEquip,
    // Entries from NodeAddButton on have a count of 1, so they stand for a single member with no
    // number in its name.
    NodeComposeEffect, NodeComposeNew, NodeStuff, NodeProduct,
    // single menu items
    ItemComposeHelp, ItemInlayHelp, ItemPunch, ItemInlay, ItemRemove, ItemOnekey, ItemComposeOne, ItemComposeAll,
    // single labels
    LabelOneKeyChoice, LabelChoiceAgain, LabelPunch, LabelInlay, LabelRemove, LabelCostItem, LabelItemNum,
    LabelNeedIntro, LabelHasIntro, LabelComposeCostMoney, LabelComposeCostProp, LabelComposeCostIntro, LabelStuff,
    LabelStuffIntro, LabelProduct, LabelProductIntro, LabelComposeOneNeed, LabelComposeAllNeed, LabelIntro,
    LabelComposeMaterial, LabelComposeRate,
    kMemberCount
};

// The size comes from kMemberCount, so a surplus row fails to compile, but a forgotten one does
// not: the rows after it shift up by one and the last is left with a null name and a count of 0.
// Two swapped rows also compile and bind the wrong members.
constexpr MemberGroup kMembers[kMemberCount] = {
    {"m_pNodeInlayIcon%d", Kind::Node, kHoles},
    {"m_pLabelInlayAttr%d", Kind::Label, kHoles},
    {"m_pItemRecast%d", Kind::Item, kHoles},
    {"m_pLabelRecastCost%d", Kind::Label, kHoles},
    {"m_pLabelRecast%d", Kind::Label, kHoles},
    {"m_pSpriteLock%d", Kind::Sprite, kHoles},
    {"m_pLabellockIntro%d", Kind::Label, kHoles},
    {"m_pColorLockIntro%d", Kind::Node, kHoles},
    {"m_pItemInlayIcon%d", Kind::Item, kHoles},
    {"m_pNodeUnlockEffect%d", Kind::Node, kHoles},
    {"m_pNodeRecastEffect%d", Kind::Node, kHoles},
    {"m_pNodeInlayEffect%d", Kind::Node, kHoles},
    {"m_pSpritePrecious%d", Kind::Sprite, kHoles},
    {"m_pSpriteFrameBackground%d", Kind::Sprite, kHoles},
    {"m_pSpriteChooseRemove%d", Kind::Sprite, kHoles},
    {"m_pSpriteChooseUnlock%d", Kind::Sprite, kHoles},
    {"m_pNodeComposeIcon%d", Kind::Node, kComposeIcons},
    {"m_pLabelComposeAttr%d", Kind::Label, kComposeIcons},
    {"m_pNodeAddButton", Kind::Node, 1},
    {"m_pNodeTip", Kind::Node, 1},
    {"m_pNodeCompose", Kind::Node, 1},
    {"m_pNodeComposeButton", Kind::Node, 1},
    {"m_pNodeInlay", Kind::Node, 1},
    {"m_pNodeInlayButton", Kind::Node, 1},
    {"m_pNodeEquip", Kind::Node, 1},
    {"m_pNodeComposeEffect", Kind::Node, 1},
    {"m_pNodeComposeNew", Kind::Node, 1},
    {"m_pNodeStuff", Kind::Node, 1},
    {"m_pNodeProduct", Kind::Node, 1},
    {"m_pItemComposeHelp", Kind::Item, 1},
    {"m_pItemInlayHelp", Kind::Item, 1},
    {"m_pItemPunch", Kind::Item, 1},
    {"m_pItemInlay", Kind::Item, 1},
    {"m_pItemRemove", Kind::Item, 1},
    {"m_pItemOnekey", Kind::Item, 1},
    {"m_pItemComposeOne", Kind::Item, 1},
    {"m_pItemComposeAll", Kind::Item, 1},
    {"m_pLabelOneKeyChoice", Kind::Label, 1},
    {"m_pLabelChoiceAgain", Kind::Label, 1},
    {"m_pLabelPunch", Kind::Label, 1},
    {"m_pLabelInlay", Kind::Label, 1},
    {"m_pLabelRemove", Kind::Label, 1},
    {"m_pLabelCostItem", Kind::Label, 1},
    {"m_pLabelItemNum", Kind::Label, 1},
    {"m_pLabelNeedIntro", Kind::Label, 1},
    {"m_pLabelHasIntro", Kind::Label, 1},
    {"m_pLabelComposeCostMoney", Kind::Label, 1},
    {"m_pLabelComposeCostProp", Kind::Label, 1},
    {"m_pLabelComposeCostIntro", Kind::Label, 1},
    {"m_pLabelStuff", Kind::Label, 1},
    {"m_pLabelStuffIntro", Kind::Label, 1},
    {"m_pLabelProduct", Kind::Label, 1},
    {"m_pLabelProductIntro", Kind::Label, 1},
    {"m_pLabelComposeOneNeed", Kind::Label, 1},
    {"m_pLabelComposeAllNeed", Kind::Label, 1},
    {"m_pLabelIntro", Kind::Label, 1},
    {"m_pLabelComposeMaterial", Kind::Label, 1},
    {"m_pLabelComposeRate", Kind::Label, 1},
};

// Hole states.
constexpr int32_t kHoleLocked = 1;
// The states run from 1 to 4, so a zeroed value matches none of them.
constexpr int32_t kHoleNext = 2;
constexpr int32_t kHoleEmpty = 3;
constexpr int32_t kHoleGem = 4;

// Views.
constexpr int kViewCompose = 1;
// Views count from 1 as well; 0 names neither view.
constexpr int kViewInlay = 2;

// Gem list modes.
constexpr int kListBrowse = 0;
constexpr int kListMaterial = 1;
// A hole mode is 10000 plus the gem type, as with ItemView::kHoleTypeBase: type 1 gives 10001 and
// type 14 gives 10014.
constexpr int kListHoleFirst = 10001;
// Directly follows the last typed hole, 10014, and equals ItemView::kHoleTypeAny; a fifteenth gem
// type would collide with it.
constexpr int kListHoleAny = 10015;

// Repeats ItemView::kGemTypes, which sizes the gem name tables, so the two have to change
// together.
constexpr int kGemTypes = 14;
constexpr int kMaxComposeLevel = 5;
// Equal to kHoles and kMaxComposeLevel but independent of them: changing one leaves the others as
// they are.
constexpr int kGroup = 5;

}  // namespace PreciousScreen
