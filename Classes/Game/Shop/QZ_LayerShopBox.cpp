/*
 * Builds the box cards and carries each draw from its reply to its popup and on to the taking of
 * the cards. sc_box_shop queues a successful draw in m_draws, delayToShow takes the oldest one
 * out, and showDraw builds its popup. The popup's confirm runs confrimBuyCard, whose reply comes
 * back to sc_box_bang and, on success, onGetCard. Each queued draw holds one reference on its
 * rewards, and m_rewardCount carries the size of the shown draw over to onGetCard.
 */
#include "Game/Shop/QZ_LayerShopBox.h"

#include <vector>

#include "Common/DescriptionCommonUnit.h"
#include "Common/PlatformHelper.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Shop/QZ_LayerCireCleChange.h"
#include "Game/Shop/QZ_NodeShopBoxUnit.h"
#include "Game/Shop/QZ_ShopBoxTemplete.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Shop/ShopIds.h"
#include "Game/Shop/ShopScreenKit.h"
#include "Game/Shop/ShopViewIds.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayerRewardTen.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageList.h"
#include "Game/UI/QZ_MessageTitleWithDetail.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {
constexpr uint16_t kRegistered[] = {ShopMsg::kBoxShopReply, ShopMsg::kBoxShopInfoReply, ShopMsg::kBoxBangReply};

// The box a general type leads to; -1 for the others.
int startOfGeneral(uint16_t typeID) {
    switch (typeID) {
        case 11409: return 0;
        case 12409: return 1;
        case 13409: return 2;
        case 14405: return 3;
        default: return -1;
    }
}

QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }

// The popup hangs on the running scene, not on the page, so rebuilding the cards does not remove
// it. Without a running scene it is not added.
void showPopup(engine::Node* popup) {
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->addChild(popup, ShopBoxView::kPopupZOrder);
}
}  // namespace

QZ_LayerShopBox::QZ_LayerShopBox() {
    QZ_ShopManager::getInstance();  // the manager hears each reply before the page
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerShopBox::onServerMsgRecv), this);
    // The order of the owned generals decides, not the order of the boxes: if 13409 comes before
    // 11409 in the array, the page starts at box 2. Without a match the start stays at box 0.
    for (engine::Ref* r : *QZ_GerManager::getInstance()->getGerDataArray()) {
        uint16_t type = static_cast<GerData*>(r)->getGerTypeID();
        engine::log("gerTypeID %d", type);
        int start = startOfGeneral(type);
        if (start >= 0) {
            m_startIndex = static_cast<int8_t>(start);
            break;
        }
    }
}

QZ_LayerShopBox::~QZ_LayerShopBox() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // Draws still waiting for their popup hold the reference taken in sc_box_shop, and nothing
    // else would drop it once the page goes.
    for (Draw& draw : m_draws) engine::safeRelease(draw.rewards);
    engine::safeRelease(m_pScrollSize);
    engine::safeRelease(m_pSpriteLeft);
    engine::safeRelease(m_pSpriteRight);
}

bool QZ_LayerShopBox::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    setZOrder(ShopView::kZOrder);
    // Must come before onResetWnd, which reads the holder's content size to build the carousel.
    if (m_pScrollSize) PlatformHelper::convertScollerViewSuitable(m_pScrollSize);
    onResetWnd();
    return true;
}

bool QZ_LayerShopBox::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("scrollsize", engine::Node*, m_pScrollSize);
    QZ_BIND_MEMBER("spriteLeft", engine::Sprite*, m_pSpriteLeft);
    QZ_BIND_MEMBER("spriteRight", engine::Sprite*, m_pSpriteRight);
    return false;
}

engine::SEL_MenuHandler QZ_LayerShopBox::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerShopBox::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerShopBox::onResetWnd() {
    // Without its holder the page has no carousel; getChosenCard then returns null and resetCard
    // does nothing.
    if (!m_pScrollSize) return;
    m_pScrollSize->removeAllChildrenWithCleanup(true);
    // The old carousel was a child just removed, so its pointer is dropped at once and also stays
    // null if no new one can be made.
    m_carousel = nullptr;
    std::vector<engine::Node*> cards;
    int index = 0;
    // index counts the boxes of the list, so with a start of 2 the third box's card is created
    // with the flag set.
    for (engine::Ref* r : *QZ_ShopManager::getInstance()->getBoxArray())
        if (QZ_NodeShopBoxUnit* card =
                QZ_NodeShopBoxUnit::create(static_cast<QZ_ShopBoxTemplete*>(r), index++ == m_startIndex))
            cards.push_back(card);
    m_carousel = QZ_LayerCireCleChange::creat(m_pScrollSize->getContentSize(), m_startIndex, cards, m_pSpriteLeft,
                                              m_pSpriteRight);
    if (!m_carousel) return;
    m_pScrollSize->addChild(m_carousel);
    m_carousel->setIsSwallowsTouches(false);
    m_carousel->setTouchEnabled(true);
}

QZ_NodeShopBoxUnit* QZ_LayerShopBox::getChosenCard() const {
    // Null without a carousel, without cards, or when the front node is not a box card, so callers
    // have to test the result.
    return m_carousel ? dynamic_cast<QZ_NodeShopBoxUnit*>(m_carousel->getChoose()) : nullptr;
}

void QZ_LayerShopBox::resetCard(float) {
    // Acts on the card in front at the moment of the call, which matters when the call comes from
    // the timer set in showDraw.
    if (QZ_NodeShopBoxUnit* card = getChosenCard()) card->onReset();
}

void QZ_LayerShopBox::confrimBuyCard(engine::Ref*) {
    QZ_ShopManager* shop = QZ_ShopManager::getInstance();
    // The wait message covers the time until the answer, where sc_box_bang clears it. The box type
    // and value sent are those the shop manager holds at the click.
    message()->showMessage("", ShopBoxView::kTakeWait);
    shop->cs_box_bang(shop->getBoxType(), shop->getBoxValueID());
}

// The oldest waiting draw's popup; the next one, if any, a second later.
void QZ_LayerShopBox::delayToShow(float) {
    // Clears the wait message that sc_box_shop put up for this delay.
    message()->removeALLMessage();
    if (m_draws.empty()) return;
    // Copied before the pop, which destroys the queued entry. The reference on the rewards passes
    // to the copy and is released below, after the popup has been built from them.
    Draw draw = m_draws.front();
    m_draws.pop_front();
    // Set again here because a later reply may have changed it while this draw waited; onGetCard
    // must speak of the draw whose popup is shown.
    m_rewardCount = draw.count;
    // No popup to take the card from: it rests at once, or nothing would give its buttons back.
    if (!showDraw(draw)) resetCard();
    draw.rewards->release();
    if (!m_draws.empty()) scheduleOnce(schedule_selector(QZ_LayerShopBox::delayToShow), ShopBoxView::kShowDelay);
}

// A single draw shows its second reward, a ten-draw every reward it brought; a reply an unknown
// reward kind cut short shows what came, and a single draw without its second nothing. False when
// no popup came.
bool QZ_LayerShopBox::showDraw(const Draw& draw) {
    engine::Array* rewards = draw.rewards;
    QZ_LayerWindow* popup = nullptr;
    // draw.count is the number the reply announced, while rewards->count() is how many were read.
    // An announced 2 with one reward present shows nothing, and an announced 0 or 1 matches
    // neither branch and ends as false.
    if (draw.count == ShopBoxView::kSingleDrawRewards) {
        if (rewards->count() < 2) {
            engine::log("rewardvalue is null");
            return false;
        }
        auto* shown = static_cast<RewardTempleteValue*>(rewards->objectAtIndex(1));
        QZ_LayerRewardOne* one = QZ_LayerRewardOne::createGetGer(shown->getType(), shown->getValueID(), shown->getNumber(),
                                                                 draw.costMoney, draw.countDownTime);
        if (!one) return false;
        one->setShareType(ShopBoxView::kShareType);
        one->setTarget(this, callfuncO_selector(QZ_LayerShopBox::confrimBuyCard));
        popup = one;
    } else if (draw.count > ShopBoxView::kSingleDrawRewards) {
        if (rewards->count() == 0) {
            engine::log("rewardvalue is null");
            return false;
        }
        QZ_LayerRewardTen* ten = QZ_LayerRewardTen::createGetGer(rewards, draw.costMoney, draw.countDownTime);
        if (!ten) return false;
        ten->setTarget(this, callfuncO_selector(QZ_LayerShopBox::confrimBuyCard));
        popup = ten;
    }
    if (!popup) return false;
    // Set only once a popup exists, so the card rests a little after it appears. For every false
    // return delayToShow resets the card itself.
    scheduleOnce(schedule_selector(QZ_LayerShopBox::resetCard), ShopBoxView::kResetDelay);
    showPopup(popup);
    return true;
}

void QZ_LayerShopBox::onGetCard() {
    auto* line = QZ_MessageTitleWithDetail::create();
    line->setTitle(QZ_TextMgr::getText(ShopBoxText::kTakenTitle));
    // Any count other than that of a single draw is treated as a ten-draw from here on.
    bool single = m_rewardCount == ShopBoxView::kSingleDrawRewards;
    line->setDetail(QZ_TextMgr::getText(single ? ShopBoxText::kTakenOne : ShopBoxText::kTakenTen));
    // If the quality entry is missing, the line keeps the colour it was created with.
    if (DescriptionCommonUnit* quality =
            QZ_DescriptionCommonTable::getInstance()->getDesCommon("quality.xml", ShopBoxView::kDetailQuality))
        line->setDetailColor(engine::Color3B(static_cast<uint8_t>(quality->queryValue("r")->toInt()),
                                             static_cast<uint8_t>(quality->queryValue("g")->toInt()),
                                             static_cast<uint8_t>(quality->queryValue("b")->toInt())));
    engine::Array* lines = engine::Array::create();
    lines->addObject(line);
    QZ_MessageList::showMessageDetail(lines, ShopBoxView::kDetailSeconds, this);
    QZ_AchievementManager* achievements = QZ_AchievementManager::getInstance();
    if (single) {
        achievements->addTime(ShopBoxView::kCardsAchievement, 1);
        return;
    }
    // A ten-draw adds one to the ten-draw achievement and 10 to the cards achievement, where a
    // single draw adds just 1 card.
    achievements->addTime(ShopBoxView::kTenDrawAchievement, 1);
    achievements->addTime(ShopBoxView::kCardsAchievement, 10);
    message()->showMessage("", ShopBoxView::kDetailSeconds);
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    // The general list is sorted again only if the flag says new ones came, and the flag is
    // cleared so that the next draw does not sort without need.
    if (gers->getGerNew()) {
        gers->setGerNew(false);
        gers->sortGerDataArray();
    }
}

// 12004: u8 result; for 1 u16 reward count (the rewards, already queued by the shop manager, are
// taken now with the price and time limit the manager stored from this reply). A reply without its
// result is passed over by the manager, so the draw's own wait ends here; one cut before its count
// has nothing to show. Either way the card rests.
void QZ_LayerShopBox::sc_box_shop(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) message()->removeALLMessage();
    if (result != 1) {
        resetCard();
        return;
    }
    uint16_t count = 0;
    if (!r.u16(count)) {
        resetCard();
        return;
    }
    // Holds the newest reply's size for now; delayToShow replaces it with the size of the draw it
    // shows.
    m_rewardCount = count;
    QZ_ShopManager* shop = QZ_ShopManager::getInstance();
    Draw draw;
    draw.count = count;
    draw.rewards = shop->takeReplyRewards();
    // The rewards must outlast this callback until their popup is built. push_back below copies
    // the pointer without another retain, so exactly one release is due, in delayToShow or in the
    // destructor.
    draw.rewards->retain();
    draw.costMoney = shop->getCostMoney();
    draw.countDownTime = shop->getCountDownTime();
    m_draws.push_back(draw);
    scheduleOnce(schedule_selector(QZ_LayerShopBox::delayToShow), ShopBoxView::kShowDelay);
    // Lasts as long as the delay before the popup, so the wait stays covered until delayToShow
    // runs.
    message()->showMessage("", ShopBoxView::kShowDelay);
    if (count == ShopBoxView::kSingleDrawRewards) ShopScreenKit::completeTutorialStep();
}

// 12014: u8 result (1: taken).
void QZ_LayerShopBox::sc_box_bang(ReplyReader& r) {
    // Cleared first, because onGetCard may put up a message of its own for a ten-draw and a later
    // clearing would wipe it.
    message()->removeALLMessage();
    uint8_t result = 0;
    r.u8(result);
    // The card rests whatever the result, so a refused take does not leave it stuck; only result 1
    // is announced and counted.
    resetCard();
    if (result == 1) onGetCard();
}

void QZ_LayerShopBox::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    switch (number) {
        case ShopMsg::kBoxShopReply: sc_box_shop(r); break;
        case ShopMsg::kBoxBangReply: sc_box_bang(r); break;
        // Only marks the page dirty, so the cards are rebuilt by the later redraw and not inside
        // the reply handler.
        case ShopMsg::kBoxShopInfoReply: dirty(); break;
        default: break;
    }
}
