/*
 * Runs the mining map: it hangs mine markers on the places of the layout, counts down the dig and
 * buff times, and opens the other mining screens. The data lives in the mining data manager; this
 * screen sends requests through it and redraws when replies or pushes arrive. Two levels of redraw
 * exist: refreshMines rebuilds the markers, while onResetWnd updates counters, labels and existing
 * markers. The self, buff and report screens open when their reply arrives, not on the click
 * itself.
 */
#include "Game/Dungeon/QZ_LayerMining.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Dungeon/MiningIds.h"
#include "Game/Dungeon/QZ_LayerMineBuff.h"
#include "Game/Dungeon/QZ_LayerMineHelp.h"
#include "Game/Dungeon/QZ_LayerMineReport.h"
#include "Game/Dungeon/QZ_LayerMineSelf.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Dungeon/QZ_NodeMine.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemSprite.h"

using namespace MiningIds;

namespace {
QZ_MiningDataManager* mining() { return QZ_MiningDataManager::getInstance(); }
// Server time as int, the same scale as the finish times it is compared with.
int now() { return static_cast<int>(SocketClient::getInstance()->getServerTime()); }
}  // namespace

QZ_LayerMining* QZ_LayerMining::create() {
    auto* screen = new QZ_LayerMining();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// Unregisters the replies before the widgets go, so that no reply is handled with released
// members. Each member bound from the layout has its release here.
QZ_LayerMining::~QZ_LayerMining() {
    QZ_Replies::unregisterAll(this);
    for (engine::ControlButton** b : {&m_pMineDigBtn, &m_pMineBufBtn, &m_pMineRefreshBtn}) engine::safeRelease(*b);
    engine::safeRelease(m_pMineAreaBtn);
    engine::safeRelease(m_pFightReportBtn);
    for (engine::LabelTTF** l : {&m_pLabelMineBufTime, &m_pMineDigTime, &m_pLabelRemainAttackNum, &m_pLabelRemainDigNum,
                                 &m_pLabelHistNumber})
        engine::safeRelease(*l);
    engine::safeRelease(m_pNodeNewHistNum);
    QZ_RELEASE_MEMBER_ARRAY(m_pMinePlace);
}

// The layout has to be read first, since the later steps work on its nodes. refreshMines creates
// the markers that updateMines, called from onResetWnd, merely adjusts. The explore tick is
// scheduled before it is called by hand, so that the call can stop the timer at once when no lock
// is running.
bool QZ_LayerMining::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kExploreReply, kInfoReply, kBuffInfoReply, kHistReply, kHistAddPush, kUnreadHistReply,
                                   kBuffPush},
                            callfuncND_selector(QZ_LayerMining::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (m_pMineAreaBtn) m_pMineAreaBtn->setZoomOnTouchDown(false);
    if (m_pFightReportBtn) m_pFightReportBtn->setZoomOnTouchDown(false);
    refreshMines();
    onResetWnd();
    schedule(schedule_selector(QZ_LayerMining::exploreTimeTick), 1.0f);
    exploreTimeTick(-1);
    return true;
}

// Places are numbered from 0 in the layout, so m_pMinePlace0 is index 0, the place of the player's
// own mine.
bool QZ_LayerMining::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pMineDigBtn", engine::ControlButton*, m_pMineDigBtn);
    QZ_BIND_MEMBER("m_pMineBufBtn", engine::ControlButton*, m_pMineBufBtn);
    QZ_BIND_MEMBER("m_pMineRefreshBtn", engine::ControlButton*, m_pMineRefreshBtn);
    QZ_BIND_MEMBER("m_pMineAreaBtn", engine::MenuItemSprite*, m_pMineAreaBtn);
    QZ_BIND_MEMBER("m_pFightReportBtn", engine::MenuItemSprite*, m_pFightReportBtn);
    QZ_BIND_MEMBER("m_pLabelMineBufTime", engine::LabelTTF*, m_pLabelMineBufTime);
    QZ_BIND_MEMBER("m_pMineDigTime", engine::LabelTTF*, m_pMineDigTime);
    QZ_BIND_MEMBER("m_pLabelRemainAttackNum", engine::LabelTTF*, m_pLabelRemainAttackNum);
    QZ_BIND_MEMBER("m_pLabelRemainDigNum", engine::LabelTTF*, m_pLabelRemainDigNum);
    QZ_BIND_MEMBER("m_pNodeNewHistNum", engine::Node*, m_pNodeNewHistNum);
    QZ_BIND_MEMBER("m_pLabelHistNumber", engine::LabelTTF*, m_pLabelHistNumber);
    QZ_BIND_MEMBER_ARRAY("m_pMinePlace%d", engine::Node*, m_pMinePlace, 0);
    return false;
}

engine::SEL_MenuHandler QZ_LayerMining::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    QZ_BIND_MENU("onHelpClick", QZ_LayerMining::onHelpClick);
    QZ_BIND_MENU("onMineAreaBtnClick", QZ_LayerMining::onMineAreaBtnClick);
    QZ_BIND_MENU("onFightReportBtnClick", QZ_LayerMining::onFightReportBtnClick);
    QZ_BIND_MENU("onCloseClick", QZ_LayerMining::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerMining::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_CONTROL("onMineRefreshBtnClick", QZ_LayerMining::onMineRefreshBtnClick);
    QZ_BIND_CONTROL("onMineBufBtnClick", QZ_LayerMining::onMineBufBtnClick);
    QZ_BIND_CONTROL("onMineDigBtnClick", QZ_LayerMining::onMineDigBtnClick);
    return nullptr;
}

// The own mine on place 0, the others in list order on the next places; a missing place skips its
// mine without advancing; free places get empty markers.
void QZ_LayerMining::refreshMines() {
    // Old markers go first: this method runs again after each explore reply, and the last loop
    // takes a place without a marker for a free one.
    for (engine::Node* place : m_pMinePlace)
        if (place && place->getChildByTag(kMarkerTag)) place->removeChildByTag(kMarkerTag, true);
    // Uses the place without a check, so callers must make sure that m_pMinePlace[index] is not
    // null. A null mine makes an empty marker of type -1 with owner 0.
    auto hang = [this](int index, const QZ_MineDataUnit* mine) {
        QZ_NodeMine* marker = mine ? QZ_NodeMine::create(mine->getMineTypeID(), mine->getOwnerName())
                                   : QZ_NodeMine::create(-1, "");
        if (!marker) return;
        if (mine) {
            marker->setOwnerID(mine->getOwnerID());
            marker->setAttackedTimes(mine->getAttackedTimes(), mine->getAttackedTimesLimit());
        } else {
            marker->setOwnerID(0);
        }
        m_pMinePlace[index]->addChild(marker, 0, kMarkerTag);
    };
    int self = QZ_RoleData::getInstance()->getUID();
    const QZ_MineDataUnit* own = mining()->GetMineData(self);
    // With an own mine and three others, places 0 to 3 are taken and the rest get empty markers.
    // Without an own mine the others start at place 0.
    int next = 0;
    if (own && m_pMinePlace[0]) {
        hang(0, own);
        next = 1;
    }
    for (const QZ_MineDataUnit& m : mining()->GetVecMineData()) {
        // The own mine is recognised by address, so it is not hung a second time.
        if (&m == own) continue;
        if (next >= kPlaces) break;
        if (!m_pMinePlace[next]) continue;
        hang(next++, &m);
    }
    for (int i = 0; i < kPlaces; ++i)
        if (m_pMinePlace[i] && !m_pMinePlace[i]->getChildByTag(kMarkerTag)) hang(i, nullptr);
}

// Finds each marker's mine by owner id and changes just the attack counts. Markers are neither
// added nor removed, so a mine that has left the list keeps its marker until the next
// refreshMines.
void QZ_LayerMining::updateMines() {
    for (engine::Node* place : m_pMinePlace) {
        auto* marker = place ? dynamic_cast<QZ_NodeMine*>(place->getChildByTag(kMarkerTag)) : nullptr;
        if (!marker) continue;
        if (const QZ_MineDataUnit* m = mining()->GetMineData(marker->getOwnerID()))
            marker->setAttackedTimes(m->getAttackedTimes(), m->getAttackedTimesLimit());
    }
}

// The map is the tab already open, so its button is disabled. The dig timer starts only if the
// finish time lies ahead.
void QZ_LayerMining::onResetWnd() {
    if (m_pMineAreaBtn) m_pMineAreaBtn->setEnabled(false);
    if (mining()->getDigFinishTime() > now()) schedule(schedule_selector(QZ_LayerMining::digTimeTick), 1.0f);
    // The call with -1 paints the time at once but never counts as an ending. With a real tick
    // value, an expired dig would send cs_mine_info here, its reply would cause another reset, and
    // the two would go round without end.
    digTimeTick(-1);
    refreshBuffLabels();
    refreshLabels();
    updateMines();
}

// Separate from onResetWnd because a buff push needs this part alone. The negative tick value
// again paints without sending a request.
void QZ_LayerMining::refreshBuffLabels() {
    if (mining()->getBufFinishTime() > now()) schedule(schedule_selector(QZ_LayerMining::buffTimeTick), 1.0f);
    buffTimeTick(-1);
}

void QZ_LayerMining::refreshLabels() {
    if (m_pLabelRemainAttackNum) m_pLabelRemainAttackNum->setString(std::to_string(mining()->getAttackTimes()));
    if (m_pLabelRemainDigNum) m_pLabelRemainDigNum->setString(std::to_string(mining()->getDigTimes()));
    // At zero unread reports the badge is hidden and the number label keeps its old text.
    int unread = mining()->getNewHistNum();
    if (m_pNodeNewHistNum) m_pNodeNewHistNum->setVisible(unread >= 1);
    if (unread >= 1 && m_pLabelHistNumber) m_pLabelHistNumber->setString(std::to_string(unread));
}

// Hours appear only from 3600 seconds on and are neither padded nor capped: 75 gives "01:15", 3599
// gives "59:59", 3600 gives "1:00:00" and 90061 gives "25:01:01". Negative input counts as 0.
// QZ_LayerMineSelf uses it too.
std::string QZ_LayerMining::countdownText(int seconds) {
    if (seconds < 0) seconds = 0;
    if (seconds < 3600) return QZ_Format::fill("%02d:%02d", seconds / 60, seconds % 60);
    return QZ_Format::fill("%d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// Writes the time left and returns true when a real tick finds it used up. With finish 1000 and
// now 990 the label shows "00:10" and the result is false; at 1000 it shows "00:00" and the result
// is true, unless dt is negative. The subtraction is done in 64 bits so that distant values cannot
// overflow.
bool QZ_LayerMining::countdown(int finish, engine::LabelTTF* label, float dt) {
    int64_t left = static_cast<int64_t>(finish) - now();
    bool ended = left < 1 && dt >= 0;
    if (left < 1) left = 0;
    if (label) label->setString(countdownText(static_cast<int>(left)));
    return ended;
}

void QZ_LayerMining::digTimeTick(float dt) {
    if (!countdown(mining()->getDigFinishTime(), m_pMineDigTime, dt)) return;
    // Stopped before the request, otherwise each further second would send another one until the
    // reply brings a new finish time.
    unschedule(schedule_selector(QZ_LayerMining::digTimeTick));
    mining()->cs_mine_info();
}

// Works like digTimeTick, with its own timer, since dig and buff end independently.
void QZ_LayerMining::buffTimeTick(float dt) {
    if (!countdown(mining()->getBufFinishTime(), m_pLabelMineBufTime, dt)) return;
    unschedule(schedule_selector(QZ_LayerMining::buffTimeTick));
    mining()->cs_mine_info();
}

// Keeps the refresh button off until the lock ends, then stops itself. Nothing is sent at the end,
// so the tick value does not matter here.
void QZ_LayerMining::exploreTimeTick(float) {
    bool locked = now() < mining()->getExplodeFinishTime();
    if (m_pMineRefreshBtn) m_pMineRefreshBtn->setEnabled(!locked);
    if (!locked) unschedule(schedule_selector(QZ_LayerMining::exploreTimeTick));
}

void QZ_LayerMining::onMineRefreshBtnClick(engine::Ref*, unsigned) {
    // The lock time is kept in the manager rather than in this screen, so closing and reopening
    // the map does not lift it.
    mining()->setExplodeFinishTime(now() + kRefreshLockSeconds);
    // The tick stopped itself when the last lock ended and has to be started again; the direct
    // call disables the button now rather than a second later.
    schedule(schedule_selector(QZ_LayerMining::exploreTimeTick), 1.0f);
    exploreTimeTick(-1);
    mining()->cs_mine_explore();
    dirty();
}

void QZ_LayerMining::onMineDigBtnClick(engine::Ref*, unsigned) {
    // Registered on the click and not in init, because QZ_LayerMineSelf also requests this data
    // after a refresh or purchase. If the map listened all the time, each of those replies would
    // open one more mine screen.
    SocketManager::getInstance()->registerResponseObject(kSelfReply, callfuncND_selector(QZ_LayerMining::onServerMsgRecv),
                                                         this);
    mining()->cs_mine_self();
}

void QZ_LayerMining::onMineBufBtnClick(engine::Ref*, unsigned) { mining()->cs_mine_buff_info(); }
void QZ_LayerMining::onFightReportBtnClick(engine::Ref*) { mining()->cs_mine_hist(); }
// The button is disabled while the map is shown, but the layout names this handler, so it has to
// resolve.
void QZ_LayerMining::onMineAreaBtnClick(engine::Ref*) {}
void QZ_LayerMining::onCloseClick(engine::Ref*) { popLayer(false); }

void QZ_LayerMining::onHelpClick(engine::Ref*) {
    if (QZ_LayerMineHelp* help = QZ_LayerMineHelp::create()) pushLayer(help, true);
}

// A message that cannot be opened is dropped. Branches without a reader call rely on the data the
// manager holds.
void QZ_LayerMining::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    switch (number) {
        case kInfoReply:
        case kUnreadHistReply: dirty(); break;
        case kExploreReply:
            // The explore reply is the one message that changes which mines are on the map, so it
            // rebuilds the markers; m_quiet leaves out the notice.
            refreshMines();
            if (!m_quiet) QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("80000019").c_str());
            break;
        case kSelfReply:
            // Ends the registration made in onMineDigBtnClick before the screen opens, so that its
            // own requests do not come back here.
            if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterResponseObject(kSelfReply, this);
            if (QZ_LayerMineSelf* self = QZ_LayerMineSelf::create()) pushLayer(self, true);
            break;
        case kBuffInfoReply: {
            // u8 buy limit; u8 bought times; u32 price; u32 value A; u32 value B; u32 duration; u8 effect.
            QZ_MineBuffInfo info;
            // The template argument is the width in the message, and the reads must keep this
            // order: 1 + 1 + 4 + 4 + 4 + 4 + 1 makes 19 bytes. A wrong width would shift every
            // field after it.
            r.readAs<uint8_t>(info.buyLimit);
            r.readAs<uint8_t>(info.boughtTimes);
            r.readAs<uint32_t>(info.price);
            r.readAs<uint32_t>(info.valueA);
            r.readAs<uint32_t>(info.valueB);
            r.readAs<uint32_t>(info.duration);
            r.readAs<uint8_t>(info.effect);
            if (QZ_LayerMineBuff* popup = QZ_LayerMineBuff::create(info)) pushLayer(popup, false);
            break;
        }
        case kHistReply:
            if (QZ_LayerMineReport* list = QZ_LayerMineReport::create()) pushLayer(list, true);
            break;
        // A new report touches just the counters and the unread badge, with no full reset.
        case kHistAddPush: refreshLabels(); break;
        // Starts the buff countdown again if the push moved the finish time ahead, as the timer
        // stops itself when a buff ends.
        case kBuffPush: refreshBuffLabels(); break;
        default: break;
    }
}
