/*
 * Shows the guild's boss positions and, for the selected one, its level, countdown and the buttons
 * its state allows. The boss records live in QZ_UnionBossData, which counts positions from 1,
 * while m_selected counts from 0. Icon clicks, server messages and a countdown that runs out mark
 * the window dirty, and onResetWnd rebuilds the display from the records and starts the timer
 * where one is needed. The action buttons only open other layers. A boss death message also queues
 * a kill, which showNotice turns into a box after a short delay.
 */
#include "Game/Guild/QZ_LayerUnionBoss.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_LayerUnionBossBattle.h"
#include "Game/Guild/QZ_LayerUnionBossDrop.h"
#include "Game/Guild/QZ_LayerUnionBossLvUp.h"
#include "Game/Guild/QZ_LayerUnionBossSetTime.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/UnionBossKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

namespace {
// kBossDead is not listed: onEnter registers it and onExit removes it, so kills are queued only
// while the screen is on stage. The numbers here stay registered for the object's whole life.
constexpr uint16_t kRegistered[] = {UnionBossMsg::kBaseInfoReply, UnionBossMsg::kHatchEggReply,
                                    UnionBossMsg::kFeedBossReply, UnionBossMsg::kBossOut,
                                    UnionBossMsg::kBossBorn,      UnionBossMsg::kMemberAttack,
                                    UnionBossMsg::kBossTimeSet,   UnionBossMsg::kBossStateChange};
// The values of a boss record's state. In onResetWnd, 0 offers activation, 1 viewing, raising or
// setting the time, 2 only a countdown, 3 the battle and 4 viewing.
constexpr uint8_t kEgg = 0, kHatched = 1, kWaiting = 2, kOut = 3, kKilled = 4;
QZ_UnionBossData* bosses() { return QZ_UnionBossData::getInstance(); }
// A hatched boss can be viewed while its end time lies ahead.
bool isOpen(const QZ_UnionBossInfoUnit& b) {
    // An end time of 0 counts as not open, and the end second itself still counts as open: with
    // endTime 1000 the result is true at 1000 and false at 1001.
    return b.endTime >= 1 && GuildScreenKit::now() <= static_cast<int64_t>(b.endTime);
}
}  // namespace

QZ_LayerUnionBoss* QZ_LayerUnionBoss::create() {
    auto* screen = new QZ_LayerUnionBoss();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerUnionBoss::QZ_LayerUnionBoss() {
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerUnionBoss::onServerMsgRecv), this);
}

QZ_LayerUnionBoss::~QZ_LayerUnionBoss() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    QZ_RELEASE_MEMBER_ARRAY(m_pFace);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodActive);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeKill);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeLock);
    QZ_RELEASE_MEMBER_ARRAY(m_pBtnIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeBoss);
    QZ_RELEASE_MEMBER_ARRAY(m_pSpriteBoss);
    QZ_RELEASE_MEMBER_ARRAY(m_pHL);
    // The element type is spelled out because the list mixes label and node pointers, from which
    // the compiler could not deduce a single type.
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             m_pLabelBossLv, m_pNodeTimeCnt, m_pLabelTime, m_pLabelTimeDes, m_pNodeUnTimeCnt, m_pLabelUnTime,
             m_pNodeBtnBattle, m_pNodeBtnActive, m_pNodeBtnLvUp, m_pNodeBtnSetTime, m_pNodeBtnCheck})
        engine::safeRelease(n);
}

bool QZ_LayerUnionBoss::init() {
    if (!QZ_LayerWindow::init()) return false;
    int pos = bosses()->getCurBossPos() - 1;
    // Keeps the index inside the arrays whatever the store holds. A stored position of 0 gives -1
    // and becomes 0, and one past the last position becomes the last. The corrected value is not
    // written back to the store.
    m_selected = pos < 0 ? 0 : (pos >= kPositions ? kPositions - 1 : pos);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The tag carries the array index, which lets the single handler onIconClick serve every icon.
    // The icons are bound by the layout read just above.
    for (int i = 0; i < kPositions; ++i)
        if (m_pBtnIcon[i]) m_pBtnIcon[i]->setTag(i);
    onResetWnd();
    return true;
}

void QZ_LayerUnionBoss::onEnter() {
    QZ_LayerWindow::onEnter();
    SocketManager::getInstance()->registerResponseObject(
        UnionBossMsg::kBossDead, callfuncND_selector(QZ_LayerUnionBoss::onServerMsgRecv), this);
}

void QZ_LayerUnionBoss::onExit() {
    // Only this number is dropped; the ones registered in the constructor keep marking the window
    // dirty while it is off stage.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterResponseObject(UnionBossMsg::kBossDead, this);
    QZ_LayerWindow::onExit();
}

bool QZ_LayerUnionBoss::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // Here the names count from 0, like the arrays: "m_pFace0" is slot 0 and shows the boss at
    // position 1.
    QZ_BIND_MEMBER_ARRAY("m_pFace%d", engine::Node*, m_pFace, 0);
    QZ_BIND_MEMBER_ARRAY("m_pNodActive%d", engine::Node*, m_pNodActive, 0);
    QZ_BIND_MEMBER_ARRAY("m_pNodeKill%d", engine::Node*, m_pNodeKill, 0);
    QZ_BIND_MEMBER_ARRAY("m_pNodeLock%d", engine::Node*, m_pNodeLock, 0);
    QZ_BIND_MEMBER_ARRAY("m_pBtnIcon%d", engine::MenuItem*, m_pBtnIcon, 0);
    QZ_BIND_MEMBER_ARRAY("m_pNodeBoss%d", engine::Node*, m_pNodeBoss, 0);
    QZ_BIND_MEMBER_ARRAY("m_pSpriteBoss%d", engine::Sprite*, m_pSpriteBoss, 0);
    QZ_BIND_MEMBER_ARRAY("m_pHL%d", engine::Node*, m_pHL, 0);
    QZ_BIND_MEMBER("m_pLabelBossLv", engine::LabelTTF*, m_pLabelBossLv);
    QZ_BIND_MEMBER("m_pNodeTimeCnt", engine::Node*, m_pNodeTimeCnt);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    QZ_BIND_MEMBER("m_pLabelTimeDes", engine::LabelTTF*, m_pLabelTimeDes);
    QZ_BIND_MEMBER("m_pNodeUnTimeCnt", engine::Node*, m_pNodeUnTimeCnt);
    QZ_BIND_MEMBER("m_pLabelUnTime", engine::LabelTTF*, m_pLabelUnTime);
    QZ_BIND_MEMBER("m_pNodeBtnBattle", engine::Node*, m_pNodeBtnBattle);
    QZ_BIND_MEMBER("m_pNodeBtnActive", engine::Node*, m_pNodeBtnActive);
    QZ_BIND_MEMBER("m_pNodeBtnLvUp", engine::Node*, m_pNodeBtnLvUp);
    QZ_BIND_MEMBER("m_pNodeBtnSetTime", engine::Node*, m_pNodeBtnSetTime);
    QZ_BIND_MEMBER("m_pNodeBtnCheck", engine::Node*, m_pNodeBtnCheck);
    return false;
}

engine::SEL_MenuHandler QZ_LayerUnionBoss::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onIconClick", QZ_LayerUnionBoss::onIconClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerUnionBoss::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerUnionBoss::onCloseClick);
    QZ_BIND_CONTROL("onBtnDrop", QZ_LayerUnionBoss::onBtnDrop);
    QZ_BIND_CONTROL("onBtnGoBattle", QZ_LayerUnionBoss::onBtnGoBattle);
    QZ_BIND_CONTROL("onBtnActive", QZ_LayerUnionBoss::onBtnActive);
    QZ_BIND_CONTROL("onBtnLvUp", QZ_LayerUnionBoss::onBtnLvUp);
    QZ_BIND_CONTROL("onBtnSetTime", QZ_LayerUnionBoss::onBtnSetTime);
    QZ_BIND_CONTROL("onBtnCheck", QZ_LayerUnionBoss::onBtnCheck);
    return nullptr;
}

// Selection 0 asks the store for position 1. The result can be null, so onResetWnd and timerTick
// both test it.
QZ_UnionBossInfoUnit* QZ_LayerUnionBoss::selectedBoss() const { return bosses()->GetUnionBossInfo(m_selected + 1); }

void QZ_LayerUnionBoss::startTimer() {
    // Removing the old schedule first restarts the one-second interval on each redraw. The direct
    // call at the end fills in the clock at once instead of a second later; its 0 tells timerTick
    // that this is not a scheduled tick.
    unschedule(schedule_selector(QZ_LayerUnionBoss::timerTick));
    schedule(schedule_selector(QZ_LayerUnionBoss::timerTick), 1.0f);
    timerTick(0);
}

// The positions, then for the selected boss its level, its timer and the one button its state,
// the player's rights (set the time, raise the boss) and whether it is open allow.
void QZ_LayerUnionBoss::onResetWnd() {
    for (int i = 0; i < kPositions; ++i) {
        const QZ_UnionBossInfoUnit* b = bosses()->GetUnionBossInfo(i + 1);
        // A position without a record keeps its widgets as they were.
        if (!b) continue;
        show(m_pNodeLock[i], b->unlocked == 0);
        show(m_pNodActive[i], b->state == kOut);
        show(m_pNodeKill[i], b->killed == 1);
        if (m_pBtnIcon[i]) m_pBtnIcon[i]->setEnabled(b->unlocked != 0);
        show(m_pNodeBoss[i], i == m_selected);
        show(m_pHL[i], i == m_selected);
        // A boss below level 1 is tinted grey; white restores the picture's own colours once it
        // has a level.
        if (m_pSpriteBoss[i])
            m_pSpriteBoss[i]->setColor(b->level < 1 ? engine::Color3B(100, 100, 100) : engine::Color3B(255, 255, 255));
    }
    // Everything that depends on the selected boss is hidden first, so the branches below only
    // need to show things, and nothing remains from the boss selected before. The cast gives the
    // list one pointer type.
    for (engine::Node* n : {m_pNodeBtnBattle, m_pNodeBtnActive, m_pNodeBtnLvUp, m_pNodeBtnSetTime, m_pNodeBtnCheck,
                            static_cast<engine::Node*>(m_pLabelBossLv), m_pNodeTimeCnt, m_pNodeUnTimeCnt})
        show(n, false);
    QZ_GuildDataManager* guild = QZ_GuildDataManager::getInstance();
    bool maySetTime = guild->getIsUnionBossCanSetTime();
    bool mayRaise = guild->getIsUnionBossCanLvUp();
    const QZ_UnionBossInfoUnit* b = selectedBoss();
    if (!b) return;
    if (b->level > 0) {
        show(m_pLabelBossLv, true);
        setText(m_pLabelBossLv, QZ_Format::fillKey("80000087", b->level));
    }
    // Worked out once, so that the countdown and the button choice further down agree even if the
    // clock passes the end time in between.
    bool open = isOpen(*b);
    if (b->state == kWaiting && b->startTime > 0) {
        show(m_pNodeTimeCnt, true);
        startTimer();
    } else if (b->state == kOut) {
        show(m_pNodeTimeCnt, true);
        // One direct tick, with no schedule: once the start time has passed, it stops any timer
        // still running and puts up the text for a finished countdown.
        timerTick(0);
    }
    if (b->state == kHatched) {
        if (open) {
            show(m_pNodeTimeCnt, true);
            startTimer();
        } else {
            // Without an open period there is nothing to count down to, so a text takes the
            // clock's place, and it depends on whether the player may set the time.
            show(m_pNodeUnTimeCnt, true);
            setText(m_pLabelUnTime, GuildPrompts::text(maySetTime ? "80000088" : "80000089"));
        }
    }
    switch (b->state) {
        case kEgg:
            show(m_pNodeUnTimeCnt, true);
            setText(m_pLabelUnTime, GuildPrompts::text(mayRaise ? "80000090" : "80000091"));
            show(m_pNodeBtnActive, mayRaise);
            break;
        case kHatched:
            // Raising is offered only if the store has a row for the next level: a boss at level 3
            // needs a row for level 4, and at the top level the button stays hidden. It can stand
            // beside the view or the set-time button, which exclude each other.
            if (mayRaise && bosses()->GetUnionBossTemplete(b->pos, b->level + 1)) show(m_pNodeBtnLvUp, true);
            if (open) show(m_pNodeBtnCheck, true);
            else if (maySetTime) show(m_pNodeBtnSetTime, true);
            break;
        case kOut:
            show(m_pNodeBtnBattle, true);
            break;
        case kKilled:
            show(m_pNodeBtnCheck, true);
            break;
        // kWaiting ends up here as well: it has its countdown but no button.
        default:
            break;
    }
}

void QZ_LayerUnionBoss::timerTick(float dt) {
    const QZ_UnionBossInfoUnit* b = selectedBoss();
    if (!b) {
        unschedule(schedule_selector(QZ_LayerUnionBoss::timerTick));
        return;
    }
    // A hatched boss counts down to the end of its open period, any other state to the start time.
    int64_t target = b->state == kHatched ? b->endTime : b->startTime;
    int64_t remaining = target - GuildScreenKit::now();
    // The test is for below zero, not for zero. With a target of 1000, the tick at 999 shows one
    // second, the tick at 1000 shows the finished text but keeps running, and the tick at 1001
    // stops the timer and asks for a redraw. By then isOpen is false too, so the redraw no longer
    // takes the open branch.
    if (remaining < 0) {
        unschedule(schedule_selector(QZ_LayerUnionBoss::timerTick));
        // Only a scheduled tick may ask for a redraw. onResetWnd itself calls this method with 0,
        // so without the test a time already past would make each redraw request the next one.
        if (dt > 0) dirty();
        remaining = 0;
    }
    if (remaining > 0) {
        setText(m_pLabelTime, GuildScreenKit::clockText(remaining));
        show(m_pLabelTime, true);
        setText(m_pLabelTimeDes, GuildPrompts::text(b->state == kHatched ? "80000092" : "80000093"));
    } else {
        setText(m_pLabelTime, "00:00:00");
        show(m_pLabelTime, false);
        setText(m_pLabelTimeDes, GuildPrompts::text("80000094"));
    }
}

void QZ_LayerUnionBoss::onIconClick(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (!item) return;
    int tag = item->getTag();
    // A click on the current icon does nothing, and the range is checked before the lookup. A
    // position without a record cannot be selected, so the details never switch to an empty boss.
    if (tag == m_selected || tag < 0 || tag >= kPositions || !bosses()->GetUnionBossInfo(tag + 1)) return;
    m_selected = tag;
    // Saved in the store because init reads it, so the next screen created opens on the same boss.
    bosses()->setCurBossPos(tag + 1);
    dirty();
}

void QZ_LayerUnionBoss::onCloseClick(engine::Ref*, unsigned int) { popLayer(false); }

void QZ_LayerUnionBoss::onBtnDrop(engine::Ref*, unsigned int) {
    if (QZ_LayerUnionBossDrop* drop = QZ_LayerUnionBossDrop::create(m_selected + 1)) pushLayer(drop, false);
}

void QZ_LayerUnionBoss::onBtnGoBattle(engine::Ref*, unsigned int) {
    if (QZ_LayerUnionBossBattle* battle = QZ_LayerUnionBossBattle::create(false)) pushLayer(battle, true);
}

void QZ_LayerUnionBoss::onBtnCheck(engine::Ref*, unsigned int) {
    // The same layer as for the battle button, opened with true instead of false.
    if (QZ_LayerUnionBossBattle* battle = QZ_LayerUnionBossBattle::create(true)) pushLayer(battle, true);
}

void QZ_LayerUnionBoss::onBtnActive(engine::Ref*, unsigned int) {
    // One popup serves both buttons: true when an egg is activated, false when onBtnLvUp raises a
    // boss.
    if (QZ_LayerUnionBossLvUp* popup = QZ_LayerUnionBossLvUp::create(true)) pushLayer(popup, false);
}

void QZ_LayerUnionBoss::onBtnLvUp(engine::Ref*, unsigned int) {
    if (QZ_LayerUnionBossLvUp* popup = QZ_LayerUnionBossLvUp::create(false)) pushLayer(popup, false);
}

void QZ_LayerUnionBoss::onBtnSetTime(engine::Ref*, unsigned int) {
    if (QZ_LayerUnionBossSetTime* popup = QZ_LayerUnionBossSetTime::create()) pushLayer(popup, false);
}

// 14318: u8 position, u8 kind (1, 2 queue a notice shown 0.3 s later); every number redraws.
void QZ_LayerUnionBoss::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    // Comes before the number is tested, so a death message redraws too, even if its body cannot
    // be read in full.
    dirty();
    if (number != UnionBossMsg::kBossDead) return;
    ReplyReader r(buffer);
    uint8_t pos = 0, kind = 0;
    r.u8(pos);
    if (!r.u8(kind)) return;
    // Another kind is not queued but still schedules the notice below, which then finds an empty
    // list and returns.
    if (kind == 1 || kind == 2) m_kills.emplace_back(pos, kind);
    // The flag lets kills that arrive close together share one scheduled call. Two deaths 0.1 s
    // apart give a single box, for the first of them.
    if (!m_noticePending) {
        m_noticePending = true;
        scheduleOnce(schedule_selector(QZ_LayerUnionBoss::showNotice), kNoticeDelay);
    }
}

// The first queued kill's box ("80000062" or "80000063" with that boss's name); the queue empties.
void QZ_LayerUnionBoss::showNotice(float) {
    // Cleared before the early return; if an empty queue left it set, later kills would not
    // schedule a notice again.
    m_noticePending = false;
    if (m_kills.empty()) return;
    // Taken as a copy, because clear destroys the element and a reference to it would dangle.
    std::pair<uint8_t, uint8_t> first = m_kills.front();
    m_kills.clear();
    UnionBossKit::showKillBox(first.first, first.second);
}
