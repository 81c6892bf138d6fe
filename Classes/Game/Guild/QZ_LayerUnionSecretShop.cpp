/*
 * Presents the guild shop's current offer in numbered slots and sends the purchases and refreshes.
 * Everything drawn comes from shared shop and item data: the offer is a list of sell ids, each
 * resolved to goods whose first reward supplies the icon and the name. Taps raise a long wait mask
 * and send a request; replies take the mask down or adjust the bought counts and then redraw all
 * the slots. A one-second timer, restarted by each redraw, counts down to the next refresh.
 */
#include "Game/Guild/QZ_LayerUnionSecretShop.h"

#include "Common/ButtonWithFX.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenIds.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_UnionShopData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_RolePicture.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using GuildScreenKit::setText;

namespace {
constexpr uint16_t kRegistered[] = {UnionShopMsg::kInfoReply, UnionShopMsg::kBuyReply, UnionShopMsg::kRefreshReply,
                                    UnionShopMsg::kAutoRefresh, UnionShopMsg::kBuyNumReply};
// Long enough that in practice the mask ends with the buy or refresh reply, whose handlers call
// removeAll.
constexpr float kWait = 999;
constexpr int kDetailZOrder = 4;
QZ_UnionShopData* shop() { return QZ_UnionShopData::getInstance(); }
// Goods may carry several rewards, but a slot shows only the first. Null goods, a missing array
// and an empty one all give null, so callers need a single check.
QZ_ShopGoodsReward* firstReward(const QZ_ShopGoodsItem* goods) {
    engine::Array* rewards = goods ? goods->getRewardArray() : nullptr;
    return rewards && rewards->count() > 0 ? static_cast<QZ_ShopGoodsReward*>(rewards->objectAtIndex(0)) : nullptr;
}
}  // namespace

QZ_LayerUnionSecretShop* QZ_LayerUnionSecretShop::create() {
    auto* screen = new QZ_LayerUnionSecretShop();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerUnionSecretShop::QZ_LayerUnionSecretShop() {
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerUnionSecretShop::onServerMsgRecv), this);
}

QZ_LayerUnionSecretShop::~QZ_LayerUnionSecretShop() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    QZ_RELEASE_MEMBER_ARRAY(m_pItemIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeName);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeBtn);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeCost);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeFrame);
    engine::safeRelease(m_pFreshTime);
    engine::safeRelease(m_pFreshCount);
    engine::safeRelease(m_pMility);
    engine::safeRelease(m_pChapterText);
}

bool QZ_LayerUnionSecretShop::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // No request is sent on opening; the first drawing uses the offer the shop data already holds.
    onResetWnd();
    return true;
}

bool QZ_LayerUnionSecretShop::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The layout numbers its slots from 1 while the arrays start at 0, hence the last argument:
    // "m_pItemIcon1" belongs to index 0, the same shift onResetWnd makes with k = i - 1.
    QZ_BIND_MEMBER_ARRAY("m_pItemIcon%d", engine::Sprite*, m_pItemIcon, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNode%dName", engine::LabelTTF*, m_pNodeName, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNode%dBtn", ButtonWithFX*, m_pNodeBtn, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNode%dCost", engine::LabelTTF*, m_pNodeCost, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNode%dFrame", engine::Sprite*, m_pNodeFrame, 1);
    QZ_BIND_MEMBER("m_pFreshTime", engine::LabelTTF*, m_pFreshTime);
    QZ_BIND_MEMBER("m_pFreshCount", engine::LabelTTF*, m_pFreshCount);
    QZ_BIND_MEMBER("m_pMility", engine::LabelTTF*, m_pMility);
    QZ_BIND_MEMBER("m_pChapterText", engine::LabelTTF*, m_pChapterText);
    return false;
}

engine::SEL_MenuHandler QZ_LayerUnionSecretShop::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_MENU("onNode1DetailClick", QZ_LayerUnionSecretShop::onNode1DetailClick);
    QZ_BIND_MENU("onNode2DetailClick", QZ_LayerUnionSecretShop::onNode2DetailClick);
    QZ_BIND_MENU("onNode3DetailClick", QZ_LayerUnionSecretShop::onNode3DetailClick);
    QZ_BIND_MENU("onNode4DetailClick", QZ_LayerUnionSecretShop::onNode4DetailClick);
    QZ_BIND_MENU("onNode5DetailClick", QZ_LayerUnionSecretShop::onNode5DetailClick);
    QZ_BIND_MENU("onNode6DetailClick", QZ_LayerUnionSecretShop::onNode6DetailClick);
    QZ_BIND_MENU("onCloseClick", QZ_LayerUnionSecretShop::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerUnionSecretShop::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    QZ_BIND_CONTROL("onNode1BuyClick", QZ_LayerUnionSecretShop::onNode1BuyClick);
    QZ_BIND_CONTROL("onNode2BuyClick", QZ_LayerUnionSecretShop::onNode2BuyClick);
    QZ_BIND_CONTROL("onNode3BuyClick", QZ_LayerUnionSecretShop::onNode3BuyClick);
    QZ_BIND_CONTROL("onNode4BuyClick", QZ_LayerUnionSecretShop::onNode4BuyClick);
    QZ_BIND_CONTROL("onNode5BuyClick", QZ_LayerUnionSecretShop::onNode5BuyClick);
    QZ_BIND_CONTROL("onNode6BuyClick", QZ_LayerUnionSecretShop::onNode6BuyClick);
    QZ_BIND_CONTROL("onFreshTimeClick", QZ_LayerUnionSecretShop::onFreshTimeClick);
    return nullptr;
}

// Slot numbers start at 1, so slot 1 is offer[0]. A number outside the offer gives null.
QZ_ShopGoodsItem* QZ_LayerUnionSecretShop::goodsAt(int n) const {
    const std::vector<uint16_t>& offer = shop()->getSellIDs();
    if (n < 1 || n > static_cast<int>(offer.size())) return nullptr;
    return QZ_ShopManager::getInstance()->getShopGoodsItemByID(offer[static_cast<size_t>(n - 1)]);
}

void QZ_LayerUnionSecretShop::onResetWnd() {
    const std::vector<uint16_t>& offer = shop()->getSellIDs();
    ItemManager* items = ItemManager::getInstance();
    // Bounded by the slots and by the offer, whichever is smaller: an offer of 4 fills slots 1 to
    // 4.
    for (int i = 1; i <= kSlots && i <= static_cast<int>(offer.size()); ++i) {
        int k = i - 1;
        uint16_t sellID = offer[static_cast<size_t>(k)];
        QZ_ShopGoodsItem* goods = QZ_ShopManager::getInstance()->getShopGoodsItemByID(sellID);
        // An id without goods is logged and only its own slot is skipped; the following slots are
        // still drawn.
        if (!goods) {
            engine::log("pSi sellID: %d is not find ", sellID);
            continue;
        }
        if (QZ_ShopGoodsReward* content = firstReward(goods)) {
            uint32_t value = content->getRewardValue();
            if (const ItemTemplete* t = items->getItemTempleteByID(static_cast<uint16_t>(value))) {
                QZ_RolePicture::apply(m_pItemIcon[k], t->icon);
                // Every item uses the same frame picture; its quality appears only through the
                // tint, looked up in "quality.xml" by the item's star.
                if (m_pNodeFrame[k]) {
                    QZ_RolePicture::apply(m_pNodeFrame[k], "pic_bkg_item_quality.png");
                    if (DescriptionCommonUnit* q =
                            QZ_DescriptionCommonTable::getInstance()->getDesCommon("quality.xml", t->getItemStar()))
                        m_pNodeFrame[k]->setColor(engine::Color3B(static_cast<uint8_t>(q->queryValue("r")->toInt()),
                                                                  static_cast<uint8_t>(q->queryValue("g")->toInt()),
                                                                  static_cast<uint8_t>(q->queryValue("b")->toInt())));
                }
            } else {
                engine::log("can not find the ItemCard");
            }
            setText(m_pNodeName[k], items->getItemNameByTid(value));
        }
        setText(m_pNodeCost[k], QZ_Format::fill("%d", goods->getPrice()));
        // Affordability decides only the colour of the price, yellow or dark red; it does not
        // disable the button.
        m_canPay[k] = QZ_ExplorerManager::getInstance()->isEngouCost(goods->getCoinType(), goods->getPrice(), 0);
        if (m_pNodeCost[k])
            m_pNodeCost[k]->setColor(m_canPay[k] ? engine::Color3B(255, 255, 0) : engine::Color3B(128, 0, 0));
        setText(m_pMility, QZ_Format::fill("%d", items->getItemEntityCount(GuildIds::kMilitarySupplyItem)));
        // A negative limit means unlimited. With a limit of 3, two bought leave the button enabled
        // and three disable it, unless an automatic refresh has just arrived.
        bool belowLimit = goods->getBuyNum() < 0 || shop()->getUnionShopItemBuyNum(sellID) < goods->getBuyNum();
        if (m_pNodeBtn[k]) m_pNodeBtn[k]->setEnabled(belowLimit || m_justRefreshed);
    }
    setText(m_pFreshCount, QZ_Format::fill("%d", items->getItemEntityCount(kRefreshItem)));
    // Removed before being added again, so repeated redraws never leave more than one timer and a
    // countdown that had stopped starts anew.
    unschedule(schedule_selector(QZ_LayerUnionSecretShop::tickRefresh));
    schedule(schedule_selector(QZ_LayerUnionSecretShop::tickRefresh), 1.0f);
    // Draws the time at once instead of a second later. It must follow schedule, because it
    // unschedules itself when the refresh time has already passed.
    tickRefresh(0);
    // Cleared at the end, so the override holds for one pass over the slots only.
    m_justRefreshed = false;
}

void QZ_LayerUnionSecretShop::tickRefresh(float) {
    // Widened to a signed 64-bit value before the subtraction, so a refresh time in the past gives
    // a negative number instead of wrapping.
    int64_t remaining = static_cast<int64_t>(shop()->getNextRefreshTime()) - GuildScreenKit::now();
    // At exactly 0 the timer keeps running; one second later the value is negative, the text is
    // fixed at zero and the timer stops until the next redraw. No request is sent from here.
    if (remaining < 0) {
        setText(m_pFreshTime, "00:00:00");
        unschedule(schedule_selector(QZ_LayerUnionSecretShop::tickRefresh));
        return;
    }
    setText(m_pFreshTime, GuildScreenKit::clockText(remaining));
}

// No refresh item and 9 gold or less in all: "10000580"; otherwise the refresh (999 s mask).
void QZ_LayerUnionSecretShop::onFreshTimeClick(engine::Ref*, unsigned int) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Both balances are added in 64 bits, so the sum cannot overflow.
    int64_t gold = static_cast<int64_t>(role->getGold()) + role->getGoldBoune();
    // One refresh item is enough whatever the gold. Without one, 4 + 5 = 9 gold is refused and 10
    // passes. Which of the two is spent is not decided here.
    if (ItemManager::getInstance()->getItemEntityCount(kRefreshItem) == 0 && gold <= 9) {
        GuildPrompts::toast("10000580");
        return;
    }
    GuildPrompts::wait(kWait);
    shop()->cs_shop_family_refresh();
}

void QZ_LayerUnionSecretShop::onNodeBuyClick(int n) {
    engine::log("onNodeBuyClick");
    const std::vector<uint16_t>& offer = shop()->getSellIDs();
    // Checked before the mask goes up, so a tap on a slot without an offer neither blocks the
    // screen nor sends anything.
    if (n < 1 || n > static_cast<int>(offer.size())) return;
    GuildPrompts::wait(kWait);
    // Sends the sell id, not the slot number, and always a quantity of one.
    shop()->cs_shop_family_buy(offer[static_cast<size_t>(n - 1)], 1);
}

// Reward type 0 opens the general's detail, any other the item's, on the running scene.
void QZ_LayerUnionSecretShop::onNodeDetailClick(int n) {
    // A slot outside the offer, an unknown sell id and goods without rewards all end as null here,
    // so the one check below covers them.
    QZ_ShopGoodsReward* content = firstReward(goodsAt(n));
    if (!content) return;
    engine::Node* popup = nullptr;
    if (content->getRewardType() == 0) popup = QZ_LayerGerDetail::create(static_cast<uint16_t>(content->getRewardValue()), 0);
    else popup = QZ_LayerItemDetail::createByType(static_cast<uint16_t>(content->getRewardValue()));
    // Added to the running scene rather than to this layer, so the detail is not a child of the
    // shop window.
    if (popup) engine::Director::getInstance()->getRunningScene()->addChild(popup, kDetailZOrder);
}

void QZ_LayerUnionSecretShop::onCloseClick(engine::Ref*) { popLayer(false); }

// 10709: u8 result; on 1 the common shop's bought counts are asked again. 10715: the bought
// counts empty (a new offer). 10716: the same, and every button enabled once.
void QZ_LayerUnionSecretShop::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    engine::log("onServerMsgRecv running");
    switch (number) {
        case UnionShopMsg::kBuyReply: {
            ReplyReader r(buffer);
            uint8_t result = 0;
            r.u8(result);
            // The mask goes for any result, since a refused purchase must also give the screen
            // back to the player.
            GuildPrompts::removeAll();
            if (result == 1) QZ_ShopManager::getInstance()->cs_shop_buy_num();
            onResetWnd();
            return;
        }
        case UnionShopMsg::kRefreshReply:
            GuildPrompts::removeAll();
            // Counts are looked up by sell id, so an old count would otherwise still disable the
            // same goods in the new offer: bought 1 of 1 before, the item has to start at 0 again.
            shop()->getBuyNums().clear();
            break;
        case UnionShopMsg::kAutoRefresh:
            shop()->getBuyNums().clear();
            // Must be set before the onResetWnd below, which reads the flag and clears it.
            m_justRefreshed = true;
            break;
        // The other registered replies carry nothing this handler reads; they only cause a redraw
        // from the shop data.
        default:
            break;
    }
    onResetWnd();
    dirty();
}
