/*
 * Shows one mine and its guard, and carries an attack from the button press to the fight scene.
 * Only the owner id is kept, and the mine is looked up in the mining manager on each refresh, so
 * the popup follows what the manager holds. A press sends the request; its reply lowers the local
 * counters, may push a fight scene, and asks for the mine's details. The reply to that, or the
 * attack notice, marks the popup for another refresh. A one-second scheduler tick drives the
 * countdown separately.
 */
#include "Game/Dungeon/QZ_LayerMineAttack.h"

#include <string>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Dungeon/MiningIds.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/NotificationCenter.h"
#include "engine/SceneTransition.h"
#include "engine/Sprite.h"

using namespace MiningIds;

namespace {
// Both ids are credited once per won attack in readAttack; a lost one credits neither.
constexpr int kAchieveAttack = 109;
constexpr int kTaskAttack = 23;

QZ_MiningDataManager* mining() { return QZ_MiningDataManager::getInstance(); }
int64_t now() { return static_cast<int64_t>(SocketClient::getInstance()->getServerTime()); }
QZ_Message* messages() { return QZ_Message::sharedQZ_Message(); }
// Labels come from the layout, so one that was not bound is skipped here.
void setText(engine::LabelTTF* l, const std::string& text) {
    if (l) l->setString(text);
}
// Below 1 a counter becomes 0; else it drops by one after a won attack.
int afterAttack(int count, bool won) { return count < 1 ? 0 : count - (won ? 1 : 0); }
}  // namespace

// The mine is read only while init runs; the popup keeps its owner id, not the reference.
QZ_LayerMineAttack* QZ_LayerMineAttack::create(const QZ_MineDataUnit& mine) {
    auto* popup = new QZ_LayerMineAttack();
    return engine::autoreleasedIfInit(popup, popup->init(mine));
}

// Replies and notices were registered with this object as target in init, so both must be
// withdrawn before it goes, or a late one would call a destroyed popup. A newly bound member needs
// its release here too.
QZ_LayerMineAttack::~QZ_LayerMineAttack() {
    QZ_Replies::unregisterAll(this);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
    for (engine::LabelTTF** l : {&m_pLabelMineName, &m_pLabelAttackNum, &m_pLabelBenefit, &m_pLabelGuardName,
                                 &m_pLabelGuardLv, &m_pLabelGuardFight, &m_pLabelDigTime})
        engine::safeRelease(*l);
    engine::safeRelease(m_pAttackBtn);
}

// The owner id is set before the first onResetWnd, which looks the mine up by it. Name and stars
// are filled only here, so later refreshes leave them alone.
bool QZ_LayerMineAttack::init(const QZ_MineDataUnit& mine) {
    if (!QZ_LayerWindow::init()) return false;
    m_ownerID = mine.getOwnerID();
    QZ_Replies::registerAll(this, {kAttackReply, kDetailReply}, callfuncND_selector(QZ_LayerMineAttack::onServerMsgRecv));
    QZ_MessageBox3::addBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Without a template row for the mine's type, the name is blank and all stars are hidden.
    QZ_MineTemplete* row = mining()->GetMineTemplete(mine.getMineTypeID());
    setText(m_pLabelMineName, row ? mine.getOwnerName() : std::string());
    // A row with 4 stars shows indexes 0 to 3 and hides 4 and 5.
    for (int s = 0; s < kStars; ++s)
        if (m_pStar[s]) m_pStar[s]->setVisible(row && s < row->getStar());
    onResetWnd();
    engine::NotificationCenter::getInstance()->addObserver(
        this, notification_selector(QZ_LayerMineAttack::RefreshMessageCallback), kAttackNotice);
    return true;
}

bool QZ_LayerMineAttack::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("m_pStar%d", engine::Sprite*, m_pStar, 1);
    QZ_BIND_MEMBER("m_pLabelMineName", engine::LabelTTF*, m_pLabelMineName);
    QZ_BIND_MEMBER("m_pLabelAttackNum", engine::LabelTTF*, m_pLabelAttackNum);
    QZ_BIND_MEMBER("m_pLabelBenefit", engine::LabelTTF*, m_pLabelBenefit);
    QZ_BIND_MEMBER("m_pLabelGuardName", engine::LabelTTF*, m_pLabelGuardName);
    QZ_BIND_MEMBER("m_pLabelGuardLv", engine::LabelTTF*, m_pLabelGuardLv);
    QZ_BIND_MEMBER("m_pLabelGuardFight", engine::LabelTTF*, m_pLabelGuardFight);
    QZ_BIND_MEMBER("m_pLabelDigTime", engine::LabelTTF*, m_pLabelDigTime);
    QZ_BIND_MEMBER("m_pAttackBtn", engine::ControlButton*, m_pAttackBtn);
    return false;
}

engine::SEL_MenuHandler QZ_LayerMineAttack::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerMineAttack::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerMineAttack::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_CONTROL("onAttackBtnClick", QZ_LayerMineAttack::onAttackBtnClick);
    return nullptr;
}

void QZ_LayerMineAttack::onResetWnd() {
    QZ_MineDataUnit* mine = mining()->GetMineData(m_ownerID);
    // The manager may not hold this owner's mine. Then attacking is blocked, the clock reads zero
    // and the other labels keep their last text.
    if (!mine) {
        if (m_pAttackBtn) m_pAttackBtn->setEnabled(false);
        setText(m_pLabelDigTime, "00:00:00");
        return;
    }
    setText(m_pLabelAttackNum, QZ_Format::fillKey("80000013", mine->getAttackedTimes()));
    setText(m_pLabelBenefit, QZ_Format::fillKey("80000014", mine->getRobGainCoin()));
    // An empty guard name means the owner's name is shown; readAttack names the opponent by the
    // same rule.
    setText(m_pLabelGuardName, mine->getGuardName().empty() ? mine->getOwnerName() : mine->getGuardName());
    setText(m_pLabelGuardLv, QZ_Format::fill("%d", mine->getGuardLevel()));
    setText(m_pLabelGuardFight, QZ_Format::fill("%d", mine->getGuardPower()));
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Four cases block the attack: the player owns the mine, the mine has no attacks left, the
    // player has none left, or the player is its guard. The owner is matched by id, the guard by
    // name.
    bool blocked = mine->getOwnerID() == role->getUID() || mine->getAttackedTimes() < 1 || mining()->getAttackTimes() < 1 ||
                   mine->getGuardName() == role->getName();
    if (blocked && m_pAttackBtn) m_pAttackBtn->setEnabled(false);
    if (mine->getMineFinishTime() > now()) {
        // A refresh can come while the countdown already runs, so the old tick is removed first
        // and a single one remains.
        unschedule(schedule_selector(QZ_LayerMineAttack::digTimeTick));
        schedule(schedule_selector(QZ_LayerMineAttack::digTimeTick), 1.0f);
    }
    // Draws the time at once, as the scheduled tick first fires a second later.
    digTimeTick(-1);
}

// The rest is worked out from the server time on each tick rather than counted down, so late or
// skipped ticks add no error. A missing mine counts as finished.
void QZ_LayerMineAttack::digTimeTick(float dt) {
    QZ_MineDataUnit* mine = mining()->GetMineData(m_ownerID);
    int64_t left = mine ? mine->getMineFinishTime() - now() : 0;
    if (left < 1) {
        left = 0;
        if (dt >= 0) unschedule(schedule_selector(QZ_LayerMineAttack::digTimeTick));
    }
    // With 3725 seconds left, the parts are 1, 125 / 60 = 2 and 5, shown as 01:02:05.
    setText(m_pLabelDigTime, QZ_Format::fill("%02d:%02d:%02d", static_cast<int>(left / 3600),
                                             static_cast<int>(left % 3600 / 60), static_cast<int>(left % 60)));
}

void QZ_LayerMineAttack::RefreshMessageCallback(engine::Ref*) {
    onResetWnd();
    dirty();
}

// The blank message goes up before the request is sent; readAttack takes it down when the reply
// arrives.
void QZ_LayerMineAttack::onAttackBtnClick(engine::Ref*, unsigned) {
    messages()->showMessage(" ", 15.0f);
    mining()->cs_mine_attack(static_cast<uint32_t>(m_ownerID));
}

void QZ_LayerMineAttack::onCloseClick(engine::Ref*) { popLayer(true); }

void QZ_LayerMineAttack::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    // The attack reply changes data and may open a fight. The details reply only marks the popup
    // for redrawing, because its values are read from the manager.
    if (number == kAttackReply)
        readAttack(r, buffer);
    else if (number == kDetailReply)
        dirty();
}

// 13707: u8 result; results 1 (won) and 2 (lost) then u32 coins robbed, u16 present and, when
// present is not 0, a fight record. Other results carry nothing more.
void QZ_LayerMineAttack::readAttack(ReplyReader& r, SerBuffer*) {
    messages()->removeALLMessage();
    uint8_t result = 0;
    r.u8(result);
    messages()->removeALLMessage();
    if (result == 1 || result == 2) {
        bool won = result == 1;
        // With 3 attacks left a win leaves 2 and a loss leaves 3; the mine's own counter follows
        // the same rule. Both change here without waiting for the details reply.
        mining()->setAttackTimes(afterAttack(mining()->getAttackTimes(), won));
        QZ_MineDataUnit* mine = mining()->GetMineData(m_ownerID);
        if (mine) mine->setAttackedTimes(afterAttack(mine->getAttackedTimes(), won));
        uint32_t coins = 0;
        uint16_t present = 0;
        // The fields are read in wire order: coins must be consumed before the present flag, and
        // the fight record is then parsed from the same buffer.
        r.u32(coins);
        if (r.u16(present) && present != 0) {
            QZ_NetStructFight parser;
            if (sc_fight* fight = parser.sc_fight_request(&r.buffer())) {
                fight->fightType = kFightTypeMining;
                std::string side;
                // The mine may be gone from the manager by now; the fight then opens with an empty
                // opponent name.
                if (mine) side = mine->getGuardName().empty() ? mine->getOwnerName() : mine->getGuardName();
                engine::Scene* scene = QZ_SceneGame::scene(fight, side.c_str(), QZ_RoleData::getInstance()->getName(),
                                                           static_cast<int>(coins));
                // The fight scene is pushed on top, so the current scene stays on the stack and
                // comes back when the fight is popped.
                if (scene)
                    engine::Director::getInstance()->pushScene(
                        scene, engine::SceneTransition(engine::TransitionKind::SlideInRight, 0.2f));
            }
        }
        if (won) {
            QZ_AchievementManager::getInstance()->addTime(kAchieveAttack, 1);
            QZ_TaskManager::getInstance()->addTime(kTaskAttack, 1);
        }
        dirty();
    } else {
        messages()->showMessage(QZ_TextMgr::getText("80000020").c_str());
    }
    // Sent after refusals as well, so the counters shown are brought back in line with the server
    // whatever the result was.
    mining()->cs_mine_detail(static_cast<uint32_t>(m_ownerID));
}
