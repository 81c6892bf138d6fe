/*
 * Draws the limited-time prayer page and turns its buttons into requests to the server. A tap puts
 * up a wait message and sends through QZ_LimitTimeGodData; the reply reaches that manager first
 * and then onServerMsgRecv, which clears the message and redraws or opens a popup from the
 * manager's data. onResetWnd draws all but the ranking board, which refreshRankShow fills by
 * itself. Two one-second timers drive the count-down, TimeTick up to the stop time and
 * TimeTickReward up to the end time, and each asks for a redraw when it runs out.
 */
#include "Game/Activity/QZ_LayerLimitTimeGod.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/EventHub.h"
#include "Game/Activity/QZ_LayerLimitTimeGodHelp.h"
#include "Game/Activity/QZ_LayerLimitTimeGodReward.h"
#include "Game/Activity/QZ_LimitTimeGodData.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayerRewardTen.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

using namespace LimitTimeGodIds;
namespace T = LimitTimeGodText;

namespace {
// onServerMsgRecv has a parameter of the same name, so it must write ::data() to reach this
// function.
QZ_LimitTimeGodData* data() { return QZ_LimitTimeGodData::getInstance(); }
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
int64_t now() { return SocketClient::getInstance()->getServerTime(); }

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
void setText(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}
// Put up before each request and taken down by the reply handler; kWaitSeconds is passed as its
// duration.
void waitMask() { message()->showMessage(" ", kWaitSeconds); }
// Popups go to the running scene, not to the page. A null popup is ignored, which delayToShow
// relies on when no reward is queued.
void addToScene(engine::Node* popup) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene && popup) scene->addChild(popup, kPopupZOrder);
}
constexpr int kRewardFontSize = 20;
}  // namespace

QZ_LayerLimitTimeGod* QZ_LayerLimitTimeGod::create() {
    auto* page = new QZ_LayerLimitTimeGod();
    return engine::autoreleasedIfInit(page, page->init());
}

QZ_LayerLimitTimeGod::~QZ_LayerLimitTimeGod() {
    // Comes before the releases, so that no reply arrives at a half-destroyed page.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pNodeFree);
    engine::safeRelease(m_pNodePay);
    engine::safeRelease(m_pLabelFreeTimes);
    engine::safeRelease(m_pLabelTotlePray);
    engine::safeRelease(m_pLabelReturn);
    engine::safeRelease(m_pLabelTodayPayTimes);
    engine::safeRelease(m_pLabelNowRank);
    engine::safeRelease(m_pLabelTime);
    engine::safeRelease(m_pLabelTimeDesc);
    engine::safeRelease(m_pLabelOrgPriceOne);
    engine::safeRelease(m_pLabelOrgPriceTen);
    engine::safeRelease(m_pLabelSalePriceOne);
    engine::safeRelease(m_pLabelSalePriceTen);
    engine::safeRelease(m_pNodeSaleOne);
    engine::safeRelease(m_pNodeSaleTen);
    engine::safeRelease(m_pNodeGetReward);
    engine::safeRelease(m_pGetRewardBtn);
    engine::safeRelease(m_pSpriteGerPic);
    engine::safeRelease(m_pNodeGerCard);
    engine::safeRelease(m_pLabelGerName);
    engine::safeRelease(m_pLabelShowTitle);
    // m_card has no release here: the page holds no reference to it, only the card's parent does.
    QZ_RELEASE_MEMBER_ARRAY(m_count);
    QZ_RELEASE_MEMBER_ARRAY(m_discount);
    QZ_RELEASE_MEMBER_ARRAY(m_open);
    QZ_RELEASE_MEMBER_ARRAY(m_board);
}

bool QZ_LayerLimitTimeGod::init() {
    if (!QZ_LayerWindow::init()) return false;
    data();  // the manager hears each reply before the page
    // If the page were registered ahead of the manager, delayToShow would look at the reward queue
    // before the reply's rewards were in it.
    QZ_Replies::registerAll(this, {kInfoReply, kOneReply, kTenReply, kShowRankReply, kRankListReply, kGetRewardReply},
                            callfuncND_selector(QZ_LayerLimitTimeGod::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kPageLayout, this);
    // Needs the nodes bound by readInto. The page first appears with what the manager already
    // holds; of its data, only the board is requested anew here.
    onResetWnd();
    refreshRankShow();
    data()->cs_pray_show_rank();
    return true;
}

bool QZ_LayerLimitTimeGod::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeFree", engine::Node*, m_pNodeFree);
    QZ_BIND_MEMBER("m_pNodePay", engine::Node*, m_pNodePay);
    QZ_BIND_MEMBER("m_pLabelFreeTimes", engine::LabelTTF*, m_pLabelFreeTimes);
    QZ_BIND_MEMBER("m_pLabelTotlePray", engine::LabelTTF*, m_pLabelTotlePray);
    QZ_BIND_MEMBER("m_pLabelReturn", engine::LabelTTF*, m_pLabelReturn);
    QZ_BIND_MEMBER("m_pLabelTodayPayTimes", engine::LabelTTF*, m_pLabelTodayPayTimes);
    QZ_BIND_MEMBER("m_pLabelNowRank", engine::LabelTTF*, m_pLabelNowRank);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    QZ_BIND_MEMBER("m_pLabelTimeDesc", engine::LabelTTF*, m_pLabelTimeDesc);
    QZ_BIND_MEMBER("m_pLabelOrgPriceOne", engine::LabelTTF*, m_pLabelOrgPriceOne);
    QZ_BIND_MEMBER("m_pLabelOrgPriceTen", engine::LabelTTF*, m_pLabelOrgPriceTen);
    QZ_BIND_MEMBER("m_pLabelSalePriceOne", engine::LabelTTF*, m_pLabelSalePriceOne);
    QZ_BIND_MEMBER("m_pLabelSalePriceTen", engine::LabelTTF*, m_pLabelSalePriceTen);
    QZ_BIND_MEMBER("m_pNodeSaleOne", engine::Node*, m_pNodeSaleOne);
    QZ_BIND_MEMBER("m_pNodeSaleTen", engine::Node*, m_pNodeSaleTen);
    QZ_BIND_MEMBER("m_pNodeGetReward", engine::Node*, m_pNodeGetReward);
    QZ_BIND_MEMBER("m_pGetRewardBtn", engine::ControlButton*, m_pGetRewardBtn);
    QZ_BIND_MEMBER("m_pSpriteGerPic", engine::Sprite*, m_pSpriteGerPic);
    QZ_BIND_MEMBER("m_pNodeGerCard", engine::Node*, m_pNodeGerCard);
    QZ_BIND_MEMBER("m_pLabelGerName", engine::LabelTTF*, m_pLabelGerName);
    QZ_BIND_MEMBER("m_pLabelShowTitle", engine::LabelTTF*, m_pLabelShowTitle);
    QZ_BIND_MEMBER_ARRAY("count_%d", engine::LabelTTF*, m_count, 1);
    QZ_BIND_MEMBER_ARRAY("discount_%d", engine::LabelTTF*, m_discount, 1);
    QZ_BIND_MEMBER_ARRAY("open%d", engine::Node*, m_open, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLabelLB%d", engine::LabelTTF*, m_board, 1);
    return false;
}

// Menu handlers take the sender alone, control handlers also an event. A selector has to be listed
// in the resolver that matches its handler's signature.
engine::SEL_MenuHandler QZ_LayerLimitTimeGod::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onPrayOneClick", QZ_LayerLimitTimeGod::onPrayOneClick);
    QZ_BIND_MENU("onPrayTenClick", QZ_LayerLimitTimeGod::onPrayTenClick);
    QZ_BIND_MENU("onFreePrayClick", QZ_LayerLimitTimeGod::onFreePrayClick);
    QZ_BIND_MENU("onCardClick", QZ_LayerLimitTimeGod::onCardClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerLimitTimeGod::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_CONTROL("onRewardClick", QZ_LayerLimitTimeGod::onRewardClick);
    QZ_BIND_CONTROL("onDetailClick", QZ_LayerLimitTimeGod::onDetailClick);
    QZ_BIND_CONTROL("onGetRewardClicked", QZ_LayerLimitTimeGod::onGetRewardClicked);
    return nullptr;
}

void QZ_LayerLimitTimeGod::onPrayOneClick(engine::Ref*) {
    waitMask();
    data()->cs_pray_one();
}

void QZ_LayerLimitTimeGod::onPrayTenClick(engine::Ref*) {
    waitMask();
    data()->cs_pray_ten();
}

void QZ_LayerLimitTimeGod::onRewardClick(engine::Ref*, unsigned) {
    waitMask();
    data()->cs_pray_rank_list();
}

void QZ_LayerLimitTimeGod::onGetRewardClicked(engine::Ref*, unsigned) {
    waitMask();
    data()->cs_pray_get_reward();
}

void QZ_LayerLimitTimeGod::onDetailClick(engine::Ref*, unsigned) { addToScene(QZ_LayerLimitTimeGodHelp::create()); }

void QZ_LayerLimitTimeGod::onCardClick(engine::Ref*) {
    const int32_t id = data()->getShowID();
    // The same test as in drawPrize, so the detail popup matches the card shown: 0 means a ger,
    // other values an item.
    if (data()->getShowType() != 0)
        addToScene(QZ_LayerItemDetail::createByType(static_cast<uint16_t>(id)));
    else
        addToScene(QZ_LayerGerDetail::create(static_cast<short>(id), 0));
}

// 14402: read by the manager; redrawn on the next tick. 14404, 14406: u8 result (1 success), the
// rewards queued by the manager; the information is asked again in any case. 14408: the board.
// 14412: the rank rewards. 14414: u8 result; when 1: u16 k, and when k is not 0 a reward block.
void QZ_LayerLimitTimeGod::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    engine::log("meg data %d\n", number);
    ReplyReader r(buffer);
    switch (number) {
    case kInfoReply:
        message()->removeALLMessage();
        // Only marks the page; onResetWnd then draws from what the manager has read.
        dirty();
        break;
    case kOneReply:
    case kTenReply: {
        // Stays 0 if the reply is too short, which counts as a failure.
        uint8_t result = 0;
        r.u8(result);
        // On success delayToShow takes down the wait message. After a failure it stays until the
        // reply to the information request below arrives.
        if (result == 1) delayToShow();
        ::data()->cs_pray_info();
        break;
    }
    case kShowRankReply:
        message()->removeALLMessage();
        // Only the board is redrawn; prices, counters and timers are left alone.
        refreshRankShow();
        break;
    case kRankListReply:
        message()->removeALLMessage();
        addToScene(QZ_LayerLimitTimeGodReward::create());
        break;
    case kGetRewardReply: {
        message()->removeALLMessage();
        uint8_t result = 0;
        // A refused claim leaves the reward node visible, so the player can try again.
        if (!r.u8(result) || result != 1) break;
        uint16_t k = 0;
        r.u16(k);
        if (r.ok() && k != 0) {
            QZ_RewardData* reward = QZ_RewardData::create(r);
            // Checked again after create, which reads from the same reader: a block that is cut
            // short is not shown.
            if (reward && r.ok()) reward->showReward(nullptr, kRewardFontSize);
        }
        // Hidden even when there was no reward block. The next onResetWnd decides anew from the
        // rank and the times.
        show(m_pNodeGetReward, false);
        break;
    }
    default: break;
    }
}

// Called once the manager has queued the rewards of a prayer. The popup follows the number queued,
// not which reply came in.
void QZ_LayerLimitTimeGod::delayToShow() {
    message()->removeALLMessage();
    QZ_LimitTimeGodData* d = data();
    // Counted before anything is taken, since showRewardFromArray removes what it returns.
    const unsigned queued = d->getQueuedRewardCount();
    QZ_LayerWindow* popup = nullptr;
    if (queued == 1) {
        RewardTempleteValue* value = d->showRewardFromArray();
        if (!value) {
            engine::log("rewardvalue is null");
            return;
        }
        QZ_LayerRewardOne* one = QZ_LayerRewardOne::createGer(value->getType(), value->getValueID(), value->getNumber());
        if (one) one->setShareType(kShareType);
        popup = one;
    } else if (queued > 1) {
        // Empties the queue until null comes back, so no reward is left over for the next prayer's
        // popup.
        engine::Array* all = engine::Array::create();
        while (RewardTempleteValue* value = d->showRewardFromArray()) all->addObject(value);
        popup = QZ_LayerRewardTen::create(all);
    }
    addToScene(popup);
}

void QZ_LayerLimitTimeGod::refreshNotice() { EventHub::refreshSelection(this); }

// deduct counts tenths of the price: 25 at 9 gives 225 / 10 = 22.5. The product is formed in 64
// bits so that a large cost cannot overflow.
float QZ_LayerLimitTimeGod::salePrice(int32_t oneTimeCost, int32_t deduct) {
    return static_cast<float>(int64_t(oneTimeCost) * deduct) / 10.0f;
}

// The spent amount is truncated to whole gold: 3 prayers at 22.5 make 67.5, counted as 67, so 100
// paid returns 33. With 50 paid the difference is negative and 0 is returned.
int64_t QZ_LayerLimitTimeGod::goldReturned(int32_t payGold, float price, int32_t goldPrayTimes) {
    const int64_t spent = static_cast<int64_t>(price * static_cast<float>(goldPrayTimes));
    return std::max<int64_t>(0, int64_t(payGold) - spent);
}

std::string QZ_LayerLimitTimeGod::countDownText(int64_t t) {
    if (t < 0) t = 0;
    // 90061 seconds split into 1 day, 1 hour, 1 minute and 1 second.
    const long long d = t / 86400, h = t % 86400 / 3600, m = t % 3600 / 60, s = t % 60;
    // The largest unit that is not zero picks the text, and the smaller ones are passed even when
    // zero: 3605 gives 1, 0, 5 with the hours text. Each text must take as many values as its call
    // passes.
    if (d > 0) return QZ_Format::fillKey(T::kDays, d, h, m, s);
    if (h > 0) return QZ_Format::fillKey(T::kHours, h, m, s);
    if (m > 0) return QZ_Format::fillKey(T::kMinutes, m, s);
    if (s > 0) return QZ_Format::fillKey(T::kSeconds, s);
    return QZ_TextMgr::getText(T::kOver);
}

void QZ_LayerLimitTimeGod::showTime(int64_t t) {
    setText(m_pLabelTime, countDownText(t));
    setText(m_pLabelTimeDesc, QZ_TextMgr::getText(T::kTimeDesc));
}

// dt is 0 when onResetWnd calls this directly and above 0 when the timer does; the end of the
// count-down is handled differently for each.
void QZ_LayerLimitTimeGod::TimeTick(float dt) {
    int64_t t = int64_t(data()->getStopTime()) - now();
    if (t < 1) {
        refreshNotice();
        unschedule(schedule_selector(QZ_LayerLimitTimeGod::TimeTick));
        // Only a timer tick may ask for a redraw. onResetWnd itself calls TimeTick(0), so doing it
        // there too would redraw the page without end once the time is up.
        if (dt > 0) dirty();
        t = 0;
    }
    showTime(t);
    if (t == 0) {
        // Each redraw after the stop time passes through here again, so the earlier timer is
        // removed before a new one starts.
        unschedule(schedule_selector(QZ_LayerLimitTimeGod::TimeTickReward));
        schedule(schedule_selector(QZ_LayerLimitTimeGod::TimeTickReward), 1.0f);
        // Replaces the ended text at once instead of a second later. It has to follow schedule: if
        // the end time has passed too, this call removes the timer just started.
        TimeTickReward(0);
    }
}

void QZ_LayerLimitTimeGod::TimeTickReward(float dt) {
    int64_t t = int64_t(data()->getEndTime()) - now();
    if (t < 1) {
        refreshNotice();
        unschedule(schedule_selector(QZ_LayerLimitTimeGod::TimeTickReward));
        // As in TimeTick, a direct call with 0 must not ask for a redraw, because it comes from
        // one.
        if (dt > 0) dirty();
        t = 0;
    }
    showTime(t);
}

void QZ_LayerLimitTimeGod::refreshRankShow() {
    // All labels are hidden first, so a place missing from the new list does not keep its old
    // name.
    for (engine::LabelTTF* label : m_board) show(label, false);
    for (const p_pray_rank_show& row : data()->getRankShow()) {
        // Rows without a score and ranks outside the board are skipped; the range check also
        // guards the index below.
        if (row.score == 0 || row.rank < 1 || row.rank > kBoardRows) continue;
        // The rank picks the label, so the rows may come in any order: rank 3 goes to m_board[2].
        engine::LabelTTF* label = m_board[row.rank - 1];
        if (!label) continue;
        label->setString(QZ_Format::fill("%d. %s %d", int(row.rank), row.name.c_str(), int64_t(row.score)));
        label->setVisible(true);
    }
}

void QZ_LayerLimitTimeGod::drawPrize() {
    QZ_LimitTimeGodData* d = data();
    const uint16_t id = static_cast<uint16_t>(d->getShowID());
    // Cleared first, so an ID without a template leaves the name empty and not that of the
    // previous prize.
    setText(m_pLabelGerName, "");
    if (m_card) m_card->removeFromParentAndCleanup(true);
    // The parent's reference went with the removal, so the old pointer must not be used again.
    m_card = nullptr;
    engine::Node* card = nullptr;
    if (d->getShowType() != 0) {
        if (ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(id))
            setText(m_pLabelGerName, QZ_Format::fillKey(T::kItemName, item->getItemName().c_str()));
        setText(m_pLabelShowTitle, QZ_TextMgr::getText(T::kItemTitle));
        // A card is created only if there is a node to hold it; the texts are set regardless.
        if (m_pNodeGerCard) {
            QZ_ItemCard* itemCard = QZ_ItemCard::create(0);
            if (itemCard) itemCard->setItemID(id);
            card = itemCard;
        }
    } else {
        if (GerTemplete* ger = QZ_GerManager::getInstance()->getGerTempleteByID(id))
            setText(m_pLabelGerName, QZ_Format::fillKey(T::kGerName, ger->getGerName()));
        setText(m_pLabelShowTitle, QZ_TextMgr::getText(T::kGerTitle));
        if (m_pNodeGerCard) card = QZ_NodeGerCard::createWithType(id);
    }
    if (card && m_pNodeGerCard) {
        m_pNodeGerCard->addChild(card);
        // Remembered without a retain, just so the next redraw can remove it.
        m_card = card;
    }
}

void QZ_LayerLimitTimeGod::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_LimitTimeGodData* d = data();
    const bool stopped = d->IsStoped();
    const int32_t free = d->getFreeTimes();
    if (free > 0) setText(m_pLabelFreeTimes, QZ_Format::fillKey(T::kTimes, free));
    // While praying is open one of the two nodes shows, the free one as long as free prayers
    // remain. Once it has stopped both are hidden.
    show(m_pNodeFree, !stopped && free > 0);
    show(m_pNodePay, !stopped && free <= 0);
    // Hidden by default; only a rewarded rank inside the claim period shows it again below.
    show(m_pNodeGetReward, false);

    const float price = salePrice(d->getOneTimeCost(), d->getDeduct());
    setText(m_pLabelTotlePray, QZ_Format::fill("%d", d->getPrayedTimes()));
    setText(m_pLabelReturn,
            QZ_Format::fillKey(T::kReturn, static_cast<long long>(goldReturned(d->getPayGold(), price, d->getGoldPrayTimes()))));
    setText(m_pLabelTodayPayTimes, QZ_Format::fill("%d", d->getTotalPrayTimes()));

    const int32_t rank = d->getRank();
    // Any rank outside this range, 0 included, appears as "?" and offers no reward.
    if (rank >= 1 && rank <= kLowestRewardedRank) {
        setText(m_pLabelNowRank, QZ_Format::fill("%d", rank));
        // Claiming is possible from the stop of praying up to and including the end time.
        show(m_pNodeGetReward, stopped && !(d->getEndTime() < now()));
    } else {
        setText(m_pLabelNowRank, "?");
    }

    // Held in 64 bits because ten times the cost may exceed 32: 300000000 becomes 3000000000.
    const int64_t cost = d->getOneTimeCost();
    setText(m_pLabelOrgPriceOne, QZ_Format::fill("%lld", static_cast<long long>(cost)));
    setText(m_pLabelOrgPriceTen, QZ_Format::fill("%lld", static_cast<long long>(10 * cost)));
    const bool sale = d->getDeduct() < kFullPrice;
    show(m_pNodeSaleOne, sale);
    show(m_pNodeSaleTen, sale);
    if (sale) {
        // The fraction is dropped before multiplying: a price of 22.5 shows as 22 for one and 220
        // for ten, while goldReturned above receives the 22.5.
        const long long one = static_cast<long long>(price);
        setText(m_pLabelSalePriceOne, QZ_Format::fill("%lld", one));
        setText(m_pLabelSalePriceTen, QZ_Format::fill("%lld", 10 * one));
    }

    engine::Array* tiers = d->getDiscounts();
    const uint32_t prayed = static_cast<uint32_t>(d->getPrayedTimes());
    for (int i = 0; i < kTiers; ++i) {
        // With fewer tiers than slots, the open marks of the remaining slots are hidden.
        if (unsigned(i) >= tiers->count()) {
            show(m_open[i], false);
            continue;
        }
        // The array is untyped, so the cast depends on the manager putting only p_discount objects
        // into it.
        auto* tier = static_cast<p_discount*>(tiers->objectAtIndex(i));
        setText(m_count[i], QZ_Format::fillKey(T::kTimes, static_cast<long long>(tier->number)));
        setText(m_discount[i], QZ_Format::fillKey(T::kDiscount, int(tier->discount)));
        // Reaching the number exactly is enough: a tier at 10 opens with the 10th prayer.
        show(m_open[i], prayed >= tier->number);
    }

    drawPrize();

    // Scheduled before the direct call, which removes the timer again if the stop time has already
    // passed.
    if (!stopped) schedule(schedule_selector(QZ_LayerLimitTimeGod::TimeTick), 1.0f);
    // Called even when praying has stopped, since this is what starts the count-down to the end
    // time.
    TimeTick(0);
}
