// The PvE result's buttons: the panels' confirms, sharing, registration and the exits.
#include "Common/QZ_SDKFactory.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Campaign/QZ_LayerResultPve.h"
#include "Game/Login/QZ_SceneRegist.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_LayerRoleLevelUp.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "SinaWeibo/QZ_LayerWeiboShare.h"

using CampaignText::text;

namespace {
constexpr int kRegistKind = 105;
}

// The level gate comes first: level 9 gives false, level 10 goes on. A platform that has a guest
// account and reports a current login state gives true at once; in every other case the server
// list's guest flag decides.
bool QZ_LayerResultPve::isGuestToOffer() const {
    if (static_cast<int>(QZ_RoleData::getInstance()->getLevel()) <= kGuestOfferAbove) return false;
    QZ_SDKPlatform* platform = QZ_SDKFactory::getInstance()->getSDKPlatform();
    if (platform->hasGuestAccount() && platform->getCurrentLoginState()) return true;
    return QZ_ServerList::getInstance()->getIsGuest();
}

void QZ_LayerResultPve::onConfirmClicked(engine::Ref*, unsigned int) {
    // The role panel goes before the offer or the next panel appears. The reference must not
    // outlive it as a live panel, because onBackClick refuses to leave while either panel is still
    // there.
    if (engine::Node* role = m_rolePanel.get()) role->removeFromParentAndCleanup(true);
    m_rolePanel = nullptr;
    if (isGuestToOffer()) {
        QZ_Message::sharedQZ_Message()->showMessage(text("10000475"), text("10000476"), text("10000477"), text("10000003"),
                                                    this, menu_selector(QZ_LayerResultPve::goReguest),
                                                    menu_selector(QZ_LayerResultPve::goCancel));
        // The sequence pauses here. Both answers, goReguest and goCancel, call showGerPanelOrFinal
        // themselves, so going on here as well would advance it twice.
        return;
    }
    showGerPanelOrFinal();
}

void QZ_LayerResultPve::onConfirmClicked2(engine::Ref*, unsigned int) {
    if (engine::Node* gers = m_gerPanel.get()) gers->removeFromParentAndCleanup(true);
    m_gerPanel = nullptr;
    CampaignText::show(m_pNodeFinalResult, true);
}

void QZ_LayerResultPve::goReguest(engine::Ref*) {
    // The next panel is brought up first, so the result sequence continues whichever of the two
    // registration routes follows.
    showGerPanelOrFinal();
    QZ_SDKPlatform* platform = QZ_SDKFactory::getInstance()->getSDKPlatform();
    if (platform->hasGuestAccount()) platform->goRegist();
    else pushLayer(QZ_SceneRegist::create(kRegistKind), false);
}

void QZ_LayerResultPve::goCancel(engine::Ref*) { showGerPanelOrFinal(); }

void QZ_LayerResultPve::onShareClick(engine::Ref* sender, unsigned int) {
    if (isGuestToOffer()) {
        // The last selector is onShareClick2 where onConfirmClicked passes goCancel, so a guest
        // who declines still gets to the share popup.
        QZ_Message::sharedQZ_Message()->showMessage(text("10000475"), text("10000476"), text("10000477"), text("10000003"),
                                                    this, menu_selector(QZ_LayerResultPve::goReguest),
                                                    menu_selector(QZ_LayerResultPve::onShareClick2));
        return;
    }
    onShareClick2(sender);
}

// The share popup over the screen with the level-up share text.
void QZ_LayerResultPve::onShareClick2(engine::Ref*) {
    // Sharing also counts as the confirm of the role panel: it is removed and the next panel shown
    // before the popup is made. If the popup can't be created, the sequence has still moved on.
    if (engine::Node* role = m_rolePanel.get()) role->removeFromParentAndCleanup(true);
    m_rolePanel = nullptr;
    showGerPanelOrFinal();
    QZ_LayerWeiboShare* share = QZ_LayerWeiboShare::create();
    if (!share) return;
    pushLayer(share, false);
    share->setZOrder(CampaignIds::kZShare);
    share->setString(QZ_LayerRoleLevelUp::shareText().c_str(), "");
}

// Once per screen; 0 names no screen to show.
void QZ_LayerResultPve::exitTo(int screenToShow) {
    if (m_exited) return;
    // Set before leaving, so a second click can neither replace the chosen screen nor leave the
    // fight scene twice. With 0 the role data keeps whatever screen was set before.
    m_exited = true;
    if (screenToShow) QZ_RoleData::getInstance()->setWillShowLayer(static_cast<kSceneTipLayerType>(screenToShow));
    QZ_PopupFrame::leaveFightScene();
}

// These six exits differ only in the screen they name. Unlike onBackClick they don't test for an
// open panel.
void QZ_LayerResultPve::onCallGerClick(engine::Ref*) { exitTo(kSceneTipShopGift); }
void QZ_LayerResultPve::onCallItemClick(engine::Ref*) { exitTo(kSceneTipActivity); }
void QZ_LayerResultPve::onGerEntranceClick(engine::Ref*) { exitTo(kSceneTipGerList); }
void QZ_LayerResultPve::onGerLevelUpClick(engine::Ref*) { exitTo(kSceneTipShopGold); }
void QZ_LayerResultPve::onAdventureClick(engine::Ref*) { exitTo(kSceneTipAdventure); }
void QZ_LayerResultPve::onEquiEntranceClick(engine::Ref*) { exitTo(kSceneTipEquipList); }

// Ignored while a level-up panel is up (the exit stays unused).
void QZ_LayerResultPve::onBackClick(engine::Ref*) {
    if (m_rolePanel.get() || m_gerPanel.get()) return;
    exitTo(kSceneTipNone);
}
