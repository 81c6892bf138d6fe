/*
 * Draws an item icon from one of four sources: a template id, the uid of an owned item, an item
 * record, or a bare picture with a quality. Each init first loads the layout, which binds the
 * members, and then hides or fills them. Owned items share drawOwned for level, count, rank,
 * picture and frame; the other two forms set picture and frame directly. A member the layout does
 * not bind stays null, so the code here checks it before calling on it.
 */
#include "Game/Item/QZ_NodeItem.h"

#include "Game/Item/ItemLook.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeHoleStatus.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace {
// "piece" marks fragments: general and equipment fragments, gem fragments and type 37.
bool isPieceType(unsigned type) { return (type >= 20 && type <= 23) || type == 35 || type == 37; }
}  // namespace

// The argument's type alone chooses the form: uint16_t is a template id, uint64_t an item uid. A
// plain int converts equally well to both and does not compile, so callers must pass the exact
// type.
QZ_NodeItem* QZ_NodeItem::create(uint16_t tid) {
    QZ_NodeItem* node = new QZ_NodeItem();
    return engine::autoreleasedIfInit(node, node->init(tid));
}

QZ_NodeItem* QZ_NodeItem::create(uint64_t uid) {
    QZ_NodeItem* node = new QZ_NodeItem();
    return engine::autoreleasedIfInit(node, node->init(uid));
}

QZ_NodeItem* QZ_NodeItem::create(ItemData* item) {
    QZ_NodeItem* node = new QZ_NodeItem();
    return engine::autoreleasedIfInit(node, node->init(item));
}

QZ_NodeItem* QZ_NodeItem::create(const char* picture, uint8_t quality) {
    QZ_NodeItem* node = new QZ_NodeItem();
    return engine::autoreleasedIfInit(node, node->init(picture, quality));
}

QZ_NodeItem::~QZ_NodeItem() {
    engine::safeRelease(m_pItemIcon);
    engine::safeRelease(m_pItemLevel);
    engine::safeRelease(m_pItemNum);
    engine::safeRelease(m_pItemRank);
    engine::safeRelease(m_pIconFrame);
    engine::safeRelease(m_pPiece);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodePrecious);
    engine::safeRelease(m_pLabelNameAndCost);
    engine::safeRelease(m_pNodeNotEnough);
}

bool QZ_NodeItem::loadLayout() {
    if (!engine::Layer::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

static void hide(engine::Node* node) {
    if (node) node->setVisible(false);
}

void QZ_NodeItem::hideAllButFrame() {
    hide(m_pItemIcon);
    hide(m_pItemLevel);
    hide(m_pItemNum);
    hide(m_pItemRank);
    hide(m_pPiece);
}

// A record without a template hides the five members; the icon is then an empty frame.
bool QZ_NodeItem::init(ItemData* item) {
    if (!loadLayout()) return false;
    const ItemTemplete* t = item ? ItemManager::getInstance()->getItemTempleteByID(item->getItemID()) : nullptr;
    if (!t) {
        hideAllButFrame();
        return true;
    }
    drawOwned(item, t, false);
    return true;
}

// The uid form also hides a rune's count and places the gem markers of equipment.
bool QZ_NodeItem::init(uint64_t uid) {
    // Stored before the lookup, so the uid is kept even when no such item is found.
    m_itemId = uid;
    if (!loadLayout()) return false;
    ItemManager* items = ItemManager::getInstance();
    ItemData* item = uid ? items->findItemData(uid) : nullptr;
    const ItemTemplete* t = item ? items->getItemTempleteByID(item->getItemID()) : nullptr;
    if (!t) {
        hideAllButFrame();
        return true;
    }
    drawOwned(item, t, true);
    if (isEquipType(item->getItemType())) placeGemMarkers(item);
    return true;
}

bool QZ_NodeItem::init(uint16_t tid) {
    m_itemType = tid;
    if (!loadLayout()) return false;
    const ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(tid);
    if (!t) {
        hide(m_pPiece);
        return true;
    }
    hide(m_pItemLevel);
    hide(m_pItemNum);
    hide(m_pItemRank);
    ItemLook::applyPicture(m_pItemIcon, t->icon);
    // A template id carries no rank, so the star alone is the quality; drawOwned adds the rank's
    // tens to it.
    drawFrame(ItemView::kFramePlain, t->getItemStar());
    if (m_pPiece) m_pPiece->setVisible(isPieceType(t->getItemType()));
    return true;
}

bool QZ_NodeItem::init(const char* picture, uint8_t quality) {
    if (!loadLayout()) return false;
    hide(m_pItemLevel);
    hide(m_pItemNum);
    hide(m_pItemRank);
    hide(m_pPiece);
    ItemLook::applyPicture(m_pItemIcon, picture ? picture : "");
    drawFrame(ItemView::kFramePlain, quality);
    return true;
}

void QZ_NodeItem::drawOwned(ItemData* item, const ItemTemplete* t, bool hideRuneCount) {
    unsigned type = t->getItemType();
    uint8_t level = item->getItemLevel();
    if (m_pItemLevel) {
        // Level 1 is shown for equipment only, and level 0 not at all. to_string below writes the
        // uint8_t as a number, not as a character.
        bool shown = level > 1 || (level == 1 && isEquipType(type));
        m_pItemLevel->setVisible(shown);
        if (shown) m_pItemLevel->setString(std::to_string(level));
    }
    if (m_pItemNum) {
        // A count appears for types 18 to 24 and from 33 up; types up to 17 and 25 to 32 show
        // none, nor does a number of 0.
        bool counted = type > 17 && (type <= 24 || type > 32) && item->getItemNumber() != 0;
        if (hideRuneCount && type == ITEM_TYPE_RUNE) counted = false;
        m_pItemNum->setVisible(counted);
        if (counted) m_pItemNum->setString(std::to_string(item->getItemNumber()));
    }
    // The rank packs two values: its units are the plus, its tens raise the quality. Rank 23 on a
    // 3-star item shows "+3" and draws quality 5; rank 20 hides the label, also draws quality 5
    // and, on equipment, takes the frame for plus 0.
    int plus = item->getItemRank() % 10;
    if (m_pItemRank) {
        m_pItemRank->setVisible(plus != 0);
        if (plus) m_pItemRank->setString("+" + std::to_string(plus));
    }
    ItemLook::applyPicture(m_pItemIcon, t->icon);
    const char* frame = ItemView::kFramePlain;
    // The equipment test comes first, so a type it accepts does not get the treasure frame.
    if (isEquipType(type)) frame = plus == 0 ? ItemView::kFrameEquip : ItemView::kFrameEquipRanked;
    else if (type >= 4 && type <= 17) frame = ItemView::kFrameTreasure;
    drawFrame(frame, t->getItemStar() + item->getItemRank() / 10);
    if (m_pPiece) m_pPiece->setVisible(isPieceType(type));
}

void QZ_NodeItem::drawFrame(const char* frameName, int qualityIndex) {
    ItemLook::applyFrame(m_pIconFrame, frameName);
    ItemLook::applyQuality(m_pIconFrame, qualityIndex);
}

// Hole by hole from 1: an empty hole is skipped, a gem the bag lacks ends the walk, and each gem
// takes the next free holder, so the markers sit from holder 1 whatever their hole numbers.
void QZ_NodeItem::placeGemMarkers(ItemData* item) {
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    ItemManager* items = ItemManager::getInstance();
    int next = 0;
    // With gems in holes 2 and 4 the markers go to the first and second holder. The walk also ends
    // once the holders are used up, so further gems get no marker.
    for (int hole = 1; hole <= item->getMaxHoleNum() && next < ItemView::kPreciousHolders; ++hole) {
        uint64_t gemUid = gems->getInlayPreciousUidByEquipPos(item->getItemUID(), hole);
        if (gemUid == 0) continue;
        ItemData* gem = items->findItemData(gemUid);
        if (!gem) break;
        QZ_NodeHoleStatus* marker = QZ_NodeHoleStatus::create();
        if (!marker) break;
        marker->setPreciousType(gems->getPreciousTypeById(gem->getItemID()));
        if (engine::Node* holder = m_pNodePrecious[next]) holder->addChild(marker);
        // Moves on even when the holder is not bound; that gem then has no marker.
        ++next;
    }
}

// The number is kept even without a label. show only turns the label on; false leaves it as it
// was, hidden or not.
void QZ_NodeItem::setNum(int n, bool show) {
    m_num = n;
    if (!m_pItemNum) return;
    m_pItemNum->setString(std::to_string(n));
    if (show) m_pItemNum->setVisible(true);
}

void QZ_NodeItem::setNumColor(const engine::Color3B& colour) {
    if (m_pItemNum) m_pItemNum->setColor(colour);
}

engine::Color3B QZ_NodeItem::getNodeColor() const {
    return m_pIconFrame ? m_pIconFrame->getColor() : engine::Color3B(255, 255, 255);
}

void QZ_NodeItem::showNameAndCost(std::string text, bool enough) {
    if (m_pLabelNameAndCost) {
        m_pLabelNameAndCost->setVisible(true);
        m_pLabelNameAndCost->setString(text);
    }
    // Set both ways, so a later call with enough true takes the mark off again.
    if (m_pNodeNotEnough) m_pNodeNotEnough->setVisible(!enough);
}

std::string QZ_NodeItem::getNameAndCost() const {
    return m_pLabelNameAndCost ? m_pLabelNameAndCost->getString() : std::string();
}

bool QZ_NodeItem::isNumShown() const { return m_pItemNum && m_pItemNum->isVisible(); }

bool QZ_NodeItem::isNotEnoughShown() const { return m_pNodeNotEnough && m_pNodeNotEnough->isVisible(); }

// Counts from 1, as the binding's names do: 1 gives element 0, while 0 or a number past the last
// holder gives null.
engine::Node* QZ_NodeItem::getPreciousHolder(int i) const {
    return i >= 1 && i <= ItemView::kPreciousHolders ? m_pNodePrecious[i - 1] : nullptr;
}

bool QZ_NodeItem::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                            engine::Node* node) {
    QZ_BIND_MEMBER("ItemIcon", engine::Sprite*, m_pItemIcon);
    QZ_BIND_MEMBER("ItemLevel", engine::LabelTTF*, m_pItemLevel);
    QZ_BIND_MEMBER("ItemNum", engine::LabelTTF*, m_pItemNum);
    QZ_BIND_MEMBER("ItemRank", engine::LabelTTF*, m_pItemRank);
    QZ_BIND_MEMBER("IconFrame", engine::Sprite*, m_pIconFrame);
    QZ_BIND_MEMBER("piece", engine::Node*, m_pPiece);
    QZ_BIND_MEMBER_ARRAY("m_pNodePrecious%d", engine::Node*, m_pNodePrecious, 1);
    QZ_BIND_MEMBER("m_pLabelNameAndCost", engine::LabelTTF*, m_pLabelNameAndCost);
    QZ_BIND_MEMBER("m_pNodeNotEnough", engine::Node*, m_pNodeNotEnough);
    // The layout's name label is hidden and no pointer to it is kept; true tells the reader that
    // the name was handled.
    if (target == this && memberName == "m_pItemName") {
        node->setVisible(false);
        return true;
    }
    // A menu that swallows touches would keep them from what lies under the icon, such as a list's
    // row; with this off they go on to it.
    if (target == this && memberName == "itemMenu") {
        if (auto* menu = dynamic_cast<engine::Menu*>(node)) menu->setSwallowsTouches(false);
        return true;
    }
    return false;
}

// The icon resolves no selectors, so its own menu calls nothing in this class.
engine::SEL_MenuHandler QZ_NodeItem::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_NodeItem::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
