/*
 * Builds an auction row from its layout and fills it with the picture and name of the reward that
 * the auction data holds for the row's id. Creation stores the id, reads the layout to bind the
 * nodes, then runs onResetWnd, which can run again to refresh. The static reward helpers use no
 * row state, so other views can draw the same picture and name from a reward.
 */
#include "Game/Shop/QZ_NodeAuctionItem.h"

#include <vector>

#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Shop/AuctionViewIds.h"
#include "Game/Shop/QZ_AuctionData.h"
#include "Game/Social/p_items.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/LabelTTF.h"

QZ_NodeAuctionItem* QZ_NodeAuctionItem::create(uint16_t id) {
    auto* row = new QZ_NodeAuctionItem();
    return engine::autoreleasedIfInit(row, row->init(id));
}

QZ_NodeAuctionItem::~QZ_NodeAuctionItem() {
    engine::safeRelease(m_pNodeSize);
    engine::safeRelease(m_pActive);
    engine::safeRelease(m_pIcon);
    engine::safeRelease(m_pName);
}

bool QZ_NodeAuctionItem::init(uint16_t id) {
    if (!QZ_LayerWindow::init()) return false;
    m_id = id;
    QZ_LayoutFile::readInto(this, AuctionView::kRowLayout, this);
    onResetWnd();
    return true;
}

bool QZ_NodeAuctionItem::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pActive", engine::Node*, m_pActive);
    QZ_BIND_MEMBER("m_pIcon", engine::Node*, m_pIcon);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    return false;
}

engine::SEL_MenuHandler QZ_NodeAuctionItem::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeAuctionItem::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Node* QZ_NodeAuctionItem::rewardIcon(const QZ_RewardData* reward) {
    if (!reward) return nullptr;
    p_item_view_ item;
    // An item wins over a general: when the reward has both, only the item is pictured. The
    // general is tried only if the item query fails, not if the item's node cannot be created.
    if (reward->queryRewardItemByIndex(item, 0)) {
        QZ_NodeItem* node = QZ_NodeItem::create(item.itemTypeID);
        if (node) node->setNum(item.itemNum, true);
        return node;
    }
    p_ger_view_ ger;
    if (reward->queryRewardGerByIndex(ger, 0)) return QZ_NodeGer::create(ger.gerTypeID, 0, 0);
    return nullptr;
}

std::string QZ_NodeAuctionItem::rewardName(const QZ_RewardData* reward) {
    std::vector<p_items> entries;
    if (!reward || !reward->getAllItemsDetail(entries) || entries.empty()) return std::string();
    return entries.front().name;
}

void QZ_NodeAuctionItem::placeIcon(engine::Node* holder, const QZ_RewardData* reward) {
    if (!holder) return;
    // Clearing first keeps repeated resets from stacking icons, and a reward without a picture
    // leaves the holder empty.
    holder->removeAllChildrenWithCleanup(true);
    if (engine::Node* icon = rewardIcon(reward)) {
        const engine::Size area = holder->getContentSize();
        icon->setPosition(engine::Point(area.width / 2, area.height / 2));
        holder->addChild(icon);
    }
}

void QZ_NodeAuctionItem::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    const p_auction_info* info = QZ_AuctionData::getInstance()->getBaseInfo(m_id);
    const QZ_RewardData* reward = info ? info->getReward() : nullptr;
    // Without auction data or a reward, the row keeps whatever picture and name it had.
    if (!reward) return;
    placeIcon(m_pIcon, reward);
    if (m_pName) m_pName->setString(rewardName(reward));
}

void QZ_NodeAuctionItem::setActive(bool active) {
    if (m_pActive) m_pActive->setVisible(active);
}

// The mark's visibility is the only selection state, so a row whose layout lacks it reads as
// inactive even after setActive(true).
bool QZ_NodeAuctionItem::isActive() const { return m_pActive && m_pActive->isVisible(); }
