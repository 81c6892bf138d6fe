/*
 * Runs the boss screen on the first boss in the pillage store. The constructor subscribes to the
 * store's updates and to the ranking reply; init builds the fixed parts and starts the countdown,
 * and onResetWnd redraws the attacks and hit points. An attack leaves through onBtnBattle and
 * comes back through refresh, which asks for new boss data and opens the fight scene. Each method
 * looks the boss up anew, so no pointer to it is held across an update.
 */
#include "Game/Guild/QZ_NodePillageBoss.h"

#include "Common/ButtonWithFX.h"
#include "Common/QZ_Format.h"
#include "Common/ReplyReader.h"
#include "Common/SocketManager.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/PillageKit.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_LayerPillageBossDamage.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"

using GuildScreenKit::setText;

namespace {
constexpr float kWait = 30;
constexpr float kTickSeconds = 1.0f;
QZ_GuildPillageData* store() { return QZ_GuildPillageData::getInstance(); }
// Null while the store has no boss, which callers have to test. The store keeps ownership.
pillageBoss* firstBoss() {
    const auto& bosses = store()->getBosses();
    return bosses.empty() ? nullptr : bosses.front().get();
}
// Percentage for the blood bar: 250 of 1000 gives 25. A maximum of 0 gives 0 instead of a division
// by zero, and multiplying as float avoids the overflow that a large 64-bit value times 100 could
// cause.
float share(uint64_t hp, uint64_t maxHp) {
    return maxHp == 0 ? 0.0f : static_cast<float>(hp) * 100.0f / static_cast<float>(maxHp);
}
}  // namespace

QZ_NodePillageBoss* QZ_NodePillageBoss::create() {
    auto* screen = new QZ_NodePillageBoss();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_NodePillageBoss::QZ_NodePillageBoss() : QZ_LayerUnionBossBattle(false) {
    // All three update types arrive at refresh, which tells them apart by its type argument.
    store()->registDelegate(this, dispach_selector(QZ_NodePillageBoss::refresh),
                            {plgDelegateTypeBossUpdate, plgDelegateTypeBossFight, plgDelegateTypeBossInfo});
    SocketManager::getInstance()->registerResponseObject(
        PillageMsg::kBossRecountReply, callfuncND_selector(QZ_NodePillageBoss::onRecount), this);
}

QZ_NodePillageBoss::~QZ_NodePillageBoss() {
    // Asked first because the store may be gone before the screen is.
    if (QZ_GuildPillageData::exists()) store()->unrigistDelegate(this);
}

bool QZ_NodePillageBoss::init() {
    // Names QZ_LayerWindow to go past the direct base class, so the layout read here is this
    // screen's own.
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    wrapBloodBar();
    // Scheduled before the direct call below, because TimeTick unschedules itself once the time is
    // over; the other order would start it again. The direct call fills the label at once instead
    // of a second later.
    schedule(schedule_selector(QZ_NodePillageBoss::TimeTick), kTickSeconds);
    TimeTick(0);
    const pillageBoss* boss = firstBoss();
    const pillageBossTemplate* t = boss ? store()->getBossTemplateById(boss->bossId) : nullptr;
    // Card, title and level need both the boss and its template. They are set only here, as
    // onResetWnd covers just the values that change.
    if (boss && t) {
        if (m_pNodeBoss)
            if (QZ_NodeGerCard* card = QZ_NodeGerCard::createWithType(static_cast<unsigned short>(boss->gerTypeId)))
                m_pNodeBoss->addChild(card);
        setText(m_pLabelTitle, t->name);
        setText(m_pLabelBossLevel, QZ_Format::fill("%d", t->level));
    }
    onResetWnd();
    return true;
}

engine::SEL_ControlHandler QZ_NodePillageBoss::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerUnionBossBattle::onCloseClick);
    QZ_BIND_CONTROL("onBtnLeaderBoard", QZ_LayerUnionBossBattle::onBtnLeaderBoard);
    QZ_BIND_CONTROL("onBtnBattle", QZ_NodePillageBoss::onBtnBattle);
    QZ_BIND_CONTROL("onReportClick", QZ_NodePillageBoss::onReportClick);
    return nullptr;
}

void QZ_NodePillageBoss::TimeTick(float) {
    const pillageBoss* boss = firstBoss();
    // The difference is signed, so an end time of 1000 at 1003 gives -3 and stops the ticking,
    // while 0 still counts as running. Having no boss gives -1 and ends the same way.
    int64_t remaining = boss ? static_cast<int64_t>(boss->endTime) - GuildScreenKit::now() : -1;
    setText(m_pLabelTime, PillageKit::countdownText(remaining));
    if (remaining < 0) unschedule(schedule_selector(QZ_NodePillageBoss::TimeTick));
}

void QZ_NodePillageBoss::onResetWnd() {
    const pillageBoss* boss = firstBoss();
    // Without a boss the last drawn values stay.
    if (!boss) return;
    setText(m_pLabelBattleNum, QZ_Format::fill("%d/%d", boss->attacksLeft, boss->maxAttacks));
    if (m_bar) m_bar->setPercentage(share(boss->hp, boss->maxHp));
    setText(m_pLabelBossBlood, PillageKit::bossHpText(boss->hp, boss->maxHp));
}

void QZ_NodePillageBoss::onBtnBattle(engine::Ref*, unsigned int) {
    const pillageBoss* boss = firstBoss();
    // A missing or dead boss is reported ahead of used-up attacks. Both refusals return before the
    // wait box goes up, since no reply would come to take it down.
    if (!boss || boss->hp == 0) {
        GuildPrompts::toast("80000148");
        return;
    }
    if (boss->attacksLeft == 0) {
        GuildPrompts::toast("80000147");
        return;
    }
    GuildPrompts::wait(kWait);
    store()->cs_familyGarrison_atk_boss();
}

void QZ_NodePillageBoss::onReportClick(engine::Ref*, unsigned int) {
    if (const pillageBoss* boss = firstBoss()) store()->cs_familyGarrison_bosRecount(boss->bossId);
}

// The store has read the rows already (it registered first).
void QZ_NodePillageBoss::onRecount(engine::Node*, void*) {
    if (QZ_LayerPillageBossDamage* ranking = QZ_LayerPillageBossDamage::create()) pushLayer(ranking, false);
}

// 9: u32 ignored, u8 alive, u64 hit points. 16: u16 skipped, then the fight record.
void QZ_NodePillageBoss::refresh(int type, SerBuffer* buffer) {
    // Handled before the buffer test because this type only redraws from the store and needs no
    // buffer.
    if (type == plgDelegateTypeBossInfo) {
        onResetWnd();
        return;
    }
    if (!buffer) return;
    ReplyReader r(buffer);
    if (type == plgDelegateTypeBossUpdate) {
        uint32_t ignored = 0;
        uint8_t alive = 0;
        uint64_t hp = 0;
        // Each read moves the reader on, so the ignored field must be read too, and in this order,
        // for the hit points to come out right.
        r.u32(ignored);
        r.u8(alive);
        r.u64(hp);
        // The boss has died: the screen keeps its old values until the requested data arrives as a
        // plgDelegateTypeBossInfo update and redraws it.
        if (alive == 0) {
            store()->cs_familyGarrison_boss_info();
            GuildPrompts::toast("80000148");
            return;
        }
        if (const pillageBoss* boss = firstBoss()) {
            setText(m_pLabelBossBlood, QZ_Format::fill("%llu/%llu", hp, boss->maxHp));
            if (m_bar) m_bar->setPercentage(share(hp, boss->maxHp));
        }
        store()->cs_familyGarrison_boss_info();
        onResetWnd();
        return;
    }
    if (type != plgDelegateTypeBossFight) return;
    uint16_t skipped = 0;
    r.u16(skipped);
    // Asks for fresh boss data, since the attack just fought has changed what the store holds.
    store()->cs_familyGarrison_boss_info();
    // Takes down the wait box that onBtnBattle put up.
    GuildPrompts::removeAll();
    QZ_NetStructFight parser;
    // A record that yields no fight opens no scene, but the screen is still redrawn below.
    if (sc_fight* fight = parser.sc_fight_playable(r, "pillage boss fight")) {
        // The flags are characters, so each is set to the digit '1', not to the number 1. They and
        // the fight type are set before the scene is built from the record.
        for (char& flag : fight->bossFlags) flag = '1';
        fight->fightType = kBossFight;
        // Pushed, not replaced, so this screen is still there when the fight scene is popped.
        if (engine::Scene* scene = QZ_SceneGame::scene(fight)) engine::Director::getInstance()->pushScene(scene);
    }
    onResetWnd();
}
