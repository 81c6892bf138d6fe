/*
 * Shows the month card page and carries three purchases or claims through to their result: the
 * card, its gift and the bag. A click first checks the role's data, then marks one of the Pending
 * records and sends a request. The reply only stores its result there and asks for the card
 * information again. When that information arrives the page is marked for redraw, and onResetWnd
 * redraws everything and reports each finished record once. Outcomes therefore appear beside fresh
 * role data, and a record stays marked from the click until that redraw.
 */
#include "Game/Activity/QZ_LayerEventMonthCard.h"

#include <ctime>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/EventHub.h"
#include "Game/Activity/MonthCardIds.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_RewardData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"

using namespace MonthCardIds;
namespace T = MonthCardText;

namespace {
QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
std::string text(const char* key) { return QZ_TextMgr::getText(key); }

// Layout nodes may be null, so callers can pass a member without testing it first.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
void setText(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}
// The three strings are temporaries that last only until showMessage returns.
void simpleBox(const char* textKey) {
    message()->showMessage(text(T::kBoxTitle).c_str(), text(textKey).c_str(), text(T::kOk).c_str());
}
}  // namespace

QZ_LayerEventMonthCard* QZ_LayerEventMonthCard::create() {
    auto* page = new QZ_LayerEventMonthCard();
    return engine::autoreleasedIfInit(page, page->init());
}

// The reply handlers go first, so no reply can reach a page being destroyed. The releases cover
// the members filled by onAssignCCBMemberVariable; m_giftNode and m_bagNode are not among them
// because their parent nodes hold them.
QZ_LayerEventMonthCard::~QZ_LayerEventMonthCard() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pNodeBuy);
    engine::safeRelease(m_pNodeBuyOn);
    engine::safeRelease(m_pNodeHasGet);
    engine::safeRelease(m_pNodeGet);
    engine::safeRelease(m_pNodeHasBuy);
    engine::safeRelease(m_pNodeBag);
    engine::safeRelease(m_pPosisionGet);
    engine::safeRelease(m_pPositionBuy);
    engine::safeRelease(m_pTextHasBuy1);
    engine::safeRelease(m_pTextHasBuy2);
    engine::safeRelease(m_pTextDayLeft);
    engine::safeRelease(m_pTextBuyTip1);
    engine::safeRelease(m_pTextBuyTip2);
    engine::safeRelease(m_pTextBuy);
    engine::safeRelease(m_pTextBuyOn);
    engine::safeRelease(m_pTextGetName);
    engine::safeRelease(m_pTextBagName);
    engine::safeRelease(m_pTextBagBuy);
    engine::safeRelease(m_pGetNumber);
    engine::safeRelease(m_pBagNumber);
}

bool QZ_LayerEventMonthCard::init() {
    if (!QZ_LayerWindow::init()) return false;
    // Registered before cs_monthVIP_info is sent below, so the answer finds its handler.
    QZ_Replies::registerAll(this, {kInfoReply, kBuyReply, kGiftReply, kBagReply, kPassReply},
                            callfuncND_selector(QZ_LayerEventMonthCard::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kLayout, this);
    setText(m_pTextDayLeft, "0");
    role()->cs_monthVIP_info();
    // Draws at once from what the role already holds; the reply to the request above redraws
    // later.
    onResetWnd();
    show(m_pBagNumber, false);
    show(m_pGetNumber, false);
    return true;
}

// The quoted names are matched against the names in the layout, so a string must keep its
// spelling, odd or not, even if the member is renamed.
bool QZ_LayerEventMonthCard::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeBuy", engine::Node*, m_pNodeBuy);
    QZ_BIND_MEMBER("m_pNodeBuyOn", engine::Node*, m_pNodeBuyOn);
    QZ_BIND_MEMBER("m_pNodeHasGet", engine::Node*, m_pNodeHasGet);
    QZ_BIND_MEMBER("m_pNodeGet", engine::Node*, m_pNodeGet);
    QZ_BIND_MEMBER("m_pNodeHasBuy", engine::Node*, m_pNodeHasBuy);
    QZ_BIND_MEMBER("m_pNodeBag", engine::Node*, m_pNodeBag);
    QZ_BIND_MEMBER("m_pPosisionGet", engine::Node*, m_pPosisionGet);
    QZ_BIND_MEMBER("m_pPositionBuy", engine::Node*, m_pPositionBuy);
    QZ_BIND_MEMBER("m_pTextHasBuy1", engine::LabelTTF*, m_pTextHasBuy1);
    QZ_BIND_MEMBER("m_pTextHasBuy2", engine::LabelTTF*, m_pTextHasBuy2);
    QZ_BIND_MEMBER("m_pTextDayLeft", engine::LabelTTF*, m_pTextDayLeft);
    QZ_BIND_MEMBER("m_pTextBuyTip1", engine::LabelTTF*, m_pTextBuyTip1);
    QZ_BIND_MEMBER("m_pTextBuyTip2", engine::LabelTTF*, m_pTextBuyTip2);
    QZ_BIND_MEMBER("m_pTextBuy", engine::LabelTTF*, m_pTextBuy);
    QZ_BIND_MEMBER("m_pTextBuyOn", engine::LabelTTF*, m_pTextBuyOn);
    QZ_BIND_MEMBER("m_pTextGetName", engine::LabelTTF*, m_pTextGetName);
    QZ_BIND_MEMBER("m_pTextBagName", engine::LabelTTF*, m_pTextBagName);
    QZ_BIND_MEMBER("m_pTextBagBuy", engine::LabelTTF*, m_pTextBagBuy);
    QZ_BIND_MEMBER("m_pGetNumber", engine::Node*, m_pGetNumber);
    QZ_BIND_MEMBER("m_pBagNumber", engine::Node*, m_pBagNumber);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEventMonthCard::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onClickBuy", QZ_LayerEventMonthCard::onClickBuy);
    QZ_BIND_MENU("onClickBuyOn", QZ_LayerEventMonthCard::onClickBuyOn);
    QZ_BIND_MENU("onGetDetailClicked", QZ_LayerEventMonthCard::onGetDetailClicked);
    QZ_BIND_MENU("onGetClicked", QZ_LayerEventMonthCard::onGetClicked);
    QZ_BIND_MENU("onBagDetailClicked", QZ_LayerEventMonthCard::onBagDetailClicked);
    QZ_BIND_MENU("onBagBuyClicked", QZ_LayerEventMonthCard::onBagBuyClicked);
    return nullptr;
}

// Takes the same names as the menu resolver, so a button may be either kind in the layout.
// onControl adapts the one-argument click methods to the control signature.
engine::SEL_ControlHandler QZ_LayerEventMonthCard::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    using L = QZ_LayerEventMonthCard;
    QZ_BIND_CONTROL("onClickBuy", L::onControl<&L::onClickBuy>);
    QZ_BIND_CONTROL("onClickBuyOn", L::onControl<&L::onClickBuyOn>);
    QZ_BIND_CONTROL("onGetDetailClicked", L::onControl<&L::onGetDetailClicked>);
    QZ_BIND_CONTROL("onGetClicked", L::onControl<&L::onGetClicked>);
    QZ_BIND_CONTROL("onBagDetailClicked", L::onControl<&L::onBagDetailClicked>);
    QZ_BIND_CONTROL("onBagBuyClicked", L::onControl<&L::onBagBuyClicked>);
    return nullptr;
}

// Gives a local calendar day as text that can be compared for equality. tm_year counts from 1900
// and tm_mon from 0, so the fields 124, 0, 5 become "2024|1|5".
std::string QZ_LayerEventMonthCard::dateText(int64_t unixTime) {
    time_t t = static_cast<time_t>(unixTime);
    struct tm local = {};
    if (!localtime_r(&t, &local)) return "";
    return QZ_Format::fill("%d|%d|%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// Compares whole days, not moments. Without the 64-bit product, day 24856 would already be too
// much: it gives 2147558400 seconds, above the signed 32-bit limit of 2147483647.
bool QZ_LayerEventMonthCard::endsToday() {
    const std::string today = dateText(SocketClient::getInstance()->getServerTime());
    // The end is a day number; the product is taken in 64 bits so a far day does not wrap.
    const std::string end = dateText(int64_t(role()->getRoleAvalibleSecond()) * 86400);
    engine::log("Time is year %s , %s  , ", today.c_str(), end.c_str());
    return today == end;
}

// The confirm selector runs on the role, not on this page, so charging does not depend on the page
// still being there.
void QZ_LayerEventMonthCard::chargeBox(const char* textKey, int value) {
    const std::string body = QZ_Format::fillKey(textKey, value);
    message()->showMessage(text(T::kConfirmTitle).c_str(), body.c_str(), text(T::kCharge).c_str(),
                           text(T::kCancel).c_str(), role(), menu_selector(QZ_RoleData::goCharge), nullptr);
}

void QZ_LayerEventMonthCard::noCardBox() { simpleBox(T::kNoCard); }

// Two separate tests against the same need: the amount paid, then the gold held with its bonus,
// summed in 64 bits so it cannot overflow. With need 300, paid 300, gold 100 and bonus 150, the
// first test passes and the second, 250 < 300, opens the charge box.
void QZ_LayerEventMonthCard::onClickBuy(engine::Ref*) {
    QZ_RoleData* r = role();
    const int need = r->getRoleBuyNeedGod();
    const int64_t gold = int64_t(r->getGold()) + r->getGoldBoune();
    if (r->getRolePayGod() < need) return chargeBox(T::kNeedPay, need);
    if (gold < need) return chargeBox(T::kNeedGold, need);
    // Tested after the checks and set only when a request goes out, so a refused click leaves the
    // record free, and a second click while one is waiting sends nothing.
    if (m_buy.marked) return;
    m_buy = Pending{true, false, false};
    r->cs_monthVIP_buy();
}

void QZ_LayerEventMonthCard::onClickBuyOn(engine::Ref* sender) {
    // With a purchase still waiting, the record must not be overwritten; the click then goes on to
    // onClickBuy, whose own mark test stops a second request.
    if (endsToday() && !m_buy.marked) {
        // A renewal on the card's last day is refused at once, without a request.
        m_buy = Pending{true, true, false};
        // The record is already answered as failed, so the redraw shows the failure box with no
        // server reply involved.
        dirty();
        return;
    }
    onClickBuy(sender);
}

// Only the card is checked here; the reward popup waits for onResetWnd, after the reply and the
// new information have come.
void QZ_LayerEventMonthCard::onGetClicked(engine::Ref*) {
    if (!role()->getRoleIsMonthCard()) return noCardBox();
    if (m_gift.marked) return;
    m_gift = Pending{true, false, false};
    role()->cs_monthVIP_get_gift();
}

void QZ_LayerEventMonthCard::onBagBuyClicked(engine::Ref*) {
    QZ_RoleData* r = role();
    if (!r->getRoleIsMonthCard()) return noCardBox();
    const int price = r->getRoleBuyRewardPrice();
    // Unlike the card purchase, only the gold held counts here, not the amount paid.
    if (int64_t(r->getGold()) + r->getGoldBoune() < price) return chargeBox(T::kNeedGold, price);
    if (m_bag.marked) return;
    m_bag = Pending{true, false, false};
    r->cs_monthVIP_buy_reward();
}

// Shows the item last stored by readBlocks. The detail goes on the running scene, not under the
// page.
void QZ_LayerEventMonthCard::onBagDetailClicked(engine::Ref*) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (QZ_LayerItemDetail* detail = QZ_LayerItemDetail::createByType(m_bagItem)) scene->addChild(detail, kDetailZOrder);
}

// Two reward blocks in the common layout (QZ_RewardData) follow the role's fields: the gift block
// gives its gold (the fourth amount), the bag block its last item. A cut block keeps the old values.
void QZ_LayerEventMonthCard::readBlocks(SerBuffer* buffer) {
    ReplyReader r(buffer);
    // Skips 15 bytes. This must stay equal to what QZ_RoleData::sc_monthVIP_info takes before the
    // reward blocks, or both blocks are read from the wrong place.
    r.skip(4 + 2 * 4 + 3);  // the role's fields, read by the role
    QZ_RewardData gift;
    gift.read(r);
    // Each block is checked before its values are stored, so a reply cut within the bag block
    // still updates the gift gold.
    if (!r.ok()) return;
    m_giftGold = gift.gold;
    QZ_RewardData bag;
    bag.read(r);
    // The empty test also protects back(), which needs at least one item.
    if (!r.ok() || bag.items.empty()) return;
    m_bagItem = bag.items.back().itemTypeID;
    m_bagNumber = bag.items.back().itemNum;
}

// 13302: the role's fields (QZ_RoleData::sc_monthVIP_info), then the two reward blocks; the page
// redraws. 13304, 13306, 13308: u8 result (1 success); stored, then the information asked again.
void QZ_LayerEventMonthCard::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    message()->removeALLMessage();
    Pending* p = nullptr;
    switch (number) {
    case kInfoReply: {
        // Role and page parse the same bytes: the role moves the read position, so it is put back
        // before readBlocks skips over the role's fields itself.
        const int32_t start = buffer->GetReadPos();
        role()->sc_monthVIP_info(buffer);
        buffer->SetReadPos(start);
        readBlocks(buffer);
        dirty();
        return;
    }
    case kBuyReply: p = &m_buy; break;
    case kGiftReply: p = &m_gift; break;
    case kBagReply: p = &m_bag; break;
    default: return;
    }
    uint8_t result = 0;
    ReplyReader(buffer).read(result);
    // A result that no click here is waiting for is dropped, but the information is still asked
    // again below.
    if (p->marked) {
        p->answered = true;
        p->success = result == 1;
    }
    // Sent after failures too, because the reply to this request triggers the redraw that shows
    // the outcome.
    role()->cs_monthVIP_info();
}

// Returns success and sets shown when there is something to report. A waiting record gives shown
// false and stays marked, so a redraw in between loses nothing; an answered one is cleared, so the
// next redraw does not report it twice.
bool QZ_LayerEventMonthCard::takeOutcome(Pending& p, bool& shown) {
    shown = p.marked && p.answered;
    const bool success = shown && p.success;
    if (shown) p = Pending{};
    return success;
}

// Replaces an item icon at a marker's place. The old node is removed before the marker is checked,
// so the caller must store the result even when it is nullptr, or it keeps a pointer to a removed
// node. The new node belongs to the marker's parent, as a sibling, which makes the marker's
// position and z-order valid for it.
engine::Node* QZ_LayerEventMonthCard::placeItem(engine::Node* old, engine::Node* marker, uint16_t item) {
    if (old) old->removeFromParentAndCleanup(true);
    if (!marker || !marker->getParent()) return nullptr;
    QZ_NodeItem* node = QZ_NodeItem::create(item);
    if (!node) return nullptr;
    node->setPosition(marker->getPosition());
    marker->getParent()->addChild(node, marker->getZOrder());
    return node;
}

// Runs from init and again for later redraws, so each step replaces what the last run left instead
// of adding to it.
void QZ_LayerEventMonthCard::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_RoleData* r = role();
    m_need = r->getRoleBuyNeedGod();
    m_days = r->getRoleAvalibleDays();
    m_paid = r->getRolePayGod();
    m_bagPrice = r->getRoleBuyRewardPrice();
    m_running = r->getRoleIsMonthCard();
    // These two role flags are inverted: 0 means already taken or bought, anything else still
    // available.
    m_giftTaken = r->getRoleIsGetGift() == 0;
    m_bagBought = r->getRoleIsBuyReward() == 0;

    show(m_pNodeBuy, false);
    show(m_pNodeBuyOn, false);
    const std::string tip = QZ_Format::fillKey(T::kPrice, int(m_need));
    setText(m_pTextBuyTip1, tip);
    setText(m_pTextBuyTip2, tip);
    setText(m_pTextDayLeft, QZ_Format::fill("%d", int(m_days)));
    // Red while the paid amount is below the need, yellow from equality on, matching the first
    // test in onClickBuy.
    const engine::Color3B paidColour = m_paid < m_need ? engine::Color3B(255, 0, 0) : engine::Color3B(255, 255, 0);
    for (engine::LabelTTF* label : {m_pTextHasBuy1, m_pTextHasBuy2}) {
        setText(label, QZ_Format::fill("%d", int(m_paid)));
        if (label) label->setColor(paidColour);
    }
    setText(m_pTextBuy, QZ_Format::fill("%d", int(m_need)));
    setText(m_pTextBuyOn, QZ_Format::fill("%d", int(m_need)));
    // Both nodes were hidden above, so exactly one remains: renewal with a running card, purchase
    // without.
    show(m_running ? m_pNodeBuyOn : m_pNodeBuy, true);
    bool shown = false;
    const bool bought = takeOutcome(m_buy, shown);
    if (shown) simpleBox(bought ? T::kBuyDone : T::kBuyFailed);

    setText(m_pTextGetName, QZ_Format::fill("%s%d", text(T::kGiftName).c_str(), int(m_giftGold)));
    m_giftNode = placeItem(m_giftNode, m_pPosisionGet, kGoldItem);
    show(m_pNodeHasGet, m_giftTaken);
    show(m_pNodeGet, !m_giftTaken);
    // takeOutcome rewrites shown before the else branch reads it, so the value left from the
    // purchase above has no effect here.
    if (takeOutcome(m_gift, shown)) {
        if (QZ_LayerRewardOne* popup = QZ_LayerRewardOne::create(1, kGoldItem, m_giftGold))
            EventHub::pushPopup(this, popup);
    } else if (shown) {
        simpleBox(T::kGiftFailed);
    }

    setText(m_pTextBagBuy, QZ_Format::fill("%d", int(m_bagPrice)));
    // Without an item number or a known item, the previous icon and name are left as they are.
    ItemTemplete* templete = m_bagItem ? ItemManager::getInstance()->getItemTempleteByID(m_bagItem) : nullptr;
    if (templete) {
        m_bagNode = placeItem(m_bagNode, m_pPositionBuy, m_bagItem);
        setText(m_pTextBagName, templete->getItemName());
    }
    show(m_pNodeHasBuy, m_bagBought);
    show(m_pNodeBag, !m_bagBought);
    // The popup uses the item and count from the information reply that came after the purchase,
    // not values saved at the click.
    if (takeOutcome(m_bag, shown)) {
        if (QZ_LayerRewardOne* popup = QZ_LayerRewardOne::create(1, m_bagItem, m_bagNumber))
            EventHub::pushPopup(this, popup);
    } else if (shown) {
        simpleBox(T::kBagFailed);
    }
}
