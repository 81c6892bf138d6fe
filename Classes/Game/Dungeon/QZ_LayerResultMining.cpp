/*
 * Shows the outcome of a mining fight and leads back out of the fight scene. init plays the
 * matching timeline and writes the coins; the end of the timeline only drops the callback, so the
 * screen stays until it is closed by hand. Closing leaves the fight scene first and then notifies
 * the mining screens.
 */
#include "Game/Dungeon/QZ_LayerResultMining.h"

#include "Common/QZ_Format.h"
#include "Game/Dungeon/MiningIds.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"

QZ_LayerResultMining* QZ_LayerResultMining::create(int coins, bool won) {
    auto* screen = new QZ_LayerResultMining();
    return engine::autoreleasedIfInit(screen, screen->init(coins, won));
}

QZ_LayerResultMining::~QZ_LayerResultMining() {
    if (m_animation) m_animation->clearAnimationCompletedCallback();
    engine::safeRelease(m_animation);
    engine::safeRelease(m_pTextCoin);
}

bool QZ_LayerResultMining::init(int coins, bool won) {
    if (!QZ_LayerWindow::init()) return false;
    m_coins = coins;
    m_won = won;
    QZ_LayoutFile::readInto(this, kLayout, this, m_animation);
    if (m_animation) {
        m_animation->setAnimationCompletedCallback(this, callfunc_selector(QZ_LayerResultMining::animationOver));
        const char* timeline = won ? "win" : "lose";
        // The timeline is looked up first, so a layout without it simply stands still. The close
        // button does not wait for the timeline, so the screen can still be left.
        if (m_animation->findSequence(timeline)) m_animation->runAnimationsForSequenceNamed(timeline);
    }
    // The sign is fixed and the outcome is not consulted: 250 coins show as "+250" and none as
    // "+0", won or lost.
    if (m_pTextCoin) m_pTextCoin->setString(QZ_Format::fill("+%d", coins));
    return true;
}

bool QZ_LayerResultMining::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("text_coin", engine::LabelTTF*, m_pTextCoin);
    return false;
}

engine::SEL_MenuHandler QZ_LayerResultMining::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerResultMining::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerResultMining::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerResultMining::animationOver() {
    if (m_animation) m_animation->clearAnimationCompletedCallback();
}

void QZ_LayerResultMining::onExit() {
    // The callback targets this screen, so it is dropped as soon as the screen goes off stage,
    // even when the timeline has not ended.
    if (m_animation) m_animation->clearAnimationCompletedCallback();
    QZ_LayerWindow::onExit();
}

// The home music is row 0 of "background_music.xml", as on the other modes' result screens.
void QZ_LayerResultMining::onCloseClick(engine::Ref*) {
    // The flag is set before leaving, so repeated clicks neither pop a second scene nor post the
    // notice twice.
    if (m_closing) return;
    m_closing = true;
    QZ_PopupFrame::leaveFightScene();
    QZ_MiningDataManager::getInstance()->SendNotifyMessage(MiningIds::kAttackNotice);
}
