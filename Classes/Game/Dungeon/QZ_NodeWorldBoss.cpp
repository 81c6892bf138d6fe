/*
 * Runs the world-boss panel from one boss record, with a twin table supplying what differs between
 * the bosses. The constructor registers for messages, and init then reads the layouts, takes the
 * record and the saved auto-fight setting and calls onResetWnd. onResetWnd redraws from the record
 * and chooses between the waiting view and the open round. Two one-second timers follow from that
 * choice: tickStart counts down to the round and asks for its state, tickRevive counts down to the
 * player's return and, with auto-fight on, sends the next fight.
 */
#include "Game/Dungeon/QZ_NodeWorldBoss.h"

#include "Common/QZ_Format.h"
#include "Common/SocketClient.h"
#include "Common/Util.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/MenuItemImage.h"
#include "engine/ProgressTimer.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace EventIds;

namespace {
// The numbers the panel hears from its construction on.
constexpr uint16_t kHeard[] = {Boss::kLastFail, Boss::kLastWin, Boss::kLastCurrent, Boss::kOfflineReply,
                               Boss::kBuffReply, Boss::kFightReply, Boss::kRebornReply, Boss::kHpPush,
                               Boss::kRankPush, Boss::kBuffPush, Boss::kHarmPush, Boss::kCurNone,
                               Boss::kCurRank, Boss::kRoundOver};
// The comparison is strict, so the group appears from VIP level 3.
constexpr int kShowVipAbove = 2;

// A layout may lack a node and leave its member null; the two helpers let the redraw code skip
// that check.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

// The manager is made first, so its handlers of the same numbers run before the panel's.
QZ_NodeWorldBoss::QZ_NodeWorldBoss(const QZ_BossTwin& twin) : m_twin(&twin) {
    // Only the twin's address is kept, so the twin must outlive the panel, as a static table does.
    QZ_EventManager::getInstence();
    for (uint16_t offset : kHeard)
        CampaignWire::listen(this, twin.number(offset), callfuncND_selector(QZ_NodeWorldBoss::onServerMsgRecv));
}

// The leave request goes through the manager's static sender, which needs no manager and sends
// nothing once the socket client is gone.
QZ_NodeWorldBoss::~QZ_NodeWorldBoss() {
    // Comes first so that no message is delivered to the panel while its members are being
    // released.
    CampaignWire::unlistenAll(this);
    if (m_twin->record == kSecondBoss) QZ_EventManager::cs_nanm_close();
    else QZ_EventManager::cs_hula_close();
    engine::safeRelease(m_record);
    engine::safeRelease(m_autoNormalFrame);
    engine::safeRelease(m_pBossAnimation);
    engine::safeRelease(m_pBuffAnimation);
    engine::safeRelease(m_bar);
    // The element type is spelled out because the members have different pointer types and could
    // not be deduced as one. Converting them to Node needs the full class definitions, hence the
    // includes of the label, sprite and menu item headers.
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             m_pChapterTile, m_pTimeStart, m_pAutoRellifeTime, m_pNodeBoss, m_pNotAcive, m_pActveAuto, m_pNodeActive,
             m_pAutoVip, m_pNodeLife, m_pNodeDie, m_pNodeAddBuff, m_pNodeAddBuffYuanJun, m_pNodeNowReport, m_pBloodBar,
             m_pBossLevel, m_pBossBlood, m_pReward, m_pOfflineCost, m_pRelifeCost, m_pNowTotalDamage, m_pNowRank,
             m_pBossSprite, m_pDamageZone, m_pAutoOffLineBt, m_pAutoFight, m_pWillDo, m_pDone, m_pBuffNum,
             m_pBuffMenu, m_pWillDoYuanJun, m_pDoneYuanJun, m_pBuffNumYuanJun, m_pBuffMenuYuanJun, m_pBackScore})
        engine::safeRelease(n);
}

bool QZ_NodeWorldBoss::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The main layout must be read first: it binds m_pNodeBoss and m_pNodeAddBuff, into which the
    // other two layouts are read. Those get the same owner, so their nodes and buttons also bind
    // to this panel.
    QZ_LayoutFile::readInto(this, m_twin->mainLayout, this);
    if (m_pNodeBoss) QZ_LayoutFile::readInto(m_pNodeBoss, m_twin->bossLayout, this, m_pBossAnimation);
    if (m_pNodeAddBuff) QZ_LayoutFile::readInto(m_pNodeAddBuff, m_twin->buffNodeLayout, this, m_pBuffAnimation);
    show(m_pBackScore, false);
    m_record = QZ_EventManager::getInstence()->getBoss(m_twin->record);
    engine::safeRetain(m_record);
    // Later code uses m_record without a null check, so a panel without its record must fail here.
    if (!m_record) return false;
    setText(m_pChapterTile, m_record->getEventName());
    if (m_pBloodBar) {
        m_bar = Util::createBloodBar(m_pBloodBar);
        engine::safeRetain(m_bar);
    }
    // Read before onResetWnd, because showAutoFrame picks the button's picture by m_auto.
    m_auto = engine::SettingsStore::getInstance()->getBoolForKey(m_twin->autoKey);
    onResetWnd();
    return true;
}

bool QZ_NodeWorldBoss::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    // The strings are the names used in the layouts and must match them exactly, odd spellings
    // included. A member whose name does not occur stays null, which is why the drawing code tests
    // its nodes.
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pChapterTile", engine::LabelTTF*, m_pChapterTile);
    QZ_BIND_MEMBER("m_pTimeStart", engine::LabelTTF*, m_pTimeStart);
    QZ_BIND_MEMBER("m_pAutoRellifeTime", engine::LabelTTF*, m_pAutoRellifeTime);
    QZ_BIND_MEMBER("m_pNodeBoss", engine::Node*, m_pNodeBoss);
    QZ_BIND_MEMBER("m_pNotAcive", engine::Node*, m_pNotAcive);
    QZ_BIND_MEMBER("m_pActveAuto", engine::Node*, m_pActveAuto);
    QZ_BIND_MEMBER("m_pNodeActive", engine::Node*, m_pNodeActive);
    QZ_BIND_MEMBER("m_pAutoVip", engine::Node*, m_pAutoVip);
    QZ_BIND_MEMBER("m_pNodeLife", engine::Node*, m_pNodeLife);
    QZ_BIND_MEMBER("m_pNodeDie", engine::Node*, m_pNodeDie);
    QZ_BIND_MEMBER("m_pNodeAddBuff", engine::Node*, m_pNodeAddBuff);
    QZ_BIND_MEMBER("m_pNodeAddBuffYuanJun", engine::Node*, m_pNodeAddBuffYuanJun);
    QZ_BIND_MEMBER("m_pNodeNowReport", engine::Node*, m_pNodeNowReport);
    QZ_BIND_MEMBER("m_pBloodBar", engine::Sprite*, m_pBloodBar);
    QZ_BIND_MEMBER("m_pBossLevel", engine::LabelTTF*, m_pBossLevel);
    QZ_BIND_MEMBER("m_pBossBlood", engine::LabelTTF*, m_pBossBlood);
    QZ_BIND_MEMBER("m_pReward", engine::Node*, m_pReward);
    QZ_BIND_MEMBER("m_pOfflineCost", engine::Node*, m_pOfflineCost);
    QZ_BIND_MEMBER("m_pRelifeCost", engine::Node*, m_pRelifeCost);
    QZ_BIND_MEMBER("m_pNowTotalDamage", engine::LabelTTF*, m_pNowTotalDamage);
    QZ_BIND_MEMBER("m_pNowRank", engine::LabelTTF*, m_pNowRank);
    QZ_BIND_MEMBER("m_pBossSprite", engine::Node*, m_pBossSprite);
    QZ_BIND_MEMBER("damagezone", engine::Node*, m_pDamageZone);
    QZ_BIND_MEMBER("m_pAutoOffLineBt", engine::Node*, m_pAutoOffLineBt);
    QZ_BIND_MEMBER("m_pAutoFight", engine::MenuItemImage*, m_pAutoFight);
    QZ_BIND_MEMBER("m_pWillDo", engine::Node*, m_pWillDo);
    QZ_BIND_MEMBER("m_pDone", engine::Node*, m_pDone);
    QZ_BIND_MEMBER("m_pBuffNum", engine::LabelTTF*, m_pBuffNum);
    QZ_BIND_MEMBER("m_pBuffMenu", engine::Node*, m_pBuffMenu);
    QZ_BIND_MEMBER("m_pWillDoYuanJun", engine::Node*, m_pWillDoYuanJun);
    QZ_BIND_MEMBER("m_pDoneYuanJun", engine::Node*, m_pDoneYuanJun);
    QZ_BIND_MEMBER("m_pBuffNumYuanJun", engine::Node*, m_pBuffNumYuanJun);
    QZ_BIND_MEMBER("m_pBuffMenuYuanJun", engine::Node*, m_pBuffMenuYuanJun);
    QZ_BIND_MEMBER("m_pBackScore", engine::Node*, m_pBackScore);
    return false;
}

engine::SEL_MenuHandler QZ_NodeWorldBoss::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    QZ_BIND_MENU("onOfflineClick", QZ_NodeWorldBoss::onOfflineClick);
    QZ_BIND_MENU("onAutoBattleClick", QZ_NodeWorldBoss::onAutoBattleClick);
    QZ_BIND_MENU("onAddBuffClick", QZ_NodeWorldBoss::onAddBuffClick);
    QZ_BIND_MENU("onDetailCloseClick", QZ_NodeWorldBoss::onDetailCloseClick);
    QZ_BIND_MENU("onYuanJunAddBuffClick", QZ_NodeWorldBoss::onYuanJunAddBuffClick);
    QZ_BIND_MENU("downinfoClose", QZ_NodeWorldBoss::downinfoClose);
    QZ_BIND_MENU("onReportClick", QZ_NodeWorldBoss::onReportClick);
    // Two layout names lead to the same handler.
    QZ_BIND_MENU("onReportClick2", QZ_NodeWorldBoss::onPreReportClick);
    QZ_BIND_MENU("onPreReportClick", QZ_NodeWorldBoss::onPreReportClick);
    QZ_BIND_MENU("onYuanJunDetailCloseClick", QZ_NodeWorldBoss::onYuanJunDetailCloseClick);
    QZ_BIND_MENU("onBattleClick", QZ_NodeWorldBoss::onBattleClick);
    QZ_BIND_MENU("onRelifeClick", QZ_NodeWorldBoss::onRelifeClick);
    QZ_BIND_MENU("onBufferOneClick", QZ_NodeWorldBoss::onBufferOneClick);
    QZ_BIND_MENU("onBufferTowClick", QZ_NodeWorldBoss::onBufferTowClick);
    QZ_BIND_MENU("onBufferThreeClick", QZ_NodeWorldBoss::onBufferThreeClick);
    QZ_BIND_MENU("onScoreBackClicked", QZ_NodeWorldBoss::onScoreBackClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeWorldBoss::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    // The three buff names are resolved for menu items too, so a layout can use either kind of
    // button; the handlers differ because control events carry an event number.
    QZ_BIND_CONTROL("onBufferOneClick", QZ_NodeWorldBoss::onBufferOneControl);
    QZ_BIND_CONTROL("onBufferTowClick", QZ_NodeWorldBoss::onBufferTowControl);
    QZ_BIND_CONTROL("onBufferThreeClick", QZ_NodeWorldBoss::onBufferThreeControl);
    QZ_BIND_CONTROL("onYuanJunBufferClick", QZ_NodeWorldBoss::onYuanJunBufferClick);
    return nullptr;
}

engine::Node* QZ_NodeWorldBoss::getMember(const std::string& name) const {
    // Built anew on every call, so it reflects the current pointers. A null result can mean an
    // unlisted name or a listed member that the layout did not bind.
    const std::pair<const char*, engine::Node*> members[] = {
        {"m_pChapterTile", m_pChapterTile}, {"m_pTimeStart", m_pTimeStart}, {"m_pAutoRellifeTime", m_pAutoRellifeTime},
        {"m_pNotAcive", m_pNotAcive}, {"m_pActveAuto", m_pActveAuto}, {"m_pNodeActive", m_pNodeActive},
        {"m_pAutoVip", m_pAutoVip}, {"m_pNodeLife", m_pNodeLife}, {"m_pNodeDie", m_pNodeDie},
        {"m_pNodeNowReport", m_pNodeNowReport}, {"m_pBossLevel", m_pBossLevel}, {"m_pBossBlood", m_pBossBlood},
        {"m_pNowTotalDamage", m_pNowTotalDamage}, {"m_pNowRank", m_pNowRank}, {"damagezone", m_pDamageZone},
        {"m_pAutoFight", m_pAutoFight}, {"m_pWillDo", m_pWillDo}, {"m_pDone", m_pDone}, {"m_pBuffNum", m_pBuffNum},
        {"m_pBackScore", m_pBackScore}, {"m_pNodeBoss", m_pNodeBoss}};
    for (const auto& m : members)
        if (name == m.first) return m.second;
    return nullptr;
}

void QZ_NodeWorldBoss::onEnter() {
    QZ_LayerWindow::onEnter();
    m_onScreen = true;
}

float QZ_NodeWorldBoss::percentOf(uint64_t part, uint64_t whole) {
    // Converted to double before multiplying, so that large HP values cannot overflow 64 bits when
    // multiplied by 100. 250 of 1000 gives 25; a part above the whole gives more than 100.
    return whole ? static_cast<float>(static_cast<double>(part) * 100.0 / static_cast<double>(whole)) : 0.0f;
}

std::string QZ_NodeWorldBoss::hpText(uint64_t current, uint64_t maximum) {
    // The maximum alone picks the unit, and both numbers use it with the remainder cut off.
    // 12,345,678 of 20,000,000 reads 1234万/2000万(61.73%), while 5,000 of 2,000,000 reads
    // 0万/200万(0.25%), where only the percent still shows that HP is left.
    double percent = percentOf(current, maximum);
    if (maximum > 9999999999ULL)
        return QZ_Format::fill("%lld亿/%lld亿(%0.2f%%)", current / 100000000ULL, maximum / 100000000ULL, percent);
    if (maximum >= 1000000ULL)
        return QZ_Format::fill("%lld万/%lld万(%0.2f%%)", current / 10000ULL, maximum / 10000ULL, percent);
    return QZ_Format::fill("%lld/%lld(%0.2f%%)", current, maximum, percent);
}

void QZ_NodeWorldBoss::showHp(uint64_t current, uint64_t maximum) {
    // Text and bar both go through percentOf, so they show the same share.
    setText(m_pBossBlood, hpText(current, maximum));
    if (m_bar) m_bar->setPercentage(percentOf(current, maximum));
}

void QZ_NodeWorldBoss::showBuffMarks() {
    show(m_pDone, m_record->getIsBuffed());
    show(m_pWillDo, !m_record->getIsBuffed());
}

// While auto is on the button shows its selected picture as its normal one (the own picture kept
// to be put back).
void QZ_NodeWorldBoss::showAutoFrame() {
    if (!m_pAutoFight) return;
    engine::Node* normal = m_pAutoFight->getNormalImage();
    engine::Node* selected = m_pAutoFight->getSelectedImage();
    if (m_auto) {
        // The own picture is saved only if none is held yet. On a later redraw with auto still on,
        // the button already shows the selected picture, and saving that would lose the original.
        if (!m_autoNormalFrame && normal && normal->displayFrame()) {
            m_autoNormalFrame = normal->displayFrame();
            m_autoNormalFrame->retain();
        }
        if (selected && selected->displayFrame()) m_pAutoFight->setNormalSpriteFrame(selected->displayFrame());
    } else if (m_autoNormalFrame) {
        // The button gets the saved frame back before the panel gives up its reference, so the
        // frame is still alive when it is handed over.
        m_pAutoFight->setNormalSpriteFrame(m_autoNormalFrame);
        engine::safeRelease(m_autoNormalFrame);
    }
}

void QZ_NodeWorldBoss::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    setText(m_pBossLevel, QZ_Format::fill("%d", m_record->getbossLevel()));
    if (m_record->getIsOpen()) {
        // The round is open, so the countdown to its start must not go on asking for the state.
        unschedule(schedule_selector(QZ_NodeWorldBoss::tickStart));
        show(m_pNodeNowReport, true);
        show(m_pNodeActive, true);
        show(m_pNotAcive, false);
        show(m_pActveAuto, false);
        show(m_pAutoVip, QZ_RoleData::getInstance()->getVipLevel() > kShowVipAbove);
        uint64_t harm = m_record->getCurHarm();
        // Shows the player's damage as a short number and as a percent of the boss's full HP.
        setText(m_pNowTotalDamage,
                QZ_Format::fillKey("70000146", Util::getShortDesc(harm), percentOf(harm, m_record->getMaxHp())));
        setText(m_pNowRank, QZ_Format::fillKey("30000614", m_record->getCurRank()));
        showAutoFrame();
        // A reborn time of 0 or less means the player can fight. A positive time that has already
        // passed takes the other branch, where the first tick ends the wait at once.
        if (m_record->getRebornTime() <= 0) {
            stopRevive();
            show(m_pNodeLife, true);
            show(m_pNodeDie, false);
        } else {
            show(m_pNodeLife, false);
            show(m_pNodeDie, true);
            // Must follow the two show calls: startRevive ticks immediately, and if the wait is
            // already over that tick switches back to the living view.
            startRevive();
        }
        showHp(m_record->getCurHp(), m_record->getMaxHp());
    } else {
        stopRevive();
        show(m_pNotAcive, true);
        show(m_pNodeActive, false);
        show(m_pActveAuto, false);
        show(m_pNodeNowReport, false);
        // Before the round the boss is drawn at full HP, whatever current HP the record holds.
        showHp(m_record->getMaxHp(), m_record->getMaxHp());
        // Needed for a maximum of 0, for which percentOf returns 0 and showHp would leave the bar
        // empty.
        if (m_bar) m_bar->setPercentage(100.0f);
        // Scheduled before the direct call, because tickStart may unschedule itself. The other way
        // round, the timer would be running again after the request had gone out. The direct call
        // fills the label without a second's delay.
        schedule(schedule_selector(QZ_NodeWorldBoss::tickStart), 1.0f);
        tickStart(0.0f);
    }
    showBuffMarks();
    setText(m_pBuffNum, QZ_Format::fill("+%d%%", m_record->getBuffNum()));
}

namespace {
// Seconds from now to a server time, never below 0.
uint32_t secondsUntil(int32_t time) {
    // Subtracted as signed 64-bit numbers, so a past time turns negative instead of wrapping: time
    // 1000 at server time 1060 gives -60, returned as 0.
    int64_t left = static_cast<int64_t>(time) - static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
    return left > 0 ? static_cast<uint32_t>(left) : 0;
}
}  // namespace

// At 0 it asks for the state once and stops; while answers still carry a past start it waits
// until kAskAgainSeconds of server time have passed since its last ask, showing 00:00:00.
void QZ_NodeWorldBoss::tickStart(float) {
    uint32_t left = secondsUntil(m_record->getBeginTime());
    setText(m_pTimeStart, QZ_PopupFrame::hoursMinutesSeconds(left));
    if (left > 0) return;
    uint32_t now = SocketClient::getInstance()->getServerTime();
    // m_askedStart lets the first request go out without waiting. After an ask at 1000, a tick at
    // 1003 returns here with the timer still running, and the one at 1005 asks again.
    if (m_askedStart && now - m_lastStartAsk < kAskAgainSeconds) return;
    m_askedStart = true;
    m_lastStartAsk = now;
    // The countdown rests after asking; onResetWnd schedules it again if the record is still not
    // open.
    unschedule(schedule_selector(QZ_NodeWorldBoss::tickStart));
    timedMessage("10000796", 30.0f);
    cs_open();
}

void QZ_NodeWorldBoss::startRevive() {
    // Same order as for the start countdown: tickRevive may stop the timer, so it has to be
    // scheduled first.
    schedule(schedule_selector(QZ_NodeWorldBoss::tickRevive), 1.0f);
    tickRevive(0.0f);
}

void QZ_NodeWorldBoss::stopRevive() { unschedule(schedule_selector(QZ_NodeWorldBoss::tickRevive)); }

void QZ_NodeWorldBoss::tickRevive(float) {
    uint32_t left = secondsUntil(m_record->getRebornTime());
    setText(m_pAutoRellifeTime, QZ_PopupFrame::hoursMinutesSeconds(left));
    if (left > 0) return;
    stopRevive();
    show(m_pNodeLife, true);
    show(m_pNodeDie, false);
    // Clears the time in the record itself, so that the next onResetWnd takes the living branch
    // and does not start the finished countdown again.
    m_record->setRebornTime(0);
    // With auto-fight on, the end of the wait sends the next fight without a click; the twin sets
    // how long the message is given.
    if (m_auto) {
        timedMessage("10000795", m_twin->autoFightWait);
        sendFight();
    }
}

// --- own requests

void QZ_NodeWorldBoss::cs_open() {
    for (uint16_t offset : {Boss::kOpenReply, Boss::kStatePush}) {
        // Unregistering first keeps repeated requests from adding a second registration for the
        // same number. Both answers are registered before the request is sent, so neither can
        // arrive unheard.
        CampaignWire::unlisten(this, m_twin->number(offset));
        CampaignWire::listen(this, m_twin->number(offset), callfuncND_selector(QZ_NodeWorldBoss::onServerMsgRecv));
    }
    QZ_EventManager::sendBossRequest(m_twin->record, Boss::kOpen);
}

void QZ_NodeWorldBoss::sendFight() { QZ_EventManager::sendBossRequest(m_twin->record, Boss::kFight); }

void QZ_NodeWorldBoss::sendBuff(uint8_t kind) {
    // The message is put up before the request, with a time of 600 seconds; kind goes out
    // unchanged as a single byte.
    timedMessage("30000615", 600.0f);
    QZ_EventManager::sendBossByte(m_twin->record, Boss::kBuff, kind);
}
