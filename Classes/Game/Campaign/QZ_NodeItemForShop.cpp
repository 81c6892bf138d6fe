/*
 * Shows one goods entry of the item shop and starts its purchase. setShopItemData takes the entry,
 * looks up its goods by sell ID, draws picture, name and description, and ends in onResetWnd,
 * which draws the price and the remaining count. onResetWnd can also be called alone after a
 * purchase, since it reads the bought count afresh. The m_enough it stores decides whether
 * clickbuy sends the request or shows what is short.
 */
#include "Game/Campaign/QZ_NodeItemForShop.h"

#include "Common/QZ_GameInfo.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_ExplorerShop.h"
#include "Game/Campaign/QZ_NodeItemShop.h"
#include "Game/Campaign/QZ_NodeShopSlots.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Shop/QZ_ExplorerShopItemData.h"
#include "Game/Shop/QZ_ShopGoodsItem.h"
#include "Game/Shop/QZ_ShopGoodsReward.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/NodeSearch.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* kLayout = "ccbfiles/obj_item_shopunit_2.ccbi";
constexpr int kDetailZOrder = 4;
constexpr uint16_t kUnlimitedText = 31;  // "gameinfo.xml" description of an unlimited goods
}  // namespace

QZ_NodeItemForShop* QZ_NodeItemForShop::create() {
    auto* cell = new QZ_NodeItemForShop();
    return engine::autoreleasedIfInit(cell, cell->init());
}

QZ_NodeItemForShop::~QZ_NodeItemForShop() {
    // The entry and its goods are retained by setShopItemData, so they are given back here with
    // the layout nodes.
    engine::safeRelease(m_item);
    engine::safeRelease(m_goods);
    engine::safeRelease(itemname);
    engine::safeRelease(num);
    engine::safeRelease(moneyicon);
    engine::safeRelease(money);
    engine::safeRelease(canbuynum);
    engine::safeRelease(PositionSign);
    engine::safeRelease(m_pDiscribe);
    engine::safeRelease(size);
    engine::safeRelease(buy);
    engine::safeRelease(scrollmenu);
}

bool QZ_NodeItemForShop::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Keeps the colour the layout gave the price, before the first onResetWnd hands it to showCost
    // as the normal colour.
    if (money) m_normalMoney = money->getColor();
    return true;
}

bool QZ_NodeItemForShop::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("itemname", engine::LabelTTF*, itemname);
    QZ_BIND_MEMBER("num", engine::LabelTTF*, num);
    QZ_BIND_MEMBER("moneyicon", engine::Sprite*, moneyicon);
    QZ_BIND_MEMBER("money", engine::LabelTTF*, money);
    QZ_BIND_MEMBER("canbuynum", engine::LabelTTF*, canbuynum);
    QZ_BIND_MEMBER("PositionSign", engine::Node*, PositionSign);
    QZ_BIND_MEMBER("m_pDiscribe", engine::LabelTTF*, m_pDiscribe);
    QZ_BIND_MEMBER("size", engine::Node*, size);
    QZ_BIND_MEMBER("buy", engine::MenuItem*, buy);
    QZ_BIND_MEMBER("scrollmenu", engine::Node*, scrollmenu);
    return false;
}

engine::SEL_MenuHandler QZ_NodeItemForShop::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("clickbuy", QZ_NodeItemForShop::clickbuy);
    QZ_BIND_MENU("onDetailClicked", QZ_NodeItemForShop::onDetailClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeItemForShop::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The item shop measures a probe cell with this to size its table rows; a layout without the
// "size" node gives a default Size.
engine::Size QZ_NodeItemForShop::getCellSize() const { return size ? size->getContentSize() : engine::Size(); }

void QZ_NodeItemForShop::setShopItemData(QZ_ExplorerShopItemData* item) {
    // The new entry is retained before the old one is released, so setting the same entry again
    // cannot destroy it in between. The goods below follow the same order.
    engine::safeRetain(item);
    engine::safeRelease(m_item);
    m_item = item;
    QZ_ShopGoodsItem* goods = item ? QZ_ShopManager::getInstance()->getShopGoodsItemByID(item->getSellID()) : nullptr;
    engine::safeRetain(goods);
    engine::safeRelease(m_goods);
    m_goods = goods;
    // Removes the picture of the former entry, so that a second call does not stack pictures.
    if (PositionSign) PositionSign->removeAllChildrenWithCleanup(true);
    QZ_ShopGoodsReward* reward = m_goods ? m_goods->getFirstReward() : nullptr;
    if (reward) {
        auto typeID = static_cast<uint16_t>(reward->getRewardValue());
        // Zeroed, so the name is an empty string if the lookup writes nothing.
        char name[128] = {};
        engine::Node* picture = nullptr;
        // Reward type 0 is a general, other types are items; the type decides how the same ID is
        // drawn and named.
        if (reward->getRewardType() != 0) {
            picture = QZ_NodeItem::create(typeID);
            ItemManager::getInstance()->realNameByTypeID(name, typeID);
        } else {
            picture = QZ_NodeGer::create(typeID, 0, 0);
            QZ_GerManager::getInstance()->getGerRealNameWithType(name, typeID);
        }
        if (picture && PositionSign) PositionSign->addChild(picture);
        if (itemname) itemname->setString(name);
        // A count per purchase below 1 shows as two blanks, 5 shows as "5".
        if (num) num->setString(reward->getBuyNumOnce() < 1 ? std::string("  ") : std::to_string(reward->getBuyNumOnce()));
    }
    if (m_goods && m_pDiscribe) m_pDiscribe->setString(m_goods->getGoodsDescription());
    // Runs for a null entry too, because it is what disables the buy button then.
    onResetWnd();
}

// A buy limit of -1 is unlimited: the button stays enabled.
void QZ_NodeItemForShop::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Comes before the early return below, so m_enough is renewed even when there are no goods.
    m_enough = QZ_NodeShopSlots::showCost(m_goods, money, moneyicon, m_normalMoney);
    if (!m_goods || !m_item) {
        if (buy) buy->setEnabled(false);
        return;
    }
    int max = m_goods->getBuyNum();
    int bought = m_item->getBuyTimes();
    // Must be tested before the arithmetic below: with 2 bought, -1 would show -3 left and disable
    // the button.
    if (max == -1) {
        if (canbuynum) canbuynum->setString(QZ_GameInfo::GetDescription("gameinfo.xml", kUnlimitedText));
        if (buy) buy->setEnabled(true);
        return;
    }
    // With a limit of 5 and 2 bought this shows 3 and leaves the button on; at 5 bought it shows 0
    // and turns it off.
    if (canbuynum) canbuynum->setString(std::to_string(max - bought));
    if (buy) buy->setEnabled(bought < max);
}

void QZ_NodeItemForShop::clickbuy(engine::Ref*) {
    if (!m_item || !m_goods) return;
    // Uses the result of the last onResetWnd, so a change in what the player owns counts only
    // after a redraw.
    if (!m_enough) {
        QZ_NodeShopSlots::showShortOf(m_goods);
        return;
    }
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    // An open tutorial takes the tap as its step done before the request goes out; a tap stopped
    // above for want of means does not count.
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
    // The request is sent by the enclosing item shop, so a cell outside one buys nothing.
    QZ_NodeItemShop* shop = engine::findAncestor<QZ_NodeItemShop>(this);
    QZ_ExplorerShop* itemShop = QZ_ExplorerManager::getInstance()->getItemShop();
    if (shop && itemShop) shop->cs_shop_buy(static_cast<uint16_t>(itemShop->getShop()), m_item->getSellID(), 1);
}

void QZ_NodeItemForShop::onDetailClicked(engine::Ref*) {
    QZ_ShopGoodsReward* reward = m_goods ? m_goods->getFirstReward() : nullptr;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!reward || !scene) return;
    auto typeID = static_cast<uint16_t>(reward->getRewardValue());
    engine::Node* detail = nullptr;
    if (reward->getRewardType() == 0) detail = QZ_LayerGerDetail::create(static_cast<short>(typeID), 0);
    else detail = QZ_LayerItemDetail::createByType(typeID);
    // Added to the running scene and not to this cell, so the detail does not scroll with the
    // table.
    if (detail) scene->addChild(detail, kDetailZOrder);
}
