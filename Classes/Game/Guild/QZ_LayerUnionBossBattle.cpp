/*
 * Shows one guild boss with its level, hit points, attacks left and countdown, and sends the
 * attack and rank requests. The boss record is not kept here: redraws, ticks and the attack button
 * look it up in the shared QZ_UnionBossData by the current position. Server messages enter through
 * onServerMsgRecv, which reads them in place or marks a redraw. An attack runs from the button to
 * the request and then to readAttack, which can start a fight scene and asks for the boss state
 * again. timerTick and onResetWnd share m_timeUp, which keeps the attack disabled once the time
 * has run out.
 */
#include "Game/Guild/QZ_LayerUnionBossBattle.h"

#include <cstdlib>

#include "Common/ButtonWithFX.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Dungeon/QZ_NodeHulaoDamage.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_LayerUnionBossLeaderBoard.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/UnionBossKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

namespace {
// Messages the screen listens to from construction to destruction. The rank reply is left out
// because onBtnLeaderBoard registers it for a single answer.
constexpr uint16_t kRegistered[] = {UnionBossMsg::kBaseInfoReply, UnionBossMsg::kAttackReply,
                                    UnionBossMsg::kMemberAttack, UnionBossMsg::kBossDead};
// The boss state in which onResetWnd allows an attack; in other states the countdown label is
// hidden and a fixed text is shown.
constexpr uint8_t kOut = 3;
constexpr float kWait = 15;
// The screen's own kill box takes the message service's box tag and z-order.
constexpr int kKillBoxTag = QZ_Message::kTagBox;
constexpr int kKillBoxZOrder = QZ_Message::kZOrder;
QZ_UnionBossData* bosses() { return QZ_UnionBossData::getInstance(); }
// Null when there is no record for the current position, so callers test it before use.
const QZ_UnionBossInfoUnit* current() { return bosses()->GetUnionBossInfo(bosses()->getCurBossPos()); }
// A random point along a side, 0 for a side under one point.
float randomAlong(float side) {
    // The side is cut to whole points first: 80.7 becomes 80 and gives 0 to 79, while 0.9 becomes
    // 0 and must return early, as a remainder by 0 is undefined.
    int whole = static_cast<int>(side);
    return whole < 1 ? 0.0f : static_cast<float>(std::rand() % whole);
}
}  // namespace

QZ_LayerUnionBossBattle* QZ_LayerUnionBossBattle::create(bool lookOnly) {
    auto* screen = new QZ_LayerUnionBossBattle();
    return engine::autoreleasedIfInit(screen, screen->init(lookOnly));
}

QZ_LayerUnionBossBattle::QZ_LayerUnionBossBattle() : QZ_LayerUnionBossBattle(true) {}

// Registration happens before init, so the destructor also has to undo it for a screen whose init
// failed. A derived screen passes false and handles its own messages.
QZ_LayerUnionBossBattle::QZ_LayerUnionBossBattle(bool registerMessages) {
    if (!registerMessages) return;
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerUnionBossBattle::onServerMsgRecv), this);
}

QZ_LayerUnionBossBattle::~QZ_LayerUnionBossBattle() {
    // The socket manager is touched only while the client is alive. Unregistering by target also
    // drops a rank reply that is still awaited.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // Gives back the references held in the members. m_bar is not among them, as the node it was
    // added to keeps it.
    engine::safeRelease(m_bossAnimation);
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             m_pBloodBar, m_pLabelBossBlood, m_pLabelBossLevel, m_pLabelTime, m_pLabelTimeDes, m_pBtnBattle,
             m_pLabelBattleNum, m_pLabelTitle, m_pNodeBoss, damagezone})
        engine::safeRelease(n);
}

bool QZ_LayerUnionBossBattle::init(bool lookOnly) {
    if (!QZ_LayerWindow::init()) return false;
    m_lookOnly = lookOnly;
    // The layout fills the member pointers, so it has to be read before the bar is wrapped or a
    // label is set.
    QZ_LayoutFile::readInto(this, kLayout, this);
    wrapBloodBar();
    // Scheduled before the first direct tick, so that a fight time already past at opening can
    // unschedule the timer again. The direct call passes 0, which tells it from a scheduled one.
    schedule(schedule_selector(QZ_LayerUnionBossBattle::timerTick), 1.0f);
    timerTick(0);
    if (lookOnly) {
        show(m_pBtnBattle, false);
        show(m_pLabelBattleNum, false);
    }
    setText(m_pLabelTitle, UnionBossKit::bossName(bosses()->getCurBossPos(), "BOSS") + GuildPrompts::text("80000061"));
    int pos = bosses()->getCurBossPos();
    // Positions count from 1 and the layout array from 0: position 3 takes kBossLayouts[2].
    // Outside 1 to 4 no animation is loaded and m_bossAnimation stays null.
    if (m_pNodeBoss && pos >= 1 && pos <= 4) QZ_LayoutFile::readInto(m_pNodeBoss, kBossLayouts[pos - 1], nullptr, m_bossAnimation);
    // Comes after the first tick because the attack button depends on the m_timeUp set there.
    onResetWnd();
    return true;
}

void QZ_LayerUnionBossBattle::wrapBloodBar() {
    if (m_pBloodBar && m_pBloodBar->getParent()) {
        // The parent is fetched while the sprite is still attached, since it is needed afterwards
        // to take the timer in the sprite's place.
        engine::Node* parent = m_pBloodBar->getParent();
        m_bar = engine::ProgressTimer::create(m_pBloodBar);
        m_bar->setType(engine::kProgressTimerTypeBar);
        m_bar->setPosition(m_pBloodBar->getPosition());
        m_bar->setScaleX(m_pBloodBar->getScaleX());
        m_bar->setScaleY(m_pBloodBar->getScaleY());
        // A midpoint at x 0 with a change rate of (1, 0) makes the bar grow from its left edge in
        // width only, at full height.
        m_bar->setMidpoint(engine::Point(0, 1));
        m_bar->setBarChangeRate(engine::Point(1, 0));
        // The sprite leaves the tree so that it is not drawn full-width next to the timer that now
        // draws it. Without a bound, attached sprite m_bar stays null, which onResetWnd allows
        // for.
        m_pBloodBar->removeFromParentAndCleanup(false);
        parent->addChild(m_bar);
    }
}

bool QZ_LayerUnionBossBattle::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pBloodBar", engine::Sprite*, m_pBloodBar);
    QZ_BIND_MEMBER("m_pLabelBossBlood", engine::LabelTTF*, m_pLabelBossBlood);
    QZ_BIND_MEMBER("m_pLabelBossLevel", engine::LabelTTF*, m_pLabelBossLevel);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    QZ_BIND_MEMBER("m_pLabelTimeDes", engine::LabelTTF*, m_pLabelTimeDes);
    QZ_BIND_MEMBER("m_pBtnBattle", ButtonWithFX*, m_pBtnBattle);
    QZ_BIND_MEMBER("m_pLabelBattleNum", engine::LabelTTF*, m_pLabelBattleNum);
    QZ_BIND_MEMBER("m_pLabelTitle", engine::LabelTTF*, m_pLabelTitle);
    QZ_BIND_MEMBER("m_pNodeBoss", engine::Node*, m_pNodeBoss);
    QZ_BIND_MEMBER("damagezone", engine::Node*, damagezone);
    return false;
}

engine::SEL_MenuHandler QZ_LayerUnionBossBattle::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerUnionBossBattle::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerUnionBossBattle::onCloseClick);
    QZ_BIND_CONTROL("onBtnLeaderBoard", QZ_LayerUnionBossBattle::onBtnLeaderBoard);
    QZ_BIND_CONTROL("onBtnBattle", QZ_LayerUnionBossBattle::onBtnBattle);
    return nullptr;
}

// Level, hit points (the bar at 0 for a boss of no full hit points), attacks left; the attack is
// enabled for a boss that is out with attacks left, until the fight time is up.
void QZ_LayerUnionBossBattle::onResetWnd() {
    const QZ_UnionBossInfoUnit* b = current();
    if (!b) return;
    setText(m_pLabelBossLevel, QZ_Format::fill("%d", b->level));
    setText(m_pLabelBossBlood, QZ_Format::fill("%llu/%llu", b->hp, b->maxHp));
    // The division is done in double, as hit points may be too large for exact float steps:
    // 3000000 of 12000000 gives 25. The zero test keeps the division from running with no maximum.
    if (m_bar)
        m_bar->setPercentage(b->maxHp == 0 ? 0.0f
                                           : static_cast<float>(static_cast<double>(b->hp) * 100.0 /
                                                                static_cast<double>(b->maxHp)));
    // Shows what is left, not what is used: a limit of 5 with 2 used reads "3/5".
    setText(m_pLabelBattleNum, QZ_Format::fill("%d/%d", b->attackLimit - b->attacksUsed, b->attackLimit));
    // m_timeUp is part of the test because a boss state reply can redraw the screen after the
    // countdown ended; without it that redraw could enable the button again.
    if (m_pBtnBattle) m_pBtnBattle->setEnabled(b->state == kOut && b->attacksUsed < b->attackLimit && !m_timeUp);
    if (b->state != kOut) {
        show(m_pLabelTime, false);
        setText(m_pLabelTimeDes, GuildPrompts::text("80000081"));
    }
}

void QZ_LayerUnionBossBattle::timerTick(float dt) {
    const QZ_UnionBossInfoUnit* b = current();
    // Widened to 64 bits before adding, so the end time cannot overflow. With start 1000, duration
    // 600 and now 1540 the rest is 60. A missing boss counts as -1, the same as time past.
    int64_t remaining = b ? static_cast<int64_t>(b->startTime) + b->duration - GuildScreenKit::now() : -1;
    // At exactly 0 the button is disabled but the timer runs on; the next tick below 0 stops it
    // and marks the redraw. The call from init marks none, since init redraws by itself.
    if (remaining < 0) {
        unschedule(schedule_selector(QZ_LayerUnionBossBattle::timerTick));
        if (dt > 0) dirty();
    }
    if (remaining <= 0) {
        // Not reset anywhere in this class, so the end of the fight time is final for this screen.
        m_timeUp = true;
        if (m_pBtnBattle) m_pBtnBattle->setEnabled(false);
        setText(m_pLabelTime, "(00:00:00)");
        show(m_pLabelTime, false);
        setText(m_pLabelTimeDes, GuildPrompts::text("80000083"));
        return;
    }
    setText(m_pLabelTime, "(" + GuildScreenKit::clockText(remaining) + ")");
    show(m_pLabelTime, true);
    setText(m_pLabelTimeDes, GuildPrompts::text("80000082"));
}

void QZ_LayerUnionBossBattle::onCloseClick(engine::Ref*, unsigned int) { popLayer(false); }

void QZ_LayerUnionBossBattle::onBtnLeaderBoard(engine::Ref*, unsigned int) {
    GuildPrompts::wait(kWait);
    // Registered before the request goes out, so the answer finds its receiver. onServerMsgRecv
    // removes the registration when the reply arrives.
    SocketManager::getInstance()->registerResponseObject(
        UnionBossMsg::kGetRankReply, callfuncND_selector(QZ_LayerUnionBossBattle::onServerMsgRecv), this);
    bosses()->cs_familyBoss_get_rank();
}

void QZ_LayerUnionBossBattle::onBtnBattle(engine::Ref*, unsigned int) {
    // The record is looked up afresh, so no attack is requested if the boss is gone or the attacks
    // were used up since the button was last set.
    const QZ_UnionBossInfoUnit* b = current();
    if (!b || b->attacksUsed >= b->attackLimit) return;
    GuildPrompts::wait(kWait);
    bosses()->cs_familyBoss_attack();
}

void QZ_LayerUnionBossBattle::playBeAttack() {
    if (m_bossAnimation) m_bossAnimation->runAnimationsForSequenceNamed("beattack");
}

void QZ_LayerUnionBossBattle::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    switch (number) {
        case UnionBossMsg::kAttackReply: readAttack(buffer); break;
        case UnionBossMsg::kMemberAttack: readMemberAttack(buffer); break;
        case UnionBossMsg::kBossDead: readKill(buffer); break;
        case UnionBossMsg::kGetRankReply:
            GuildPrompts::removeAll();
            // Removes just the rank reply; the messages registered in the constructor must go on
            // arriving while the board is open.
            SocketManager::getInstance()->unregisterResponseObject(UnionBossMsg::kGetRankReply, this);
            if (QZ_LayerUnionBossLeaderBoard* board = QZ_LayerUnionBossLeaderBoard::create()) pushLayer(board, false);
            break;
        // The boss state reply lands here: the handler reads nothing from it and only marks a
        // redraw from the shared data.
        default: dirty(); break;
    }
}

// 14305: u8 result; for 1: i16 n, then (n above 0) the fight record, played as a guild boss fight
// (type 13, boss flags "111111"); then always the boss state again and "beattack". 2 to 6:
// "80000068", "80000069", "80000084", "80000085", "80000086".
void QZ_LayerUnionBossBattle::readAttack(SerBuffer* buffer) {
    // The waiting prompt from onBtnBattle goes first, so it does not stay up when the result
    // cannot be read.
    GuildPrompts::removeAll();
    ReplyReader r(buffer);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 1) {
        int16_t n = 0;
        if (r.i16(n) && n > 0) {
            // The fight parser reads on from the same buffer, so the result and n must have been
            // taken off it before.
            QZ_NetStructFight parser;
            if (sc_fight* fight = parser.sc_fight_request(&r.buffer())) {
                // Flags and fight type are set before the scene is created, because the scene is
                // built from this record.
                for (char& flag : fight->bossFlags) flag = '1';
                fight->fightType = kGuildBossFight;
                if (engine::Scene* scene = QZ_SceneGame::scene(fight, 0, 0))
                    engine::Director::getInstance()->pushScene(scene);
            }
        }
        // Requested even when no fight was played. Its reply comes back through onServerMsgRecv
        // and redraws the hit points and attacks left.
        bosses()->cs_familyBoss_base_info();
        playBeAttack();
        return;
    }
    static const char* const kTexts[] = {"80000068", "80000069", "80000084", "80000085", "80000086"};
    // Result 2 picks the first text and 6 the fifth; 0 and values above 6 show nothing.
    if (result >= 2 && result <= 6) GuildPrompts::toast(kTexts[result - 2]);
}

// 14317: string name, u64 damage, u8 position; an attack on this boss floats its damage at a
// random point of "damagezone" and plays "beattack".
void QZ_LayerUnionBossBattle::readMemberAttack(SerBuffer* buffer) {
    // Marked before the position is checked, so an attack on another boss also leads to a redraw,
    // though it floats no number.
    dirty();
    ReplyReader r(buffer);
    std::string name;
    uint64_t damage = 0;
    uint8_t pos = 0;
    r.str(name);
    r.u64(damage);
    if (!r.u8(pos) || pos != bosses()->getCurBossPos() || !damagezone) return;
    if (QZ_NodeHulaoDamage* number = QZ_NodeHulaoDamage::create(damage, name.c_str())) {
        engine::Size zone = damagezone->getContentSize();
        // The point is in the zone's own coordinates, as the number becomes its child: a zone of
        // 200 by 80 gives x 0 to 199 and y 0 to 79.
        number->setPosition(engine::Point(randomAlong(zone.width), randomAlong(zone.height)));
        damagezone->addChild(number);
    }
    playBeAttack();
}

// 14318: u8 position, u8 kind: the kill box for that position's boss, the screen's own (it
// replaces the one shown before).
void QZ_LayerUnionBossBattle::readKill(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint8_t pos = 0, kind = 0;
    r.u8(pos);
    // An unknown kind leaves before the old box is touched, so a box already open stays.
    if (!r.u8(kind) || (kind != 1 && kind != 2)) return;
    // Removed before the new one is added, which keeps at most one child under this tag for the
    // lookup to find.
    if (engine::Node* old = getChildByTag(kKillBoxTag)) old->removeFromParentAndCleanup(true);
    QZ_MessageBox2* box = QZ_MessageBox2::create();
    if (!box) return;
    addChild(box, kKillBoxZOrder, kKillBoxTag);
    box->set("", UnionBossKit::killText(pos, kind).c_str(), GuildPrompts::text("10000014").c_str(), nullptr, nullptr,
             nullptr, nullptr);
}
