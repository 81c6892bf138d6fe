/*
 * Shows a shop's goods in a fixed set of slots and handles buying, refreshing and the countdown to
 * the next refresh. Opening draws at once from an initialised shop, or hides the layout and asks
 * the server for the buy counts first. onResetWnd rebuilds the slots, calling beforeSlots and
 * fillSlot on the way, and replies mark the panel dirty to have it redrawn. Entries, goods,
 * affordability flags and bound nodes share one slot index, and a click acts on what the last draw
 * stored there.
 */
#include "Game/Campaign/QZ_NodeShopSlots.h"

#include "Common/QZ_GameInfo.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Campaign/ExplorerIds.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_ExplorerShop.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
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
#include "engine/Sprite.h"

using namespace ExplorerIds;

namespace {
constexpr int kRefreshGoldFloor = 9;
const engine::Color3B kShort{128, 0, 0};
const char* const kCurrencies = "currency.xml";

QZ_Message* prompts() { return QZ_Message::sharedQZ_Message(); }
// The first reward describes the slot; null goods, a null array and an empty one all give null.
QZ_ShopGoodsReward* firstReward(QZ_ShopGoodsItem* goods) {
    engine::Array* rewards = goods ? goods->getRewardArray() : nullptr;
    return rewards && rewards->count() ? static_cast<QZ_ShopGoodsReward*>(rewards->objectAtIndex(0)) : nullptr;
}
}  // namespace

QZ_NodeShopSlots::~QZ_NodeShopSlots() {
    // The timer and the registrations go first, so that nothing calls into the panel while its
    // objects are being released.
    unscheduleAllSelectors();
    QZ_Replies::unregisterAll(this);
    // The buy reply is registered directly with the socket manager, so it needs its own removal;
    // exists() is asked first because the manager may already be gone.
    if (m_buyPending && SocketManager::exists()) SocketManager::getInstance()->unregisterResponseObject(kShopBuyReply, this);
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
}

bool QZ_NodeShopSlots::init(QZ_ExplorerShop* shop, QZ_ExplorerShop* kindShop, const char* layout) {
    if (!QZ_LayerWindow::init()) return false;
    // shop is preferred as the source of the goods, while the readiness test further down looks at
    // kindShop alone.
    setChapterData(shop ? shop : kindShop);
    // Done before the request at the end of init, whose reply is one of these.
    QZ_Replies::registerAll(this, {kShopBuyNumReply, kShopRefreshReply, kShopAutoRefreshPush},
                            callfuncND_selector(QZ_NodeShopSlots::onServerMsgRecv));
    m_root = QZ_LayoutFile::readInto(this, layout, this);
    // Taken before any price is drawn, as drawing may turn the label to the shortage colour. This
    // one colour then serves the other slots too.
    if (m_cost[0]) m_normalCost = m_cost[0]->getColor();
    onLayoutRead();
    if (kindShop && kindShop->getIsInit()) {
        onResetWnd();
    } else {
        // Stays hidden until the counts arrive; the redraw shows it again.
        if (m_root) m_root->setVisible(false);
        prompts()->showMessage(m_waitText, kRefreshWait);
        QZ_ExplorerManager::getInstance()->cs_shop_buy_num();
    }
    return true;
}

bool QZ_NodeShopSlots::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The closing 1 is the number of the first name, so "cost1" belongs to slot 0.
    QZ_BIND_MEMBER_ARRAY("m_pCollect%d", engine::ControlButton*, m_pCollect, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNode%d", engine::Node*, m_pNode, 1);
    QZ_BIND_MEMBER_ARRAY("gerNode%d", engine::Node*, m_gerNode, 1);
    QZ_BIND_MEMBER_ARRAY("gerName%d", engine::LabelTTF*, m_gerName, 1);
    QZ_BIND_MEMBER_ARRAY("cost%d", engine::LabelTTF*, m_cost, 1);
    QZ_BIND_MEMBER_ARRAY("moneyicon%d", engine::Sprite*, m_moneyicon, 1);
    QZ_BIND_MEMBER("m_pRefreshTime", engine::LabelTTF*, m_pRefreshTime);
    QZ_BIND_MEMBER("m_pFreshCount", engine::LabelTTF*, m_pFreshCount);
    return false;
}

engine::SEL_MenuHandler QZ_NodeShopSlots::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    // The layout knows handlers by name alone, so each slot has its own template instance. A
    // further slot needs a line here and one in the control table.
    QZ_BIND_MENU("onGer1DetailClick", QZ_NodeShopSlots::onGerDetailN<1>);
    QZ_BIND_MENU("onGer2DetailClick", QZ_NodeShopSlots::onGerDetailN<2>);
    QZ_BIND_MENU("onGer3DetailClick", QZ_NodeShopSlots::onGerDetailN<3>);
    QZ_BIND_MENU("onGer4DetailClick", QZ_NodeShopSlots::onGerDetailN<4>);
    QZ_BIND_MENU("onGer5DetailClick", QZ_NodeShopSlots::onGerDetailN<5>);
    QZ_BIND_MENU("onGer6DetailClick", QZ_NodeShopSlots::onGerDetailN<6>);
    QZ_BIND_MENU("onGer7DetailClick", QZ_NodeShopSlots::onGerDetailN<7>);
    QZ_BIND_MENU("onGer8DetailClick", QZ_NodeShopSlots::onGerDetailN<8>);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeShopSlots::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_NodeShopSlots::onCloseClick);
    QZ_BIND_CONTROL("onQuickFreeClick", QZ_NodeShopSlots::onQuickFreeClick);
    QZ_BIND_CONTROL("onGer1Clicked", QZ_NodeShopSlots::onGerN<1>);
    QZ_BIND_CONTROL("onGer2Clicked", QZ_NodeShopSlots::onGerN<2>);
    QZ_BIND_CONTROL("onGer3Clicked", QZ_NodeShopSlots::onGerN<3>);
    QZ_BIND_CONTROL("onGer4Clicked", QZ_NodeShopSlots::onGerN<4>);
    QZ_BIND_CONTROL("onGer5Clicked", QZ_NodeShopSlots::onGerN<5>);
    QZ_BIND_CONTROL("onGer6Clicked", QZ_NodeShopSlots::onGerN<6>);
    QZ_BIND_CONTROL("onGer7Clicked", QZ_NodeShopSlots::onGerN<7>);
    QZ_BIND_CONTROL("onGer8Clicked", QZ_NodeShopSlots::onGerN<8>);
    return nullptr;
}

void QZ_NodeShopSlots::setChapterData(QZ_ExplorerShop* shop) {
    // Retained before the old one is released: if the same shop is set again, releasing first
    // could free it.
    engine::safeRetain(shop);
    engine::safeRelease(m_shop);
    m_shop = shop;
}

// Gives back the references onResetWnd took, so it has to run before the slots are filled again.
void QZ_NodeShopSlots::clearSlots() {
    for (int i = 0; i < kSlots; ++i) {
        engine::safeRelease(m_entries[i]);
        engine::safeRelease(m_goods[i]);
        m_enough[i] = false;
    }
}

// Gives 0 for an empty slot or one out of range.
uint16_t QZ_NodeShopSlots::getSlotSellID(int slot) const {
    return slot >= 0 && slot < kSlots && m_entries[slot] ? m_entries[slot]->getSellID() : 0;
}

int QZ_NodeShopSlots::rewardValue(int slot) const {
    QZ_ShopGoodsReward* reward = slot >= 0 && slot < kSlots ? firstReward(m_goods[slot]) : nullptr;
    return reward ? reward->getRewardValue() : 0;
}

int QZ_NodeShopSlots::rewardType(int slot) const {
    QZ_ShopGoodsReward* reward = slot >= 0 && slot < kSlots ? firstReward(m_goods[slot]) : nullptr;
    return reward ? reward->getRewardType() : 0;
}

// Goods in list order fill the slots; an entry without goods is skipped and takes no slot.
void QZ_NodeShopSlots::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    if (m_root) m_root->setVisible(true);
    for (engine::Node* n : m_pNode)
        if (n) n->setVisible(true);
    clearSlots();
    beforeSlots();
    int slot = 0;
    engine::Array* list = m_shop ? m_shop->getShopItemArray() : nullptr;
    // The slot number moves on when goods are placed: if the second of three entries has no goods,
    // the third lands in slot 1.
    for (unsigned i = 0; list && i < list->count() && slot < kSlots; ++i) {
        auto* entry = static_cast<QZ_ExplorerShopItemData*>(list->objectAtIndex(i));
        QZ_ShopGoodsItem* goods = QZ_ShopManager::getInstance()->getShopGoodsItemByID(entry->getSellID());
        if (!goods) continue;
        // Both are retained so that a later click can still use them if the managers change their
        // lists before the next redraw.
        entry->retain();
        goods->retain();
        m_entries[slot] = entry;
        m_goods[slot] = goods;
        // Without this, the icons of the previous draw would pile up under the new one.
        if (m_gerNode[slot]) m_gerNode[slot]->removeAllChildrenWithCleanup(true);
        fillSlot(slot, rewardValue(slot));
        // Needs the entry and the goods stored above, as it reads them by slot.
        showPrice(slot);
        ++slot;
    }
    // onQuickFreeClick reads this text back as the number of tokens.
    if (m_pFreshCount) m_pFreshCount->setString(std::to_string(ItemManager::getInstance()->getItemEntityCount(kRefreshTokenItem)));
    // Scheduled before the direct call, so that a time already past can stop the timer again; the
    // direct call also fills the label without a second's delay.
    schedule(schedule_selector(QZ_NodeShopSlots::updateRefreshTime), 1.0f);
    updateRefreshTime(0.0f);
}

bool QZ_NodeShopSlots::drawPrice(int slot, QZ_ShopGoodsItem* goods) {
    bool enough = showCost(goods, m_cost[slot], m_moneyicon[slot], m_normalCost);
    engine::Color3B tint{255, 255, 255};
    // iconTint both fills the colour and tells whether to apply it; otherwise the icon keeps its
    // present colour.
    if (m_moneyicon[slot] && iconTint(goods->getCoinType(), tint)) m_moneyicon[slot]->setColor(tint);
    return enough;
}

void QZ_NodeShopSlots::showShortage(int slot) { showShortOf(m_goods[slot]); }

void QZ_NodeShopSlots::fillItemSlot(int slot, uint16_t typeID) {
    if (m_gerNode[slot]) {
        m_gerNode[slot]->setScale(1.0f);
        if (QZ_NodeItem* icon = QZ_NodeItem::create(typeID)) m_gerNode[slot]->addChild(icon);
    }
    if (m_gerName[slot]) {
        // Filled with zeros, so the label gets an empty text if no name is written into it.
        char name[128] = {};
        ItemManager::getInstance()->realNameByTypeID(name, typeID);
        m_gerName[slot]->setString(name);
        CampaignText::colourByQuality(m_gerName[slot], CampaignText::itemQualityKey(typeID));
    }
}

// Also enables the buy button: with a limit of 3 it is on after 2 purchases and off after 3.
void QZ_NodeShopSlots::showPrice(int slot) {
    QZ_ShopGoodsItem* goods = m_goods[slot];
    // onBought calls this for the empty slots too.
    if (!goods) return;
    // Kept for onGerClicked, which does not compare the price with the balance again.
    m_enough[slot] = drawPrice(slot, goods);
    // A buy limit below 0 is unlimited.
    if (m_pCollect[slot])
        m_pCollect[slot]->setEnabled(goods->getBuyNum() < 0 || m_entries[slot]->getBuyTimes() < goods->getBuyNum());
}

// The label and the icon may each be null; the answer about affordability is the same without
// them.
bool QZ_NodeShopSlots::showCost(QZ_ShopGoodsItem* goods, engine::LabelTTF* cost, engine::Sprite* icon,
                                const engine::Color3B& normal) {
    if (!goods) return false;
    int coin = goods->getCoinType();
    bool enough = QZ_ExplorerManager::getInstance()->isEngouCost(coin, goods->getPrice(), 0);
    if (cost) {
        cost->setString(std::to_string(goods->getPrice()));
        cost->setColor(enough ? normal : kShort);
    }
    if (icon) ItemManager::getInstance()->setSpriteFrame(icon, QZ_GameInfo::GetConfigValue(kCurrencies, coin, "Icon"));
    return enough;
}

void QZ_NodeShopSlots::showShortOf(QZ_ShopGoodsItem* goods) {
    if (!goods) return;
    std::string name = QZ_GameInfo::GetConfigValue(kCurrencies, goods->getCoinType(), "Name");
    // The message is the currency's name followed by the words for "not enough".
    prompts()->showMessage((name + "不足").c_str());
}

// Past the refresh time the server's push brings the new goods: the wait toast covers the panel.
bool QZ_NodeShopSlots::showTimeLeft(const QZ_ExplorerShop* shop, engine::LabelTTF* label) {
    // A null shop counts as closing at 0, which leaves a negative rest and the text 00:00:00. The
    // 64-bit subtraction keeps a past time negative.
    int64_t left = (shop ? int64_t(shop->getCloseTime()) : 0) - int64_t(SocketClient::getInstance()->getServerTime());
    if (label) label->setString(left >= 0 ? QZ_PopupFrame::hoursMinutesSeconds(static_cast<uint32_t>(left)) : "00:00:00");
    // Exactly 0 seconds still counts as time left.
    return left >= 0;
}

void QZ_NodeShopSlots::updateRefreshTime(float) {
    if (showTimeLeft(m_shop, m_pRefreshTime)) return;
    prompts()->showMessage(m_waitText, kRefreshWait);
    // Stopped so that the wait message is not shown again every second; the redraw after the push
    // schedules the timer anew.
    unschedule(schedule_selector(QZ_NodeShopSlots::updateRefreshTime));
}

void QZ_NodeShopSlots::cs_shop_buy(uint16_t shopID, uint16_t sellID, uint8_t count) {
    // A second purchase before the reply arrives reuses the registration; onBuyReply removes it
    // and clears the flag.
    if (!m_buyPending)
        SocketManager::getInstance()->registerResponseObject(kShopBuyReply, callfuncND_selector(QZ_NodeShopSlots::onServerMsgRecv), this);
    m_buyPending = true;
    prompts()->showMessage("", kBuyWait);
    QZ_ExplorerManager::getInstance()->cs_shop_buy(shopID, sellID, count);
}

void QZ_NodeShopSlots::onGerClicked(int slot) {
    if (slot < 0 || slot >= kSlots || !m_entries[slot] || !m_goods[slot] || !m_shop) return;
    // The flag dates from the last time the price was drawn; a slot without enough money sends
    // nothing and names the currency that is short.
    if (m_enough[slot]) {
        cs_shop_buy(static_cast<uint16_t>(m_shop->getShop()), m_entries[slot]->getSellID(), 1);
        return;
    }
    showShortage(slot);
}

// One token is enough, or at least 10 gold: 0 tokens with 9 gold is refused with a message.
bool QZ_NodeShopSlots::canRefresh(int tokens, int64_t gold) const {
    if (tokens >= 1 || gold > kRefreshGoldFloor) return true;
    prompts()->showMessage("元宝和刷新令都不足");
    return false;
}

// The count shown, not the bag, decides: a count drawn before a bag change still holds.
void QZ_NodeShopSlots::onQuickFreeClick(engine::Ref*, unsigned int) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // A missing label or a text that is not a number counts as 0 tokens, and then the gold
    // decides.
    int shown = m_pFreshCount ? std::atoi(m_pFreshCount->getString().c_str()) : 0;
    // Widened before adding, so the sum of the two gold amounts cannot overflow an int.
    if (!canRefresh(shown, int64_t(role->getGold()) + role->getGoldBoune())) return;
    prompts()->showMessage(m_waitText, kRefreshWait);
    QZ_ExplorerManager::getInstance()->cs_shop_refresh(m_shop ? static_cast<uint16_t>(m_shop->getShop()) : 0);
    // Stops the countdown, which could otherwise run out and put up its own wait message during
    // the request; a redraw starts it again.
    unschedule(schedule_selector(QZ_NodeShopSlots::updateRefreshTime));
}

void QZ_NodeShopSlots::onBought() {
    // A purchase changes the balance, so what the other slots can afford is worked out again as
    // well.
    for (int i = 0; i < kSlots; ++i) showPrice(i);
    // Must come before the success text, which it would otherwise take down along with the wait
    // message.
    prompts()->removeALLMessage();
    prompts()->showMessage(QZ_TextMgr::getText("10000578").c_str());
}

void QZ_NodeShopSlots::onBuyReply(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint8_t result = 0;
    r.u8(result);
    if (result == 1) onBought();
    // Asked for whatever the result, so the slots are rebuilt after a refused purchase too.
    dirty();
    // Undoes what cs_shop_buy set up, so the next purchase registers again.
    m_buyPending = false;
    if (SocketManager::exists()) SocketManager::getInstance()->unregisterResponseObject(kShopBuyReply, this);
}

// 10705 u8 result; 10721 u8 result; 10730 u16 shop id; 10702 (the counts, read by the manager).
void QZ_NodeShopSlots::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    if (number == kShopBuyReply) {
        // Handed over before r has read anything, because onBuyReply sets up its own reader on the
        // buffer.
        onBuyReply(buffer);
    } else if (number == kShopRefreshReply) {
        uint8_t result = 0;
        r.u8(result);
        if (result == 1) {
            dirty();
            prompts()->removeALLMessage();
        }
    } else if (number == kShopAutoRefreshPush) {
        uint16_t shopID = 0;
        // A push for another shop is ignored. The shop number is narrowed to 16 bits, the width
        // the push carries.
        if (r.u16(shopID) && m_shop && shopID == static_cast<uint16_t>(m_shop->getShop())) {
            prompts()->removeALLMessage();
            dirty();
        }
    } else if (number == kShopBuyNumReply) {
        // Ends the wait begun in init; the redraw makes the hidden layout visible.
        prompts()->removeALLMessage();
        dirty();
    }
}

// The hub opens its screen again in the panel's place.
void QZ_NodeShopSlots::onCloseClick(engine::Ref*, unsigned int) {
    // The hub's redraw may drop this panel, which must live until the handler returns.
    engine::RetainScope keep(this);
    QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::findHub(this);
    // A panel that is not below a hub falls back to the running one; with neither, the click does
    // nothing.
    if (!hub) hub = QZ_LayerMainCampaign::runningHub();
    if (hub) hub->onResetWnd();
}
