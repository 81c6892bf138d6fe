#include "Game/Arena/QZ_LayerArenaShop.h"

#include "Common/QZ_GameInfo.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketManager.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Campaign/QZ_NodeShopSlots.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ExplorerShopItemData.h"
#include "Game/Shop/QZ_ShopGoodsItem.h"
#include "Game/Shop/QZ_ShopGoodsReward.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using namespace ArenaIds;

namespace {
constexpr float kRefreshWait = 60.0f;
constexpr float kBuyWait = 600.0f;
constexpr int kCoinTintA = 9;
constexpr int kCoinTintB = 12;
constexpr int kRefreshGoldFloor = 9;
const engine::Color3B kShort{128, 0, 0};
const engine::Color3B kTint{0, 252, 255};
const char* const kCurrencies = "currency.xml";

QZ_Message* prompts() { return QZ_Message::sharedQZ_Message(); }
}  // namespace

QZ_LayerArenaShop* QZ_LayerArenaShop::create() {
    QZ_ExplorerManager* explorer = QZ_ExplorerManager::getInstance();
    if (!explorer->getExplorerDataByID(kArenaShopChapter)) return nullptr;
    auto* screen = new QZ_LayerArenaShop();
    return engine::autoreleasedIfInit(screen, screen->init(explorer->getShopByChapterId(kArenaShopChapter)));
}

QZ_LayerArenaShop::~QZ_LayerArenaShop() {
    unscheduleAllSelectors();
    QZ_Replies::unregisterAll(this);
    clearSlots();
    engine::safeRelease(m_shop);
    QZ_RELEASE_MEMBER_ARRAY(m_pCollect);
    QZ_RELEASE_MEMBER_ARRAY(m_pNode);
    QZ_RELEASE_MEMBER_ARRAY(m_gerNode);
    QZ_RELEASE_MEMBER_ARRAY(m_gerName);
    QZ_RELEASE_MEMBER_ARRAY(m_cost);
    QZ_RELEASE_MEMBER_ARRAY(m_moneyicon);
    engine::safeRelease(m_pRefreshTime);
    engine::safeRelease(m_pFreshCount);
    engine::safeRelease(m_pScore);
}

bool QZ_LayerArenaShop::init(QZ_ExplorerShop* shop) {
    if (!QZ_LayerWindow::init()) return false;
    m_shop = shop;
    engine::safeRetain(m_shop);
    QZ_Replies::registerAll(this, {kShopBuyCountsReply, kShopRefreshReply, kShopRefreshedPush},
                            callfuncND_selector(QZ_LayerArenaShop::onServerMsgRecv));
    QZ_PopupFrame::showRoleInfoHeader();
    m_root = QZ_LayoutFile::readInto(this, kArenaShopLayout, this);
    if (m_cost[0]) m_normalCost = m_cost[0]->getColor();
    if (m_shop && m_shop->getIsInit()) {
        onResetWnd();
    } else {
        if (m_root) m_root->setVisible(false);
        prompts()->showMessage("", kRefreshWait);
        QZ_ExplorerManager::getInstance()->cs_shop_buy_num();
    }
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerArenaShop::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("m_pCollect%d", engine::ControlButton*, m_pCollect, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNode%d", engine::Node*, m_pNode, 1);
    QZ_BIND_MEMBER_ARRAY("gerNode%d", engine::Node*, m_gerNode, 1);
    QZ_BIND_MEMBER_ARRAY("gerName%d", engine::LabelTTF*, m_gerName, 1);
    QZ_BIND_MEMBER_ARRAY("cost%d", engine::LabelTTF*, m_cost, 1);
    QZ_BIND_MEMBER_ARRAY("moneyicon%d", engine::Sprite*, m_moneyicon, 1);
    QZ_BIND_MEMBER("m_pRefreshTime", engine::LabelTTF*, m_pRefreshTime);
    QZ_BIND_MEMBER("m_pFreshCount", engine::LabelTTF*, m_pFreshCount);
    QZ_BIND_MEMBER("m_pScore", engine::LabelTTF*, m_pScore);
    return false;
}

engine::SEL_MenuHandler QZ_LayerArenaShop::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerArenaShop::onCloseClick);
    if (target == this && selectorName.size() > 14 && selectorName.compare(0, 5, "onGer") == 0 &&
        selectorName.compare(selectorName.size() - 11, 11, "DetailClick") == 0)
        return menu_selector(QZ_LayerArenaShop::onGerDetailClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerArenaShop::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onQuickFreeClick", QZ_LayerArenaShop::onQuickFreeClick);
    QZ_BIND_CONTROL("onGer1Clicked", QZ_LayerArenaShop::onGerN<1>);
    QZ_BIND_CONTROL("onGer2Clicked", QZ_LayerArenaShop::onGerN<2>);
    QZ_BIND_CONTROL("onGer3Clicked", QZ_LayerArenaShop::onGerN<3>);
    QZ_BIND_CONTROL("onGer4Clicked", QZ_LayerArenaShop::onGerN<4>);
    QZ_BIND_CONTROL("onGer5Clicked", QZ_LayerArenaShop::onGerN<5>);
    QZ_BIND_CONTROL("onGer6Clicked", QZ_LayerArenaShop::onGerN<6>);
    QZ_BIND_CONTROL("onGer7Clicked", QZ_LayerArenaShop::onGerN<7>);
    QZ_BIND_CONTROL("onGer8Clicked", QZ_LayerArenaShop::onGerN<8>);
    return nullptr;
}

void QZ_LayerArenaShop::clearSlots() {
    for (int i = 0; i < kSlots; ++i) {
        engine::safeRelease(m_entries[i]);
        engine::safeRelease(m_goods[i]);
        m_enough[i] = false;
    }
}

uint16_t QZ_LayerArenaShop::getSlotSellID(int slot) const {
    return slot >= 0 && slot < kSlots && m_entries[slot] ? m_entries[slot]->getSellID() : 0;
}

// Goods in list order fill the slots; an entry without goods is skipped and takes no slot.
void QZ_LayerArenaShop::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    if (m_pScore) m_pScore->setString(std::to_string(QZ_ArenaManager::getInstance()->getArenaScore()));
    if (m_root) m_root->setVisible(true);
    for (engine::Node* n : m_pNode)
        if (n) n->setVisible(true);
    clearSlots();
    int slot = 0;
    engine::Array* list = m_shop ? m_shop->getShopItemArray() : nullptr;
    for (unsigned i = 0; list && i < list->count() && slot < kSlots; ++i) {
        auto* entry = static_cast<QZ_ExplorerShopItemData*>(list->objectAtIndex(i));
        QZ_ShopGoodsItem* goods = QZ_ShopManager::getInstance()->getShopGoodsItemByID(entry->getSellID());
        if (!goods) continue;
        entry->retain();
        goods->retain();
        m_entries[slot] = entry;
        m_goods[slot] = goods;
        engine::Array* rewards = goods->getRewardArray();
        auto itemType = static_cast<uint16_t>(
            rewards->count() ? static_cast<QZ_ShopGoodsReward*>(rewards->objectAtIndex(0))->getRewardValue() : 0);
        if (m_gerNode[slot]) {
            m_gerNode[slot]->removeAllChildrenWithCleanup(true);
            if (QZ_NodeItem* icon = QZ_NodeItem::create(itemType)) {
                icon->setScale(1.0f);
                m_gerNode[slot]->addChild(icon);
            }
        }
        engine::log("QZ_LayerArenaShop: ItemSellId=%d, CoinType=%d, Price=%d", entry->getSellID(), goods->getCoinType(),
                    goods->getPrice());
        if (m_gerName[slot]) {
            char name[128] = {};
            ItemManager::getInstance()->realNameByTypeID(name, itemType);
            m_gerName[slot]->setString(name);
            CampaignText::colourByQuality(m_gerName[slot], CampaignText::itemQualityKey(itemType));
        }
        showPrice(slot, false);
        ++slot;
    }
    if (m_pFreshCount) m_pFreshCount->setString(std::to_string(ItemManager::getInstance()->getItemEntityCount(kRefreshToken)));
    schedule(schedule_selector(QZ_LayerArenaShop::updateRefreshTime), 1.0f);
    updateRefreshTime(0.0f);
}

void QZ_LayerArenaShop::showPrice(int slot, bool tint) {
    QZ_ShopGoodsItem* goods = m_goods[slot];
    if (!goods) return;
    int coin = goods->getCoinType();
    if (m_cost[slot]) m_cost[slot]->setString(std::to_string(goods->getPrice()));
    m_enough[slot] = QZ_ExplorerManager::getInstance()->isEngouCost(coin, goods->getPrice(), 0);
    if (m_cost[slot]) m_cost[slot]->setColor(m_enough[slot] ? m_normalCost : kShort);
    std::string icon = QZ_GameInfo::GetConfigValue(kCurrencies, coin, "Icon");
    if (m_moneyicon[slot]) {
        ItemManager::getInstance()->setSpriteFrame(m_moneyicon[slot], icon);
        if (tint && (coin == kCoinTintA || coin == kCoinTintB)) m_moneyicon[slot]->setColor(kTint);
    }
    engine::log("货币类型是 %d, 图标是 %s", coin, icon.c_str());
    // A buy limit below 0 is unlimited.
    if (m_pCollect[slot])
        m_pCollect[slot]->setEnabled(goods->getBuyNum() < 0 || m_entries[slot]->getBuyTimes() < goods->getBuyNum());
}

// Past the refresh time the server's push brings the new goods: the wait mask covers the screen.
void QZ_LayerArenaShop::updateRefreshTime(float) {
    if (QZ_NodeShopSlots::showTimeLeft(m_shop, m_pRefreshTime)) return;
    prompts()->showMessage("", kRefreshWait);
    unschedule(schedule_selector(QZ_LayerArenaShop::updateRefreshTime));
}

void QZ_LayerArenaShop::cs_shop_buy(uint16_t shopID, uint16_t sellID, uint8_t count) {
    if (!m_buyPending)
        SocketManager::getInstance()->registerResponseObject(kShopBuyReply, callfuncND_selector(QZ_LayerArenaShop::onServerMsgRecv), this);
    m_buyPending = true;
    prompts()->showMessage("", kBuyWait);
    QZ_ExplorerManager::getInstance()->cs_shop_buy(shopID, sellID, count);
}

void QZ_LayerArenaShop::onGerClicked(int slot) {
    if (slot < 0 || slot >= kSlots || !m_entries[slot] || !m_goods[slot] || !m_shop) return;
    if (m_enough[slot]) {
        cs_shop_buy(static_cast<uint16_t>(m_shop->getShop()), m_entries[slot]->getSellID(), 1);
        return;
    }
    QZ_NodeShopSlots::showShortOf(m_goods[slot]);
}

void QZ_LayerArenaShop::onQuickFreeClick(engine::Ref*, unsigned int) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    bool noToken = ItemManager::getInstance()->getItemEntityCount(kRefreshToken) < 1;
    if (noToken && static_cast<int64_t>(role->getGold()) + role->getGoldBoune() <= kRefreshGoldFloor) {
        prompts()->showMessage(QZ_TextMgr::getText("60000036").c_str());
        return;
    }
    prompts()->showMessage("", kRefreshWait);
    QZ_ExplorerManager::getInstance()->cs_shop_refresh(m_shop ? static_cast<uint16_t>(m_shop->getShop()) : 0);
    unschedule(schedule_selector(QZ_LayerArenaShop::updateRefreshTime));
}

// 10705 u8 result; 10721 u8 result; 10730 u16 shop id; 10702 (the counts, read by the manager).
void QZ_LayerArenaShop::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    switch (number) {
        case kShopBuyReply: {
            uint8_t result = 0;
            r.u8(result);
            if (result == 1) {
                for (int i = 0; i < kSlots; ++i) showPrice(i, true);
                prompts()->removeALLMessage();
                prompts()->showMessage(QZ_TextMgr::getText("10000578").c_str());
            }
            dirty();
            m_buyPending = false;
            if (SocketManager::exists()) SocketManager::getInstance()->unregisterResponseObject(kShopBuyReply, this);
            break;
        }
        case kShopRefreshReply: {
            uint8_t result = 0;
            r.u8(result);
            if (result == 1) {
                dirty();
                prompts()->removeALLMessage();
            }
            break;
        }
        case kShopRefreshedPush: {
            uint16_t shopID = 0;
            r.u16(shopID);
            if (m_shop && shopID == static_cast<uint16_t>(m_shop->getShop())) {
                prompts()->removeALLMessage();
                dirty();
            }
            break;
        }
        case kShopBuyCountsReply:
            prompts()->removeALLMessage();
            dirty();
            break;
        default:
            break;
    }
}

void QZ_LayerArenaShop::onCloseClick(engine::Ref*) {
    QZ_PopupFrame::hideRoleInfoHeader();
    popLayer(true);
}
