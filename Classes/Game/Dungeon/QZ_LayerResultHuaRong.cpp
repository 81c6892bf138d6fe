/*
 * Shows a climbing fight's outcome once, at creation, and then only waits for its button. init
 * keeps the two record pointers without taking them over, plays the timeline and fills the morale
 * label and the reward cells. No completion callback is set, so nothing leaves the scene by
 * itself.
 */
#include "Game/Dungeon/QZ_LayerResultHuaRong.h"

#include "Common/QZ_Format.h"
#include "Game/Dungeon/ClimbRewardCells.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"

namespace {
constexpr const char* kLayout = "ccbfiles/gui_result_huarong.ccbi";
}

QZ_LayerResultHuaRong* QZ_LayerResultHuaRong::create(sc_fight* fight, p_reward* reward) {
    auto* screen = new QZ_LayerResultHuaRong();
    return engine::autoreleasedIfInit(screen, screen->init(fight, reward));
}

// The fight and the reward are not deleted here, as the fight scene still owns them; only the
// layout's objects are released.
QZ_LayerResultHuaRong::~QZ_LayerResultHuaRong() {
    engine::safeRelease(m_pAnimationManager);
    engine::safeRelease(m_pMorale);
    QZ_RELEASE_MEMBER_ARRAY(m_pItem);
    QZ_RELEASE_MEMBER_ARRAY(m_pName);
}

bool QZ_LayerResultHuaRong::init(sc_fight* fight, p_reward* reward) {
    if (!QZ_LayerWindow::init()) return false;
    engine::log("QZ_LayerResultHuaRong::create");
    m_fight = fight;
    m_reward = reward;
    QZ_LayoutFile::readInto(this, kLayout, this, m_pAnimationManager);
    // A missing fight counts as lost.
    bool won = fight && fight->fightResult == 1;
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed(won ? "win" : "lose");
    // Morale shows only for a win that has a reward: coin 40 gives "+40", while a lost fight with
    // the same reward gives "0".
    if (m_pMorale) m_pMorale->setString(won && reward ? QZ_Format::fill("+%u", reward->coin) : "0");
    // Names are emptied before the fill, so a cell without a reward does not keep the layout's own
    // text.
    for (engine::LabelTTF* name : m_pName)
        if (name) name->setString("");
    ClimbRewardCells::fill(reward, m_pItem, m_pName, kCells);
    return true;
}

bool QZ_LayerResultHuaRong::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pMorale", engine::LabelTTF*, m_pMorale);
    QZ_BIND_MEMBER_ARRAY("item%d", engine::Node*, m_pItem, 1);
    QZ_BIND_MEMBER_ARRAY("name%d", engine::LabelTTF*, m_pName, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerResultHuaRong::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onCallGerClick", QZ_LayerResultHuaRong::onCallGerClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerResultHuaRong::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerResultHuaRong::onCallGerClick(engine::Ref*) {
    // Only the first click leaves; a second one must not pop the scene below.
    if (m_left) return;
    m_left = true;
    QZ_PopupFrame::leaveFightScene();
}
