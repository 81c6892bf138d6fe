/*
 * Turns the figures of a finished boss fight into a result screen and decides when the fight scene
 * is left. init stores the values, starts the timeline and fills the labels, and the timeline's
 * end comes back through animationOver. The button and animationOver both go through leave, which
 * lets only the first of them act. The fight type has to be set after creation and before the
 * timeline ends, because animationOver picks the auto-fight setting by it.
 */
#include "Game/Dungeon/QZ_LayerResultHuLao.h"

#include "Common/QZ_Format.h"
#include "Common/Util.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace {
constexpr const char* kLayout = "ccbfiles/gui_result_hulao.ccbi";
}

QZ_LayerResultHuLao* QZ_LayerResultHuLao::create(int coins, int reputation, char result, int64_t damage) {
    auto* screen = new QZ_LayerResultHuLao();
    return engine::autoreleasedIfInit(screen, screen->init(coins, reputation, result, damage));
}

QZ_LayerResultHuLao::~QZ_LayerResultHuLao() {
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_pAnimationManager);
    engine::safeRelease(m_pTextCoin);
    engine::safeRelease(m_pTextRep);
    engine::safeRelease(m_pAttack);
}

bool QZ_LayerResultHuLao::init(int coins, int reputation, char result, int64_t damage) {
    if (!QZ_LayerWindow::init()) return false;
    engine::log("QZ_LayerResultHuLao::init rewardCoin=%d, rewardreputation=%d, attack=%lld", coins, reputation,
                static_cast<long long>(damage));
    m_coins = coins;
    m_reputation = reputation;
    m_result = result;
    m_damage = damage;
    // Only result 1 is a win; every other byte plays "lose" and may leave by itself.
    m_won = result == 1;
    QZ_LayoutFile::readInto(this, kLayout, this, m_pAnimationManager);
    if (m_pAnimationManager) {
        // Set before the timeline starts so that its end is not missed. The callback targets this
        // screen, so animationOver, onExit and the destructor all clear it.
        m_pAnimationManager->setAnimationCompletedCallback(this, callfunc_selector(QZ_LayerResultHuLao::animationOver));
        m_pAnimationManager->runAnimationsForSequenceNamed(m_won ? "win" : "lose");
    }
    if (m_pTextRep) m_pTextRep->setString(QZ_Format::fill("%d", reputation));
    if (m_pTextCoin) m_pTextCoin->setString(QZ_Format::fill("+%d", coins));
    // Damage below 0 shows as 0: cast straight to unsigned, -1 would become 18446744073709551615.
    if (m_pAttack) m_pAttack->setString(Util::getShortDesc(damage > 0 ? static_cast<uint64_t>(damage) : 0));
    return true;
}

bool QZ_LayerResultHuLao::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("text_coin", engine::LabelTTF*, m_pTextCoin);
    QZ_BIND_MEMBER("text_rep", engine::LabelTTF*, m_pTextRep);
    QZ_BIND_MEMBER("m_pAttack", engine::LabelTTF*, m_pAttack);
    return false;
}

engine::SEL_MenuHandler QZ_LayerResultHuLao::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onCallGerClick", QZ_LayerResultHuLao::onCallGerClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerResultHuLao::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerResultHuLao::onExit() {
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    QZ_LayerWindow::onExit();
}

void QZ_LayerResultHuLao::onCallGerClick(engine::Ref*) { leave(); }

void QZ_LayerResultHuLao::leave() {
    // The flag is set before the scene is left, so a click after an automatic leave, or a second
    // click, cannot pop another scene.
    if (m_left) return;
    m_left = true;
    QZ_PopupFrame::leaveFightScene();
}

// A won fight waits for the button; a lost one leaves by itself when its mode fights on its own.
void QZ_LayerResultHuLao::animationOver() {
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    if (m_won) return;
    const char* key = nullptr;
    // A type that is not listed, including the initial 0, has no setting to look up, so a lost
    // fight then waits for the button like a won one.
    switch (m_resultType) {
        case EventIds::kFightTypeFirstBoss: key = EventIds::kAutoFirstBossKey; break;
        case EventIds::kFightTypeSecondBoss: key = EventIds::kAutoSecondBossKey; break;
        case EventIds::kFightTypeGuildBoss: key = EventIds::kAutoGuildBossKey; break;
        default: return;
    }
    if (engine::SettingsStore::getInstance()->getBoolForKey(key)) leave();
}
