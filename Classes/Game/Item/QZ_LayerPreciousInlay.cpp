// The gem screen's inlay view: the chosen equipment's five holes and their actions.
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemLook.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerPrecious.h"
#include "Game/Item/QZ_LayerPreciousList.h"
#include "Game/Item/QZ_LayerPreciousRecast.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/QZ_NodePreciousFrame.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using namespace PreciousScreen;

namespace {
constexpr int32_t kOpenCost = 1;  // the cost kind of opening a hole
// The members that resetHoles hides at each hole. Whatever dirtyShowByEquipId shows per hole has
// to be listed here, or it would stay visible from the equipment chosen before.
const Member kHoleMembers[] = {ItemRecast, LabelRecastCost, LabelRecast, SpriteLock, LabellockIntro, ColorLockIntro,
                               LabelInlayAttr, SpritePrecious, SpriteFrameBackground};

void toast(const std::string& text) { QZ_Message::sharedQZ_Message()->showMessage(text.c_str()); }
}  // namespace

// Null while no equipment is chosen (uid 0) and also when the item manager doesn't find the uid,
// so callers test the result before they use it.
const ItemData* QZ_LayerPrecious::equipment() const {
    return m_equipUid ? ItemManager::getInstance()->findItemData(m_equipUid) : nullptr;
}

// Called before a new mark is shown, so the mark of the hole clicked earlier goes away.
void QZ_LayerPrecious::hideChoiceMarks() const {
    showAll(SpriteChooseRemove, false);
    showAll(SpriteChooseUnlock, false);
}

// The punch, remove and recast buttons with their texts, and the four cost labels.
void QZ_LayerPrecious::showOperation(bool punch, bool remove) const {
    show(ItemPunch, 1, punch);
    show(LabelPunch, 1, punch);
    show(ItemRemove, 1, remove);
    show(LabelRemove, 1, remove);
    // Opening and removing share these four labels, so they are visible for either action and
    // vanish only when both flags are false.
    for (Member cost : {LabelCostItem, LabelItemNum, LabelNeedIntro, LabelHasIntro}) show(cost, 1, punch || remove);
}

// Brings the view back to a blank start before new equipment is drawn. Each hole ends as
// kHoleLocked, so clicks on holes are only logged until dirtyShowByEquipId sets other states.
// Positions count from 1 and m_holeState from 0, so hole 1 is m_holeState[0].
void QZ_LayerPrecious::resetHoles() {
    show(ItemInlay, 1, false);
    show(LabelInlay, 1, false);
    showOperation(false, false);
    empty(NodeEquip, 1);
    for (int pos = 1; pos <= kHoles; ++pos) {
        for (Member m : kHoleMembers) show(m, pos, false);
        empty(NodeInlayIcon, pos);
        m_holeState[pos - 1] = kHoleLocked;
    }
}

void QZ_LayerPrecious::onInlaySystemClick(engine::Ref*) {
    // A click while the inlay view is already open must be ignored, as showInlayView would drop
    // the chosen equipment.
    if (busyIgnores("onInlaySystemClick") || m_view == kViewInlay) return;
    showInlayView();
}

// Enters the view with neither hole nor equipment chosen. The actions that need equipment do
// nothing until afterChooseEquip supplies a uid.
void QZ_LayerPrecious::showInlayView() {
    m_view = kViewInlay;
    m_pos = 0;
    m_equipUid = 0;
    hideChoiceMarks();
    for (Member m : {NodeComposeNew, NodeAddButton, ItemComposeHelp}) show(m, 1, false);
    for (Member m : {NodeInlay, NodeInlayButton, ItemInlayHelp, LabelIntro}) show(m, 1, true);
    resetHoles();
}

void QZ_LayerPrecious::afterChooseEquip(uint64_t equipUid) {
    // The uid has to be stored first, because dirtyShowByEquipId reads the equipment through it.
    m_equipUid = equipUid;
    dirtyShowByEquipId();
}

// Redraws everything from the current gem data and sets the state that decides what a click on a
// hole does. With 2 of 4 holes open, holes 1 and 2 become empty or filled, holes 3 to 5 show a
// lock, and hole 3 also gets the unlock hint and kHoleNext. With 4 of 4 open, hole 5 still shows a
// lock and the inlay button appears.
void QZ_LayerPrecious::dirtyShowByEquipId() {
    resetHoles();
    const ItemData* equip = equipment();
    if (!equip) return;
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    ItemManager* items = ItemManager::getInstance();
    // The cap keeps the loops below inside m_holeState and the holes of the layout, whatever
    // number the gem data reports.
    const int open = std::min(gems->getEquipOpenHoleNum(m_equipUid), kHoles);
    const int maxHoles = equip->getMaxHoleNum();
    for (int pos = 1; pos <= open; ++pos) {
        engine::Node* holder = member(NodeInlayIcon, pos);
        if (!holder) continue;
        QZ_NodePreciousFrame* frame = QZ_NodePreciousFrame::create();
        frame->setPreciousType(gems->getHoleTypeByEquipUidAndPos(m_equipUid, pos));
        holder->addChild(frame);
    }
    if (engine::Node* holder = member(NodeEquip))
        if (QZ_NodeItem* icon = QZ_NodeItem::create(static_cast<uint16_t>(equip->getItemID()))) holder->addChild(icon);
    engine::log("装备ID%llu", static_cast<unsigned long long>(m_equipUid));
    engine::log("装备最大有多少孔%d", maxHoles);
    engine::log("装备已经开了多少孔%d", open);
    for (int pos = 1; pos <= open; ++pos) {
        const uint64_t gem = gems->getInlayPreciousUidByEquipPos(m_equipUid, pos);
        const ItemData* gemItem = gem ? items->findItemData(gem) : nullptr;
        if (!gem) {
            m_holeState[pos - 1] = kHoleEmpty;
            show(SpriteFrameBackground, pos, true);
            continue;
        }
        // A hole counts as filled as soon as the gem data names a uid for it. If the item manager
        // doesn't find that gem, the text and picture are looked up with template id 0.
        m_holeState[pos - 1] = kHoleGem;
        const uint16_t gemId = gemItem ? static_cast<uint16_t>(gemItem->getItemID()) : 0;
        setText(LabelInlayAttr, pos, gems->getPreciousIntroById(gemId));
        show(LabelInlayAttr, pos, true);
        if (engine::Sprite* picture = sprite(SpritePrecious, pos)) {
            const ItemTemplete* t = items->findItemTemplete(gemId);
            // The icon is tried as a picture first, and as a frame only if that reports failure.
            if (t && !ItemLook::applyPicture(picture, t->icon)) ItemLook::applyFrame(picture, t->icon);
            picture->setVisible(true);
        }
    }
    // Holes beyond the equipment's own maximum get a lock too, since this runs up to kHoles and
    // not up to maxHoles.
    for (int pos = open + 1; pos <= kHoles; ++pos) show(SpriteLock, pos, true);
    if (open == maxHoles) {
        show(ItemInlay, 1, true);
        show(LabelInlay, 1, true);
    } else if (open + 1 <= kHoles) {
        show(LabellockIntro, open + 1, true);
        show(ColorLockIntro, open + 1, true);
        // open is the number of open holes and so also the index of the next one: with 2 open,
        // m_holeState[2] is hole 3. The test above keeps this from running with all five open,
        // where the index would be past the end.
        m_holeState[open] = kHoleNext;
    }
}

// Writes the price and the amount held side by side: a price of 3 with 12 held gives name*3 and
// name*12.
void QZ_LayerPrecious::showCostLine(int32_t itemId, int32_t count) const {
    ItemManager* items = ItemManager::getInstance();
    const std::string name = items->getItemNameByTid(static_cast<uint32_t>(itemId));
    setText(LabelCostItem, 1, QZ_Format::fill("%s*%d", name, count));
    setText(LabelItemNum, 1, QZ_Format::fill("%s*%lld", name, static_cast<long long>(items->getItemEntityCountTrans(itemId))));
}

void QZ_LayerPrecious::onClickInlayIcon(int pos) {
    // The range test must come before the switch, which uses pos - 1 as an index.
    if (busyIgnores("onClickInlayIcon") || pos < 1 || pos > kHoles) return;
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    switch (m_holeState[pos - 1]) {
        case kHoleNext:
            // m_pos remembers the hole for the later request: onClickPunch, onClickRemove and
            // inlayChoosePrecious all read it. A click on a locked hole leaves it unchanged.
            m_pos = static_cast<uint8_t>(pos);
            engine::log("可以解锁，插槽打孔");
            showOperation(true, false);
            showCostLine(gems->getCostIdByTypeAndPos(kOpenCost, pos), gems->getCostNumByTypeAndPos(kOpenCost, pos));
            hideChoiceMarks();
            show(SpriteChooseUnlock, pos, true);
            return;
        case kHoleEmpty: {
            m_pos = static_cast<uint8_t>(pos);
            showOperation(false, false);
            int type = gems->getHoleTypeByEquipUidAndPos(m_equipUid, pos);
            // The hole's type serves directly as the mode of the gem list. A value below or above
            // the hole modes falls back to kListHoleFirst, so the list isn't opened in its browse
            // or material mode.
            if (type < kListHoleFirst + 1 || type > kListHoleAny) type = kListHoleFirst;
            // The gem picked in this list comes back through inlayChoosePrecious, which pairs it
            // with the m_pos set above.
            if (auto* list = QZ_LayerPreciousList::create(type, this)) pushLayer(list, true);
            return;
        }
        case kHoleGem: {
            m_pos = static_cast<uint8_t>(pos);
            showOperation(false, true);
            const ItemData* gem = ItemManager::getInstance()->findItemData(gems->getInlayPreciousUidByEquipPos(m_equipUid, pos));
            // A gem that isn't found is priced as level 0 here, whereas onClickRemove stops
            // without sending anything.
            const int level = gem ? gems->getPreciousLvById(static_cast<uint16_t>(gem->getItemID())) : 0;
            showCostLine(gems->getRemoveIdByLv(level), gems->getRemoveNumByLv(level));
            hideChoiceMarks();
            show(SpriteChooseRemove, pos, true);
            return;
        }
        default:
            engine::log("锁住，不能点");
            return;
    }
}

void QZ_LayerPrecious::onClickInlayIcon1(engine::Ref*) { onClickInlayIcon(1); }
void QZ_LayerPrecious::onClickInlayIcon2(engine::Ref*) { onClickInlayIcon(2); }
void QZ_LayerPrecious::onClickInlayIcon3(engine::Ref*) { onClickInlayIcon(3); }
void QZ_LayerPrecious::onClickInlayIcon4(engine::Ref*) { onClickInlayIcon(4); }
void QZ_LayerPrecious::onClickInlayIcon5(engine::Ref*) { onClickInlayIcon(5); }

// A hole without an opening price row is logged and opens nothing.
void QZ_LayerPrecious::onClickPunch(engine::Ref*) {
    if (busyIgnores("onClickPunch")) return;
    const ItemData* equip = equipment();
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    // The price is read again for m_pos rather than taken from the labels. A negative id or count
    // means that there is none.
    const int32_t id = gems->getCostIdByTypeAndPos(kOpenCost, m_pos);
    const int32_t need = gems->getCostNumByTypeAndPos(kOpenCost, m_pos);
    if (!equip || id < 0 || need < 0) {
        engine::log("QZ_LayerPrecious: no opening price for hole %d", m_pos);
        return;
    }
    ItemManager* items = ItemManager::getInstance();
    // Too small a stock ends in a message that names the item, and no request is sent. Holding
    // exactly the needed count is enough.
    if (items->getItemEntityCountTrans(id) < need) {
        toast(QZ_Format::fillKey("60000121", items->getItemNameByTid(static_cast<uint32_t>(id))));
        return;
    }
    // Only the request goes out here. The hole keeps its state until dirtyShowByEquipId runs
    // again.
    gems->cs_gemstone_punch(m_equipUid, equip->getItemGerID());
}

// A gem level without a removal row is logged and sends nothing.
void QZ_LayerPrecious::onClickRemove(engine::Ref*) {
    if (busyIgnores("onClickRemove")) return;
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    ItemManager* items = ItemManager::getInstance();
    const uint64_t gemUid = gems->getInlayPreciousUidByEquipPos(m_equipUid, m_pos);
    const ItemData* gem = gemUid ? items->findItemData(gemUid) : nullptr;
    if (!gem) return;
    const int level = gems->getPreciousLvById(static_cast<uint16_t>(gem->getItemID()));
    const int32_t id = gems->getRemoveIdByLv(level);
    // Here id 0 marks the missing price, unlike the opening price, where it is a negative value.
    if (id == 0) {
        engine::log("QZ_LayerPrecious: no removal price for gem level %d", level);
        return;
    }
    if (items->getItemEntityCountTrans(id) < gems->getRemoveNumByLv(level)) {
        toast(QZ_Format::fillKey("60000122", items->getItemNameByTid(static_cast<uint32_t>(id))));
        return;
    }
    // The gem's uid alone identifies what to take out; neither the equipment nor the hole is sent.
    gems->cs_gemstone_down(gemUid);
}

// Opens the recast layer unless every hole the equipment can have holds a gem. With a maximum of
// 4, four filled holes give the message, while three filled and one empty or unopened hole lead to
// the layer.
void QZ_LayerPrecious::onClickInlay(engine::Ref*) {
    if (busyIgnores("onClickInlay")) return;
    const ItemData* equip = equipment();
    if (!equip) return;
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    const int open = gems->getEquipOpenHoleNum(m_equipUid);
    int filled = 0;
    for (int pos = 1; pos <= open; ++pos)
        if (gems->getInlayPreciousUidByEquipPos(m_equipUid, pos)) ++filled;
    if (filled == equip->getMaxHoleNum()) {
        engine::log("已经打开的插槽%d", filled);
        engine::log("装备最大的插槽%d", equip->getMaxHoleNum());
        toast(QZ_TextMgr::getText("60000162"));
        return;
    }
    QZ_LayerPreciousRecast* recast = QZ_LayerPreciousRecast::create();
    if (!recast) return;
    recast->setEquipUid(m_equipUid);
    // The layer gets an order one above the role info header, so that the header doesn't cover it.
    // Without a running main scene it keeps its default order.
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) recast->setZOrder(main->getRoleInfoHeaderOrder() + 1);
    pushLayer(recast, true);
}

// The holes' own recast buttons stay hidden; they act as the recast button.
void QZ_LayerPrecious::onClickRecastHole(engine::Ref* sender) { onClickInlay(sender); }

// Reached from the gem list's inlayCallback. The gem goes into the hole whose click opened the
// list, so m_pos must not change in between.
void QZ_LayerPrecious::inlayChoosePrecious(uint64_t gemUid) {
    QZ_PreciousData::getInstance()->cs_gemstone_inlaid(gemUid, m_equipUid, m_pos);
}
