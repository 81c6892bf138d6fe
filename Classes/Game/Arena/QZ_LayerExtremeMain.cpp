/*
 * Draws the state held by the shared data manager and sends the player's requests through it.
 * Button handlers send a request, show a message, or open and close layers; the replies arrive in
 * onServerMsgRecv, which redraws the parts concerned or opens the next layer. Redrawing reads from
 * the manager, so the manager has to handle each reply before this screen does. Three one-second
 * timers run the count-downs, each scheduled by its refresh method and unscheduled by its own tick
 * at zero.
 */
#include "Game/Arena/QZ_LayerExtremeMain.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_LayerExtremeHelp.h"
#include "Game/Arena/QZ_LayerExtremeRankIntro.h"
#include "Game/Arena/QZ_LayerExtremeRankList.h"
#include "Game/Arena/QZ_LayerExtremeView.h"
#include "Game/Arena/QZ_NodeExtremeBox.h"
#include "Game/Arena/QZ_NodeExtremeMatching.h"
#include "Game/Item/QZ_LayerRuneMain.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/LabelTTF.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"

using namespace ExtremeIds;

namespace {
constexpr float kSecondHideDelay = 0.01f;
// Keep this list and the cases in onServerMsgRecv in step: a number missing here never reaches the
// switch, and one missing there is dropped by its default.
constexpr uint16_t kRegistered[] = {kInfoReply,    kMatchReply,        kRankReply,     kReplayListReply, kBoxOpenReply,
                                    kBoxForceReply, kFightPush,        kWinBoxPush,    kUnlockReply,     kStarCountPush,
                                    kWinBoxRemovedPush, kStarBoxPush, kFreeBoxPush};

QZ_DataExtreme* data() { return QZ_DataExtreme::getInstance(); }
uint32_t serverTime() { return SocketClient::getInstance()->getServerTime(); }

// This helper and setText accept null, so a layout that lacks a node simply leaves that part out.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }

// Bar and header are switched together, and neither is touched when no main scene is running.
void showMainMenu(bool shown) {
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    if (!main) return;
    if (shown) {
        main->showCommand();
        QZ_PopupFrame::showRoleInfoHeader();
    } else {
        main->hideCommand();
        QZ_PopupFrame::hideRoleInfoHeader();
    }
}
}  // namespace

QZ_LayerExtremeMain* QZ_LayerExtremeMain::create() {
    auto* screen = new QZ_LayerExtremeMain();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerExtremeMain::~QZ_LayerExtremeMain() {
    // The menu comes back when the screen is destroyed and not in onCloseClick, so every way of
    // removing the screen restores it.
    showMainMenu(true);
    // Timers and reply handlers both call methods on this object, so both are ended before the
    // bound nodes are released.
    unscheduleAllSelectors();
    QZ_Replies::unregisterAll(this);
    for (engine::LabelTTF** l : {&m_pLabelScore, &m_pLabelEndTime, &m_pLabelFreeBoxTime, &m_pLabelStarBoxOpenNeed,
                                 &m_pLabelStarBoxTime})
        engine::safeRelease(*l);
    for (engine::Node** n :
         {&m_pNodeFreeBoxGet, &m_pNodeFreeBoxWait, &m_pNodeStarBoxChallenge, &m_pNodeStarBoxGet, &m_pNodeStarBoxWait})
        engine::safeRelease(*n);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeBox);
    QZ_RELEASE_MEMBER_ARRAY(m_pSpriteDivisionIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pSpriteDivisionName);
}

bool QZ_LayerExtremeMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_DataExtreme* manager = data();  // registered first, so its handler runs before this screen's
    (void)manager;
    for (uint16_t number : kRegistered)
        QZ_Replies::registerAll(this, {number}, callfuncND_selector(QZ_LayerExtremeMain::onServerMsgRecv));
    // The layout must be read before onResetWnd, whose refreshes write to the nodes bound here;
    // with the order reversed they would find null and draw nothing.
    QZ_LayoutFile::readInto(this, kMainLayout, this);
    showMainMenu(false);
    // Hides the menu a second time shortly after opening, so it ends up hidden even if something
    // shows it again while this screen is being pushed.
    scheduleOnce(schedule_selector(QZ_LayerExtremeMain::hideMainMenu), kSecondHideDelay);
    // The first drawing uses what the manager holds already; if the end time there has passed,
    // countDown asks for newer data.
    onResetWnd();
    return true;
}

void QZ_LayerExtremeMain::hideMainMenu(float) { showMainMenu(false); }

bool QZ_LayerExtremeMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelScore", engine::LabelTTF*, m_pLabelScore);
    QZ_BIND_MEMBER("m_pLabelEndTime", engine::LabelTTF*, m_pLabelEndTime);
    QZ_BIND_MEMBER("m_pNodeFreeBoxGet", engine::Node*, m_pNodeFreeBoxGet);
    QZ_BIND_MEMBER("m_pNodeFreeBoxWait", engine::Node*, m_pNodeFreeBoxWait);
    QZ_BIND_MEMBER("m_pLabelFreeBoxTime", engine::LabelTTF*, m_pLabelFreeBoxTime);
    QZ_BIND_MEMBER("m_pNodeStarBoxChallenge", engine::Node*, m_pNodeStarBoxChallenge);
    QZ_BIND_MEMBER("m_pLabelStarBoxOpenNeed", engine::LabelTTF*, m_pLabelStarBoxOpenNeed);
    QZ_BIND_MEMBER("m_pNodeStarBoxGet", engine::Node*, m_pNodeStarBoxGet);
    QZ_BIND_MEMBER("m_pNodeStarBoxWait", engine::Node*, m_pNodeStarBoxWait);
    QZ_BIND_MEMBER("m_pLabelStarBoxTime", engine::LabelTTF*, m_pLabelStarBoxTime);
    // Numbered names start at 1 while the arrays start at 0: m_pNodeBox1 goes into element 0 and
    // m_pNodeBox4 into element 3.
    QZ_BIND_MEMBER_ARRAY("m_pNodeBox%d", engine::Node*, m_pNodeBox, 1);
    QZ_BIND_MEMBER_ARRAY("m_pSpriteDivisionIcon%d", engine::Sprite*, m_pSpriteDivisionIcon, 1);
    QZ_BIND_MEMBER_ARRAY("m_pSpriteDivisionName%d", engine::Sprite*, m_pSpriteDivisionName, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerExtremeMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerExtremeMain::onCloseClick);
    QZ_BIND_MENU("onHelpClick", QZ_LayerExtremeMain::onHelpClick);
    QZ_BIND_MENU("onReplayClick", QZ_LayerExtremeMain::onReplayClick);
    QZ_BIND_MENU("onStrongClick", QZ_LayerExtremeMain::onStrongClick);
    QZ_BIND_MENU("onRankClick", QZ_LayerExtremeMain::onRankClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerExtremeMain::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    // Control buttons also pass an event, so these handlers take a second argument that the menu
    // item handlers lack.
    QZ_BIND_CONTROL("onFreeBoxClick", QZ_LayerExtremeMain::onFreeBoxClick);
    QZ_BIND_CONTROL("onStarBoxClick", QZ_LayerExtremeMain::onStarBoxClick);
    QZ_BIND_CONTROL("onMatchClick", QZ_LayerExtremeMain::onMatchClick);
    QZ_BIND_CONTROL("onRankTemInfoClick", QZ_LayerExtremeMain::onRankTemInfoClick);
    return nullptr;
}

// Can run any number of times: the refreshes with a timer unschedule it first and the win-box one
// empties its slots, so nothing is doubled.
void QZ_LayerExtremeMain::onResetWnd() {
    refreshFreeBoxInfo();
    refreshStarBoxInfo();
    refreshWinBoxInfo();
    refreshTitleAndPic();
}

// --- count-downs

bool QZ_LayerExtremeMain::countDown(uint32_t target, engine::LabelTTF* label, bool ask) {
    uint32_t now = serverTime();
    // Widened to signed 64 bits because a past target would wrap in unsigned arithmetic: target
    // 100 at time 130 gives -30 here, not a value above four billion.
    int64_t remaining = static_cast<int64_t>(target) - static_cast<int64_t>(now);
    if (remaining < 1) {
        remaining = 0;
        // Asks if it never has, if the wait is over, or if server time has gone backwards. With
        // m_lastAsk at 1000 and a wait of 5, time 1003 stays quiet, while 1005 and 990 both ask.
        // m_asked keeps the initial zero in m_lastAsk from counting as an earlier request.
        if (ask && (!m_asked || now - m_lastAsk >= kAskAgainSeconds || now < m_lastAsk)) {
            m_asked = true;
            m_lastAsk = now;
            data()->cs_extreme_info();
        }
    }
    setText(label, QZ_PopupFrame::hoursMinutesSeconds(static_cast<uint32_t>(remaining)));
    // False tells a tick to unschedule itself and a refresh not to schedule one.
    return remaining > 0;
}

// Once ended, this timer stays off until refreshTitleAndPic finds a later end time and schedules
// it again.
void QZ_LayerExtremeMain::tickEndTime(float) {
    if (!countDown(data()->getEndTime(), m_pLabelEndTime, true))
        unschedule(schedule_selector(QZ_LayerExtremeMain::tickEndTime));
}

void QZ_LayerExtremeMain::tickFreeBox(float) {
    if (!countDown(data()->getBoxFreeInfo().BoxTime, m_pLabelFreeBoxTime, true))
        unschedule(schedule_selector(QZ_LayerExtremeMain::tickFreeBox));
}

// Reaching zero changes only the label: the wait node stays up until the star box is refreshed
// with new data.
void QZ_LayerExtremeMain::tickStarBox(float) {
    if (!countDown(data()->getBoxStarInfo().BoxTime, m_pLabelStarBoxTime, false))
        unschedule(schedule_selector(QZ_LayerExtremeMain::tickStarBox));
}

// --- refreshes

// A count-down that has already ended is not scheduled (it would end, and ask, once more).
void QZ_LayerExtremeMain::refreshFreeBoxInfo() {
    show(m_pNodeFreeBoxGet, false);
    show(m_pNodeFreeBoxWait, false);
    // Done before the early return below, so the old timer doesn't go on ticking once a box is
    // ready.
    unschedule(schedule_selector(QZ_LayerExtremeMain::tickFreeBox));
    if (data()->getBoxFreeInfo().BoxCount != 0) {
        show(m_pNodeFreeBoxGet, true);
        return;
    }
    show(m_pNodeFreeBoxWait, true);
    if (countDown(data()->getBoxFreeInfo().BoxTime, m_pLabelFreeBoxTime, true))
        schedule(schedule_selector(QZ_LayerExtremeMain::tickFreeBox), 1.0f);
}

void QZ_LayerExtremeMain::refreshStarBoxInfo() {
    show(m_pNodeStarBoxChallenge, false);
    show(m_pNodeStarBoxGet, false);
    show(m_pNodeStarBoxWait, false);
    unschedule(schedule_selector(QZ_LayerExtremeMain::tickStarBox));
    const BoxStarInfo& star = data()->getBoxStarInfo();
    // Exactly one of three nodes is shown. IsDraw 0 waits for the time, whatever the stars;
    // otherwise, with Need 10, 7 stars show the challenge node with "7/10" and 10 stars show the
    // get node. onStarBoxClick tests the same conditions in the same order, so change both
    // together.
    if (star.IsDraw == 0) {
        show(m_pNodeStarBoxWait, true);
        if (countDown(star.BoxTime, m_pLabelStarBoxTime, false))
            schedule(schedule_selector(QZ_LayerExtremeMain::tickStarBox), 1.0f);
    } else if (star.StarCoutn < star.Need) {
        show(m_pNodeStarBoxChallenge, true);
        setText(m_pLabelStarBoxOpenNeed, engine::formatString("%d/%d", star.StarCoutn, star.Need));
    } else {
        show(m_pNodeStarBoxGet, true);
    }
}

void QZ_LayerExtremeMain::refreshWinBoxInfo() {
    // Cells from the last call go first, because a new one is added below for each box.
    for (engine::Node* slot : m_pNodeBox)
        if (slot) slot->removeAllChildrenWithCleanup(true);
    for (const BoxWinInfo& box : data()->getBoxWinInfos()) {
        // Positions count from 1: position 4 uses element 3, while 0 or 5 would index outside the
        // array and is skipped. The range test must stay ahead of the array access.
        if (box.BoxPos < 1 || box.BoxPos > kBoxSlots || !m_pNodeBox[box.BoxPos - 1]) continue;
        QZ_NodeExtremeBox* cell = QZ_NodeExtremeBox::create();
        if (!cell) continue;
        // The cell gets its position and not the box record, and gets it before it is added to the
        // slot.
        cell->setBoxPos(box.BoxPos);
        m_pNodeBox[box.BoxPos - 1]->addChild(cell);
    }
}

void QZ_LayerExtremeMain::refreshTitleAndPic() {
    QZ_DataExtreme* manager = data();
    setText(m_pLabelScore, engine::formatString("%d", manager->getScore()));
    unschedule(schedule_selector(QZ_LayerExtremeMain::tickEndTime));
    if (countDown(manager->getEndTime(), m_pLabelEndTime, true))
        schedule(schedule_selector(QZ_LayerExtremeMain::tickEndTime), 1.0f);
    // The division index counts from 1 as well, so index 3 shows element 2 of both arrays and
    // hides the rest.
    int32_t index = manager->divisionIndex(manager->getScore());
    for (int i = 0; i < kDivisionPictures; ++i) {
        show(m_pSpriteDivisionIcon[i], i + 1 == index);
        show(m_pSpriteDivisionName[i], i + 1 == index);
    }
}

// --- buttons

void QZ_LayerExtremeMain::onMatchClick(engine::Ref*, unsigned int) { data()->cs_extreme_match(); }

// Opens nothing itself: the ranking screen is pushed in onServerMsgRecv once the reply comes in.
void QZ_LayerExtremeMain::onRankClick(engine::Ref*) { data()->cs_extreme_rank(); }

void QZ_LayerExtremeMain::onReplayClick(engine::Ref*) { data()->cs_extreme_replay(); }

void QZ_LayerExtremeMain::onFreeBoxClick(engine::Ref*, unsigned int) {
    // With no free box in hand no request goes out; the player just gets a message.
    if (data()->getBoxFreeInfo().BoxCount != 0) data()->cs_extreme_boxOpen(kOpenFreeBox, 0);
    else toast("60000250");
}

void QZ_LayerExtremeMain::onStarBoxClick(engine::Ref*, unsigned int) {
    const BoxStarInfo& star = data()->getBoxStarInfo();
    // IsDraw is tested first, so a box still waiting gives this message even when stars are short
    // too.
    if (star.IsDraw == 0) toast("60000254");
    else if (star.StarCoutn < star.Need) toast("60000255");
    else data()->cs_extreme_boxOpen(kOpenStarBox, 0);
}

void QZ_LayerExtremeMain::onRankTemInfoClick(engine::Ref*, unsigned int) {
    pushLayer(QZ_LayerExtremeRankIntro::create(), true);
}

void QZ_LayerExtremeMain::onHelpClick(engine::Ref*) { pushLayer(QZ_LayerExtremeHelp::create(), true); }

void QZ_LayerExtremeMain::onStrongClick(engine::Ref*) {
    QZ_LayerRuneMain* runes = QZ_LayerRuneMain::create();
    if (!runes) return;
    // Set before the push, so the rune screen already has the flag when it is put on display.
    runes->setIsExtreme(true);
    pushLayer(runes, true);
}

void QZ_LayerExtremeMain::onCloseClick(engine::Ref*) {
    // The pop may release this screen, so the line after it uses the running scene and no member.
    popLayer(false);
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(1, 0, false);
}

// --- rewards

QZ_LayerExtremeMain* QZ_LayerExtremeMain::findAbove(engine::Node* node) {
    return engine::findSelfOrAncestor<QZ_LayerExtremeMain>(node);
}

// Reads from the reader's present position, so the caller must take the result byte first, as the
// kBoxOpenReply case does.
engine::Array* QZ_LayerExtremeMain::readRewardValues(ReplyReader& reader) {
    engine::Array* values = engine::Array::create();
    QZ_RewardData block;
    block.read(reader);
    block.convert2TemplateValueArray(values);
    return values;
}

void QZ_LayerExtremeMain::showRewards(engine::Array* values) {
    if (QZ_LayerRewardMore* popup = QZ_LayerRewardMore::create(values, 0)) pushLayer(popup, false);
}

// --- replies

void QZ_LayerExtremeMain::onServerMsgRecv(engine::Node*, void* payload) {
    uint16_t number = 0;
    // Hands back the body and fills in the reply number; without a body there is nothing to act
    // on.
    SerBuffer* buffer = QZ_Replies::open(payload, number);
    if (!buffer) return;
    // Runs for each reply with a body, pushes included, so messages still on display go before
    // anything is redrawn or opened.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    ReplyReader r(buffer);
    // The cases that only redraw read nothing from r: the new values are already in the manager,
    // whose handler ran first.
    switch (number) {
        case kInfoReply: dirty(); break;
        case kMatchReply:
            // Zero means the request was accepted; any other result opens no overlay.
            if (r.get<uint8_t>() == 0) {
                if (QZ_NodeExtremeMatching* overlay = QZ_NodeExtremeMatching::create()) {
                    // The kFightPush case finds the overlay by this tag to close it.
                    overlay->setTag(kMatchingTag);
                    pushLayer(overlay, false);
                }
            }
            break;
        case kRankReply: pushLayer(QZ_LayerExtremeRankList::create(), true); break;  // whatever the result
        case kReplayListReply:
            if (r.get<uint8_t>() == 0) pushLayer(QZ_LayerExtremeView::create(), true);
            break;
        // 16819: u8 result; on 0 the reward block.
        case kBoxOpenReply:
            if (r.get<uint8_t>() == 0) {
                showRewards(readRewardValues(r));
                dirty();
            }
            break;
        case kBoxForceReply:
        // These replies share one path that rebuilds all the slots, so it doesn't matter which box
        // changed.
        case kWinBoxPush:
        case kUnlockReply:
        case kWinBoxRemovedPush: refreshWinBoxInfo(); break;
        case kFightPush:
            // Relies on pushLayer having made the overlay a child of this screen. If none is open
            // the lookup gives null, and only the refresh below runs.
            if (auto* overlay = dynamic_cast<QZ_LayerWindow*>(getChildByTag(kMatchingTag))) overlay->popLayer(false);
            // Redraws score and division from the manager after a fight, and restarts the end-time
            // count-down along with them.
            refreshTitleAndPic();
            break;
        case kStarCountPush:
        case kStarBoxPush: refreshStarBoxInfo(); break;
        case kFreeBoxPush: refreshFreeBoxInfo(); break;
        default: break;
    }
}
