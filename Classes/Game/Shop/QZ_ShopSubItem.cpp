/*
 * Draws one goods cell and starts its purchase. Creation binds the layout's nodes to members, then
 * fills them from the goods and its first reward. A click either sends a purchase of one unit or
 * hands the choice of a count to a popup on the enclosing list. Nothing on the cell changes at the
 * click: the server's reply marks it dirty so that stock and button are drawn again.
 */
#include "Game/Shop/QZ_ShopSubItem.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Shop/QZ_ShopBase.h"
#include "Game/Shop/QZ_ShopBatchBuy.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Shop/ShopIds.h"
#include "Game/Shop/ShopScreenKit.h"
#include "Game/Shop/ShopViewIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/NodeSearch.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {
void setText(engine::LabelTTF* label, const std::string& text) {
    // A layout need not name every label; one it leaves out stays null and is skipped here.
    if (label) label->setString(text);
}

// The nearest ancestor that is a goods list.
QZ_ShopBase* enclosingList(engine::Node* node) {
    // Null when the cell hangs outside a goods list, so callers must check before pushing a layer.
    return engine::findAncestor<QZ_ShopBase>(node);
}

constexpr int kPopupZOrder = 4;
}  // namespace

QZ_ShopSubItem* QZ_ShopSubItem::create(uint16_t shopID, QZ_ShopGoodsItem* goods, bool variant) {
    auto* cell = new QZ_ShopSubItem();
    return engine::autoreleasedIfInit(cell, cell->init(shopID, goods, variant));
}

QZ_ShopSubItem::QZ_ShopSubItem() {
    SocketManager::getInstance()->registerResponseObject(
        ShopMsg::kBuyReply, callfuncND_selector(QZ_ShopSubItem::onServerMsgRecv), this);
}

QZ_ShopSubItem::~QZ_ShopSubItem() {
    // The manager is only reached while the socket client lives, so a cell destroyed after it
    // leaves the registration alone.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_goods);
    engine::safeRelease(m_pItemName);
    engine::safeRelease(m_pNum);
    engine::safeRelease(m_pMoney);
    engine::safeRelease(m_pMoneyIcon);
    engine::safeRelease(m_pCanBuyNum);
    engine::safeRelease(m_pPositionSign);
    engine::safeRelease(m_pDiscribe);
    engine::safeRelease(m_pSize);
    engine::safeRelease(m_pBuy);
}

bool QZ_ShopSubItem::init(uint16_t shopID, QZ_ShopGoodsItem* goods, bool variant) {
    if (!QZ_LayerWindow::init()) return false;
    m_shopID = shopID;
    m_goods = goods;
    // The cell keeps its own reference, given back in the destructor, so the goods outlives a
    // catalogue that drops it.
    if (m_goods) m_goods->retain();
    // The layout must be read before the reset below, which writes into the nodes bound here;
    // until then they are all null.
    QZ_LayoutFile::readInto(this, variant ? kLayoutVariant : kLayout, this);
    onResetWnd();
    return true;
}

engine::Size QZ_ShopSubItem::getCellSize() const { return m_pSize ? m_pSize->getContentSize() : engine::Size(); }

bool QZ_ShopSubItem::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                               engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("itemname", engine::LabelTTF*, m_pItemName);
    QZ_BIND_MEMBER("num", engine::LabelTTF*, m_pNum);
    QZ_BIND_MEMBER("money", engine::LabelTTF*, m_pMoney);
    QZ_BIND_MEMBER("moneyicon", engine::Sprite*, m_pMoneyIcon);
    QZ_BIND_MEMBER("canbuynum", engine::LabelTTF*, m_pCanBuyNum);
    QZ_BIND_MEMBER("PositionSign", engine::Node*, m_pPositionSign);
    QZ_BIND_MEMBER("m_pDiscribe", engine::LabelTTF*, m_pDiscribe);
    QZ_BIND_MEMBER("size", engine::Node*, m_pSize);
    QZ_BIND_MEMBER("buy", engine::MenuItemImage*, m_pBuy);
    if (target == this && memberName == "scrollmenu") {
        // The menu lets touches through, so a drag that begins on a button can still scroll the
        // list beneath.
        if (auto* menu = dynamic_cast<engine::Menu*>(node)) menu->setSwallowsTouches(false);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_ShopSubItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("clickbuy", QZ_ShopSubItem::clickbuy);
    QZ_BIND_MENU("onDetailClicked", QZ_ShopSubItem::onDetailClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_ShopSubItem::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// A goods without rewards leaves the layout as it is.
void QZ_ShopSubItem::onResetWnd() {
    if (!m_goods) return;
    QZ_ShopGoodsReward* reward = m_goods->getFirstReward();
    if (!reward) return;
    uint8_t kind = m_goods->getCoinType();
    setText(m_pItemName, m_goods->getGoodsName());
    setText(m_pNum, " ");
    setText(m_pMoney, QZ_Format::fill("%s:%d", ShopScreenKit::currencyName(kind), m_goods->getPrice()));
    if (m_pMoneyIcon) ItemManager::getInstance()->setSpriteFrame(m_pMoneyIcon, ShopScreenKit::currencyIcon(kind));
    // The unlimited mark is -1 and must be caught before the subtraction: with 3 bought it would
    // show -4. A limited goods with BuyNum 10 and 3 bought shows 7.
    if (m_goods->getBuyNum() == ShopIds::kUnlimited)
        setText(m_pCanBuyNum, QZ_GameInfo::GetDescription("gameinfo.xml", ShopView::kUnlimitedText));
    else
        setText(m_pCanBuyNum, QZ_Format::fill("%d", int64_t(m_goods->getBuyNum()) - m_goods->getRealBuyNum()));
    if (m_pPositionSign) {
        // A reset can run again on the same cell; without this the new picture would be stacked on
        // the old one.
        m_pPositionSign->removeAllChildrenWithCleanup(true);
        engine::Node* picture = nullptr;
        // Reward type 0 is a general, any other type an item; the reward value is the id in both
        // cases. onDetailClicked makes the same choice and must stay in step.
        if (reward->getRewardType() != 0) picture = QZ_NodeItem::create(static_cast<uint16_t>(reward->getRewardValue()));
        else picture = QZ_NodeGer::create(static_cast<unsigned short>(reward->getRewardValue()), 0, 0);
        if (picture) m_pPositionSign->addChild(picture);
    }
    setText(m_pDiscribe, m_goods->getGoodsDescription());
    if (m_pBuy) m_pBuy->setEnabled(QZ_ShopManager::getInstance()->shopGoodsCanBuy(m_goods));
}

// The ingot shop checks the balance and asks for a count (one unit during the guide); other shops
// buy one unit. Goods of the ingot shop in another currency have no balance to check: one unit.
void QZ_ShopSubItem::clickbuy(engine::Ref*) {
    if (!m_goods) return;
    uint16_t goodsID = m_goods->getGoodsID();
    uint8_t kind = m_goods->getCoinType();
    int64_t balance = 0;
    // The balance is only asked for in the ingot shop, and a currency without one skips the whole
    // block and goes straight to the single purchase.
    if (m_shopID == ShopView::kIngotShopID && ShopScreenKit::balance(kind, balance)) {
        // A balance equal to the price is enough: at price 100, 99 ends here with the notice and
        // 100 goes on.
        if (balance < m_goods->getPrice()) {
            ShopScreenKit::showNotEnough(kind);
            return;
        }
        // Outside the guide the popup takes over and the return keeps the single purchase below
        // from being sent as well, even when no list was found. During the guide control falls
        // through to that purchase.
        if (!ShopScreenKit::tutorialRunning()) {
            if (QZ_ShopBase* list = enclosingList(this))
                list->pushLayer(QZ_ShopBatchBuy::create(m_shopID, goodsID, kind, m_goods->getPrice()), false);
            return;
        }
    }
    QZ_ShopManager::getInstance()->cs_shop_buy(m_shopID, goodsID, 1);
    // The guide step counts as done right after the request, without waiting for the server's
    // answer.
    ShopScreenKit::completeTutorialStep();
}

void QZ_ShopSubItem::onDetailClicked(engine::Ref*) {
    QZ_ShopGoodsReward* reward = m_goods ? m_goods->getFirstReward() : nullptr;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!reward || !scene) return;
    engine::Node* popup = nullptr;
    if (reward->getRewardType() != 0) popup = QZ_LayerItemDetail::createByType(static_cast<uint16_t>(reward->getRewardValue()));
    else popup = QZ_LayerGerDetail::create(static_cast<short>(reward->getRewardValue()), 0);
    // The popup joins the running scene, not the cell, so it neither scrolls with the list nor
    // goes when the cell does.
    if (popup) scene->addChild(popup, kPopupZOrder);
}

void QZ_ShopSubItem::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    // No goods id is compared, so a reply to another cell's purchase marks this one too.
    if (QZ_Replies::open(response, number) && number == ShopMsg::kBuyReply) dirty();
}
