/*
 * Shows the line-up as two parallel strips, small heads and full-size cards, that share one index.
 * resetTeamShow fills both, and a drag, a glide or moveToIndex then picks an index, from which
 * changeSelect derives the general's id and the value labels. That id is what a fight request and
 * the detail window use. A one-second timer drives the count-downs and asks for fresh arena info
 * once the arena time has passed, while server messages mark the screen dirty. The index must be
 * stored before the cards slide, since the end of a slide hides every card but the one at
 * m_nIndex.
 */
#include "Game/Arena/QZ_LayerArenaMain.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ScrollViewEX.h"
#include "Common/SocketClient.h"
#include "Common/Util.h"
#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_LayerArenaRank.h"
#include "Game/Arena/QZ_LayerArenaReport.h"
#include "Game/Arena/QZ_LayerArenaRuleDescription.h"
#include "Game/Arena/QZ_LayerArenaShop.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/General/QZ_NodeGerAid.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

using namespace ArenaIds;

namespace {
constexpr int kLineUpPositions = 6;
// Tied to the quarter width in resetTeamShow and to the 3 in headStripX; all three have to change
// together.
constexpr int kStripShown = 4;

QZ_ArenaManager* arena() { return QZ_ArenaManager::getInstance(); }

void toast(const std::string& text) { QZ_Message::sharedQZ_Message()->showMessage(text.c_str()); }

// A label the layout did not bind stays null, and its text is dropped without a crash.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

QZ_LayerArenaMain* QZ_LayerArenaMain::create() {
    auto* screen = new QZ_LayerArenaMain();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// Registering here and unregistering in the destructor keeps the two paired even when init fails.
QZ_LayerArenaMain::QZ_LayerArenaMain() {
    QZ_Replies::registerAll(this, {kArenaInfoReply, kArenaScorePush, kArenaRecoveryPush},
                            callfuncND_selector(QZ_LayerArenaMain::onServerMsgRecv));
}

QZ_LayerArenaMain::~QZ_LayerArenaMain() {
    unscheduleAllSelectors();
    QZ_Replies::unregisterAll(this);
    // The strips are unretained children of the two scroller nodes, so they are detached before
    // those nodes are released; a strip that lived longer would call a destroyed delegate.
    if (m_headStrip) m_headStrip->setDelegate(nullptr);
    if (m_cardStrip) m_cardStrip->setDelegate(nullptr);
    // The lists hold addresses so that safeRelease works on the member itself. A member newly
    // bound in onAssignCCBMemberVariable needs its release in this destructor too.
    engine::Node** nodes[] = {&m_pNodeHeadBar, &m_pHeadScroller, &m_pNodeTitle, &m_pNodeGerInfo, &m_pNodeMainInfo,
                              &m_pGerScoller, &m_pNodeControl, &m_pNodeDownInfo};
    for (engine::Node** n : nodes) engine::safeRelease(*n);
    engine::LabelTTF** labels[] = {&m_pAttack, &m_pLife, &m_pLevel, &m_pGerName, &m_pValidCount, &m_pScore,
                                   &m_pRank, &m_pRecoverTime, &m_pEndTime, &m_pTimePreLabel, &m_pBattleLabel};
    for (engine::LabelTTF** l : labels) engine::safeRelease(*l);
    engine::safeRelease(m_pSpLeft);
    engine::safeRelease(m_pSpRight);
    engine::safeRelease(m_pBattleMenu);
    engine::safeRelease(m_pMenu);
}

bool QZ_LayerArenaMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_PopupFrame::hideRoleInfoHeader();
    QZ_LayoutFile::readInto(this, kArenaMainLayout, this);
    // The menu covers the card strip, so a touch it swallowed could not start a drag there.
    if (m_pMenu) m_pMenu->setSwallowsTouches(false);
    if (m_pHeadScroller) {
        m_headStrip = engine::ScrollView::create(m_pHeadScroller->getContentSize());
        m_headStrip->setDirection(engine::ScrollViewDirection::Horizontal);
        m_headStrip->setDelegate(this);
        m_pHeadScroller->addChild(m_headStrip);
    }
    if (m_pGerScoller) {
        m_cardStrip = ScrollViewEX::create(m_pGerScoller->getContentSize(), nullptr);
        m_cardStrip->setDirection(engine::ScrollViewDirection::Horizontal);
        m_cardStrip->setDistance(ScrollViewEX::kDefaultDistance);
        m_cardStrip->setSwaller(false);
        // Pages snap inside the strip; a bounce back would fight the snap's slide.
        m_cardStrip->setBounceable(false);
        m_cardStrip->setDelegate(this);
        m_pGerScoller->addChild(m_cardStrip);
    }
    // The heads must exist before getIndexByGerId can search them. When the arena's general is not
    // in the line-up the search gives 0, and the screen opens on the first card.
    resetTeamShow();
    syncToIndex(getIndexByGerId(arena()->getBaseInfo().gerID));
    schedule(schedule_selector(QZ_LayerArenaMain::updateTime), 1.0f);
    // Fills the labels now instead of a second later. Through updateTime this also sends the first
    // info request if the arena time held so far has already passed.
    onResetWnd();
    return true;
}

// The card menu lies over the strip and does not swallow; registered after the strip, it hears a
// touch's end before the strip clears its drag flag, so a tap after a drag is told apart.
void QZ_LayerArenaMain::onEnter() {
    // The base call comes first because the children enter and register for touches in it; the off
    // and on below then puts the menu behind the strip.
    QZ_LayerWindow::onEnter();
    if (m_pMenu) {
        m_pMenu->setTouchEnabled(false);
        m_pMenu->setTouchEnabled(true);
    }
}

bool QZ_LayerArenaMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeHeadBar", engine::Node*, m_pNodeHeadBar);
    QZ_BIND_MEMBER("m_pHeadScroller", engine::Node*, m_pHeadScroller);
    QZ_BIND_MEMBER("m_pSpLeft", engine::Sprite*, m_pSpLeft);
    QZ_BIND_MEMBER("m_pSpRight", engine::Sprite*, m_pSpRight);
    QZ_BIND_MEMBER("m_pNodeTitle", engine::Node*, m_pNodeTitle);
    QZ_BIND_MEMBER("m_pNodeGerInfo", engine::Node*, m_pNodeGerInfo);
    QZ_BIND_MEMBER("m_pNodeMainInfo", engine::Node*, m_pNodeMainInfo);
    QZ_BIND_MEMBER("m_pGerScoller", engine::Node*, m_pGerScoller);
    QZ_BIND_MEMBER("m_pAttack", engine::LabelTTF*, m_pAttack);
    QZ_BIND_MEMBER("m_pLife", engine::LabelTTF*, m_pLife);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pGerName", engine::LabelTTF*, m_pGerName);
    QZ_BIND_MEMBER("m_pNodeControl", engine::Node*, m_pNodeControl);
    QZ_BIND_MEMBER("m_pNodeDownInfo", engine::Node*, m_pNodeDownInfo);
    QZ_BIND_MEMBER("m_pValidCount", engine::LabelTTF*, m_pValidCount);
    QZ_BIND_MEMBER("m_pScore", engine::LabelTTF*, m_pScore);
    QZ_BIND_MEMBER("m_pRank", engine::LabelTTF*, m_pRank);
    QZ_BIND_MEMBER("m_pRecoverTime", engine::LabelTTF*, m_pRecoverTime);
    QZ_BIND_MEMBER("m_pEndTime", engine::LabelTTF*, m_pEndTime);
    QZ_BIND_MEMBER("m_pTimePreLabel", engine::LabelTTF*, m_pTimePreLabel);
    QZ_BIND_MEMBER("m_pBattleMenu", engine::MenuItem*, m_pBattleMenu);
    QZ_BIND_MEMBER("m_pBattleLabel", engine::LabelTTF*, m_pBattleLabel);
    // The layout calls this node "menu", unlike the others, whose layout names equal their member
    // names.
    QZ_BIND_MEMBER("menu", engine::Menu*, m_pMenu);
    return false;
}

// The strings have to match the selector names stored in the layout; any other name resolves to
// null.
engine::SEL_MenuHandler QZ_LayerArenaMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerArenaMain::onCloseClick);
    QZ_BIND_MENU("onCardClick", QZ_LayerArenaMain::onCardClick);
    QZ_BIND_MENU("onRuleClick", QZ_LayerArenaMain::onRuleClick);
    QZ_BIND_MENU("onShopClick", QZ_LayerArenaMain::onShopClick);
    QZ_BIND_MENU("onReportClick", QZ_LayerArenaMain::onReportClick);
    QZ_BIND_MENU("onRankClick", QZ_LayerArenaMain::onRankClick);
    QZ_BIND_MENU("onBattleClick", QZ_LayerArenaMain::onBattleClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerArenaMain::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// One head and one card per general of line-up positions 0-5, in position order. A card whose
// template is missing is an empty node, so the strips keep one card per head.
void QZ_LayerArenaMain::resetTeamShow() {
    // The counts go to zero before the early return, so without strips the searches and paging
    // find nothing to work on. The selection is left untouched: after a refill the caller has to
    // select again, as init does with syncToIndex.
    m_headCount = m_cardCount = 0;
    if (!m_headStrip || !m_cardStrip) return;
    engine::Node* heads = m_headStrip->getContainer();
    engine::Node* cards = m_cardStrip->getContainer();
    heads->removeAllChildrenWithCleanup(true);
    cards->removeAllChildrenWithCleanup(true);
    engine::Size headArea = m_pHeadScroller->getContentSize();
    // A quarter of the visible width, so four heads fit: an area 640 wide gives heads of 160, and
    // six generals make a strip of 960.
    m_headWidth = headArea.width * 0.25f;
    m_cardSize = m_pGerScoller->getContentSize();
    QZ_TeamData* team = QZ_TeamData::getInstance();
    for (int pos = 0; pos < kLineUpPositions; ++pos) {
        TeamDataStruct* slot = team->getTeamPos(pos);
        GerData* ger = slot ? slot->getGer() : nullptr;
        // Empty positions leave no gap. With positions 0, 2 and 5 filled, the strip indexes are 0,
        // 1 and 2, while the heads keep 0, 2 and 5 as their own index.
        if (!ger) continue;
        engine::Node* holder = engine::Node::create();
        holder->setContentSize(engine::Size(m_headWidth, headArea.height));
        holder->setPosition(static_cast<float>(m_headCount) * m_headWidth, 0.0f);
        if (QZ_NodeGerAid* head = QZ_NodeGerAid::create(ger->getGerID(), kArenaHeadType, false)) {
            head->setIndex(static_cast<uint8_t>(pos));
            head->setPosition(m_headWidth / 2, headArea.height / 2);
            holder->addChild(head, 0, kArenaHeadTag);
        }
        // The holder is added even when its head could not be created, so tags stay dense and
        // equal to the strip index; getHead returns null for such a holder.
        heads->addChild(holder, 0, m_headCount);
        engine::Node* card = QZ_NodeGerCard::create(ger->getGerID());
        if (!card) card = engine::Node::create();
        // The centre of the card's page. With pages 600 wide, card 2 lies at 1500, and a container
        // moved to -1200 shows it at 300, the middle of the view.
        card->setPosition((static_cast<float>(m_cardCount) + 0.5f) * m_cardSize.width, m_cardSize.height * 0.5f);
        cards->addChild(card, 0, m_cardCount);
        ++m_headCount;
        ++m_cardCount;
    }
    m_headStrip->setContentSize(engine::Size(static_cast<float>(m_headCount) * m_headWidth, headArea.height));
    m_cardStrip->setContentSize(engine::Size(static_cast<float>(m_cardCount) * m_cardSize.width, m_cardSize.height));
    heads->setPosition(engine::Point::ZERO);
    cards->setPosition(engine::Point::ZERO);
    // The arrows hint at heads beyond the edge, so they show with five or six generals and hide
    // with four or fewer.
    bool arrows = m_headCount > kStripShown;
    if (m_pSpLeft) m_pSpLeft->setVisible(arrows);
    if (m_pSpRight) m_pSpRight->setVisible(arrows);
}

// Null stands for a negative index, a missing strip, an index past the end or a holder without a
// head, so callers have to test the result.
QZ_NodeGerAid* QZ_LayerArenaMain::getHead(int index) const {
    if (!m_headStrip || index < 0) return nullptr;
    engine::Node* holder = m_headStrip->getContainer()->getChildByTag(index);
    return holder ? dynamic_cast<QZ_NodeGerAid*>(holder->getChildByTag(kArenaHeadTag)) : nullptr;
}

int QZ_LayerArenaMain::getIndexByGerId(uint64_t gerID) const {
    for (int i = 0; i < m_headCount; ++i)
        if (QZ_NodeGerAid* head = getHead(i))
            if (head->getData() == gerID) return i;
    return 0;
}

// Without a head at the new index nothing is selected, so a fight asks for a general first.
void QZ_LayerArenaMain::changeSelect(int oldIndex, int newIndex) {
    // -1 means nothing was selected yet. An unchanged index skips the deselection and is simply
    // marked again.
    if (oldIndex != newIndex && oldIndex != -1)
        if (QZ_NodeGerAid* old = getHead(oldIndex)) old->setIsSelect(false);
    QZ_NodeGerAid* head = getHead(newIndex);
    if (head) head->setIsSelect(true);
    // Only the id is updated here; m_nIndex belongs to the callers, which still need its old value
    // for the first argument.
    m_nGerId = head ? head->getData() : 0;
    engine::log("QZ_LayerArenaMain::changeSelect m_nIndex=%d m_nGerId=%llu", newIndex,
                static_cast<unsigned long long>(m_nGerId));
    onRestMainGer();
}

void QZ_LayerArenaMain::onRestMainGer() {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerData* ger = gers->getGerDataByUID(m_nGerId);
    // The name and its colour are looked up by type id, so a general without a template is treated
    // like a missing one and the labels keep their text.
    if (!ger || !gers->getGerTempleteByID(ger->getGerTypeID())) {
        engine::log("QZ_LayerArenaMain::onRestMainGer no general m_nGerId=%llu", static_cast<unsigned long long>(m_nGerId));
        return;
    }
    setText(m_pGerName, CampaignText::gerName(ger->getGerTypeID(), ger->getGerQuallity()));
    CampaignText::colourByQuality(m_pGerName, CampaignText::gerQualityKey(ger->getGerTypeID(), ger->getGerQuallity()));
    setText(m_pLevel, std::to_string(ger->getGerLevel()));
    // Attack and life come from the arena's own record of the general, while name and level come
    // from GerData.
    if (const p_arena_gers_info* values = arena()->getArenaGerInfo(m_nGerId)) {
        setText(m_pAttack, Util::getShortDesc(values->attack));
        setText(m_pLife, Util::getShortDesc(values->hp));
    }
}

// At rest x is -current * w. A glide turns the page once the strip is more than 0.2 of a card
// away, a plain release from 0.5 on. With w 600 and current 1, rest is -600: a glide goes to card
// 2 below -720 and to card 0 above -480, a release at -900 or less and at -300 or more. However
// far the strip went, the index changes by one at most.
int QZ_LayerArenaMain::pageAfterScroll(float x, int current, int count, float w, bool gliding) {
    int next = current;
    float k = static_cast<float>(current);
    if (x < -(k + 0.2f) * w) {
        if (gliding || x <= -(k + 0.5f) * w) next = current + 1;
    } else if (x > -(k - 0.2f) * w) {
        if (gliding || x >= -(k - 0.5f) * w) next = current - 1;
    }
    // Dragging past either end stays on the end card; a count of 0 gives 0, because the lower
    // bound is applied last.
    return std::max(0, std::min(next, count - 1));
}

// Keeps the selected head second from the left where the strip is long enough, without leaving a
// gap at either end. With six heads 100 wide, indexes 0 and 1 give 0, index 2 gives -100, and 3 to
// 5 give -200, the right end.
float QZ_LayerArenaMain::headStripX(int m, int i, float headWidth) {
    if (m <= kStripShown) return 0.0f;
    if (m - i <= 3) return static_cast<float>(kStripShown - m) * headWidth;
    if (i < 1) return 0.0f;
    return static_cast<float>(1 - i) * headWidth;
}

// Paging: a finger on the strip shows every card; a release, a glide step or a move by code
// settles on one card, which becomes the current index (as moveToIndex does), so the next drag
// pages on from there.
void QZ_LayerArenaMain::scrollViewDidScroll(engine::ScrollView* view) {
    // This object is the delegate of both strips, but the head strip scrolls freely and takes no
    // part in paging.
    if (!m_cardStrip || view != m_cardStrip || m_cardCount == 0) return;
    engine::Node* cards = m_cardStrip->getContainer();
    if (m_cardStrip->isDragging()) {
        // Neighbours were hidden after the last slide, so they must be shown again before a drag
        // can bring them into view.
        if (cards->getChildren())
            for (engine::Ref* o : *cards->getChildren()) static_cast<engine::Node*>(o)->setVisible(true);
        return;
    }
    // Read before stopScrolling, while the remaining glide distance still tells a flick from a
    // plain release.
    bool gliding = m_cardStrip->getScrollDistance() != engine::Point::ZERO;
    // Paging needs a real card to start from, so the -1 of no selection counts as 0 here, while
    // changeSelect still gets the raw old value.
    int current = std::max(m_nIndex, 0);
    int index = pageAfterScroll(cards->getPositionX(), current, m_cardCount, m_cardSize.width, gliding);
    // The glide has to end first, or it would go on moving the container against the slide started
    // below.
    m_cardStrip->stopScrolling();
    int old = m_nIndex;
    m_nIndex = index;
    slideCards(index, true);
    slideHeads(index, true);
    changeSelect(old, index);
}

void QZ_LayerArenaMain::slideCards(int index, bool animated) {
    if (!m_cardStrip) return;
    engine::Node* cards = m_cardStrip->getContainer();
    // An earlier slide would pull towards its own target, so it is dropped together with its
    // closing callback.
    cards->stopAllActions();
    engine::Point to(-static_cast<float>(index) * m_cardSize.width, 0.0f);
    if (!animated) {
        cards->setPosition(to);
        // A direct placement runs the same closing step as a finished slide, which is why m_nIndex
        // must already hold the new index on entry.
        whenMoveOver(cards);
        return;
    }
    cards->runAction(engine::Sequence::create(engine::MoveTo::create(kArenaSlide, to),
                                              engine::CallFuncN::create(this, callfuncN_selector(QZ_LayerArenaMain::whenMoveOver))));
}

void QZ_LayerArenaMain::slideHeads(int index, bool animated) {
    if (!m_headStrip) return;
    engine::Node* heads = m_headStrip->getContainer();
    heads->stopAllActions();
    engine::Point to(headStripX(m_headCount, index, m_headWidth), 0.0f);
    if (animated) heads->runAction(engine::MoveTo::create(kArenaSlide, to));
    else heads->setPosition(to);
}

// Uses the current index and not the one the slide began with, so the visible card agrees with the
// selection.
void QZ_LayerArenaMain::whenMoveOver(engine::Node*) { showOnlyCard(m_nIndex); }

void QZ_LayerArenaMain::showOnlyCard(int index) {
    if (!m_cardStrip || !m_cardStrip->getContainer()->getChildren()) return;
    for (engine::Ref* o : *m_cardStrip->getContainer()->getChildren()) {
        auto* card = static_cast<engine::Node*>(o);
        // Relies on resetTeamShow tagging each card with its strip index.
        card->setVisible(card->getTag() == index);
    }
}

// The selection changes before m_nIndex is overwritten, because the old index is needed to unmark
// the old head. The index is used as given, without the clamping that pageAfterScroll does.
void QZ_LayerArenaMain::moveToIndex(int index) {
    changeSelect(m_nIndex, index);
    m_nIndex = index;
    slideCards(index, true);
    slideHeads(index, true);
}

void QZ_LayerArenaMain::syncToIndex(int index) {
    changeSelect(m_nIndex, index);
    m_nIndex = index;
    slideCards(index, false);
    // With four heads or fewer the target is 0 for every index, so the animation just leads back
    // to the resting place; a longer strip jumps straight to its target.
    slideHeads(index, m_headCount <= kStripShown);
}

void QZ_LayerArenaMain::countDown(engine::LabelTTF* label, uint32_t target) {
    // The subtraction is signed and 64 bits wide so that a passed target goes negative and shows
    // as zero. Target 100 at server time 130 gives -30; in unsigned 32-bit arithmetic it would be
    // over four billion seconds.
    int64_t left = static_cast<int64_t>(target) - static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
    setText(label, QZ_PopupFrame::hoursMinutesSeconds(left > 0 ? static_cast<uint32_t>(left) : 0));
}

// Past the arena time the screen asks for the info again: once while an ask is pending, and while
// the answers still carry a past time, once per kArenaInfoRetry seconds of server time.
void QZ_LayerArenaMain::updateTime(float) {
    const ArenaBaseInfo& info = arena()->getBaseInfo();
    // State 1 picks the caption of the arena time and is the one state in which the fight button
    // and its label are visible.
    bool open = info.state == 1;
    setText(m_pTimePreLabel, QZ_TextMgr::getText(open ? "70000161" : "70000162"));
    if (m_pBattleLabel) m_pBattleLabel->setVisible(open);
    if (m_pBattleMenu) m_pBattleMenu->setVisible(open);
    int64_t now = SocketClient::getInstance()->getServerTime();
    countDown(m_pEndTime, info.time);
    // If kArenaInfoRetry were 10, an ask at 1000 answered at 1001 with a time still in the past
    // would be repeated at 1010, not on the next tick.
    if (now >= static_cast<int64_t>(info.time) && !m_refreshPending &&
        (m_lastInfoAsk < 0 || now - m_lastInfoAsk >= kArenaInfoRetry)) {
        // Both marks are set before the request goes out, so a reply handled during the call would
        // not have its cleared flag overwritten.
        m_refreshPending = true;
        m_lastInfoAsk = now;
        arena()->cs_arena_info();
    }
    // Below the maximum the label counts down to the next recovered fight; at the maximum there is
    // nothing to wait for and a fixed text replaces it.
    if (info.leftTimes < info.maxTimes) countDown(m_pRecoverTime, info.nextRecoveryTime);
    else setText(m_pRecoverTime, QZ_TextMgr::getText("70000160"));
}

void QZ_LayerArenaMain::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    const ArenaBaseInfo& info = arena()->getBaseInfo();
    setText(m_pValidCount, engine::formatString("%d/%d", info.leftTimes, info.maxTimes));
    setText(m_pScore, engine::formatString("%llu", static_cast<unsigned long long>(info.score)));
    setText(m_pRank, std::to_string(info.rank));
    // Brings the time labels and the fight button in line with the new info at once; the argument
    // is ignored.
    updateTime(0.0f);
}

void QZ_LayerArenaMain::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    // The score and recovery pushes redraw the screen too, but they do not answer the info request
    // and so leave the flag set.
    if (number == kArenaInfoReply) m_refreshPending = false;
    dirty();
}

// The checks run in order and the first failure is the one reported. The general comes first
// because the quality test reads it. Quality equal to the limit passes: with a limit of 4, quality
// 3 gets the message naming 4, and quality 4 goes on to the check of remaining fights.
void QZ_LayerArenaMain::onBattleClick(engine::Ref*) {
    GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(m_nGerId);
    int limit = QZ_RoleData::getInstance()->getArenaGerRankLimit();
    if (!ger) toast(QZ_TextMgr::getText("10000163"));
    else if (ger->getGerQuallity() < limit) toast(QZ_Format::fillKey("70000157", limit));
    else if (arena()->getBaseInfo().leftTimes == 0) toast(QZ_TextMgr::getText("70000158"));
    else arena()->cs_arena_request(m_nGerId);
}

void QZ_LayerArenaMain::onRankClick(engine::Ref*) {
    if (QZ_LayerArenaRank* rank = QZ_LayerArenaRank::create()) pushLayer(rank, true);
}

void QZ_LayerArenaMain::onReportClick(engine::Ref*) {
    if (QZ_LayerArenaReport* report = QZ_LayerArenaReport::create()) pushLayer(report, true);
}

void QZ_LayerArenaMain::onRuleClick(engine::Ref*) {
    if (QZ_LayerArenaRuleDescription* rule = QZ_LayerArenaRuleDescription::create()) pushLayer(rule, true);
}

void QZ_LayerArenaMain::onShopClick(engine::Ref*) {
    QZ_LayerArenaShop* shop = QZ_LayerArenaShop::create();
    // A null shop is reported to the player, with a fixed Chinese text saying that the shop is not
    // open yet; the other sub-screens just do not open when their create returns null.
    if (!shop) toast("商店尚未开启");
    else pushLayer(shop, true);
}

// A tap that ends a drag of the strip beyond its threshold opens nothing.
void QZ_LayerArenaMain::onCardClick(engine::Ref*) {
    if (m_cardStrip && m_cardStrip->isDragged()) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    QZ_LayerGerDetail* detail = QZ_LayerGerDetail::createWithGerID(m_nGerId, kArenaDetailMode);
    // The detail window goes on the running scene at its own depth and is not pushed like the
    // sub-screens.
    if (scene && detail) scene->addChild(detail, kArenaDetailZ);
}

void QZ_LayerArenaMain::onCloseClick(engine::Ref*) {}
