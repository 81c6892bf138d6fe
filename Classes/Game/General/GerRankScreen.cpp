/*
 * Holds the nodes and the rank-up timeline that the rank-up screens have in common. Layout binding
 * fills the members and measures the bar; drawHead then passes them to GerRankHead, and clearHead
 * blanks them when there is no general to draw. A derived screen registers its reply handler
 * through listenForRankUp, starts the effects with playRankUp and finishes them with endRankUp.
 * The destructor undoes the registration and gives up the references held.
 */
#include "Game/General/GerRankScreen.h"

#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/General/GeneralIds.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Sprite.h"

namespace {
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

GerRankScreen::~GerRankScreen() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // The callback targets this screen, so it is cleared before the reference is dropped:
    // releasing does not end the manager if something else still holds it.
    if (m_animationManager) m_animationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_animationManager);
    engine::safeRelease(m_pCard);
    engine::safeRelease(m_pGerName);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
    engine::safeRelease(m_pExpBar);
    engine::safeRelease(m_pTextLevel);
    engine::safeRelease(m_pTextAttack);
    engine::safeRelease(m_pTextLife);
    QZ_RELEASE_MEMBER_ARRAY(m_pRoute);
    engine::safeRelease(m_pEffect);
    engine::safeRelease(m_pEffect1);
}

void GerRankScreen::onExit() {
    if (m_animationManager) m_animationManager->clearAnimationCompletedCallback();
    QZ_LayerWindow::onExit();
}

void GerRankScreen::listenForRankUp(engine::SEL_CallFuncND handler) {
    SocketManager::getInstance()->registerResponseObject(general_ids::kGerUpRankReply, handler, this);
}

void GerRankScreen::showRoute(int route) {
    // Exactly one node can match, so the routes exclude each other; a value outside the enum, such
    // as -1, hides all five.
    for (int k = 0; k < kRoutes; ++k) show(m_pRoute[k], k == route);
}

void GerRankScreen::clearHead() {
    for (engine::LabelTTF* l : {m_pTextLevel, m_pTextAttack, m_pTextLife})
        if (l) l->setString("");
    // The card holder, the routes and the effects are not touched here. Name, stars and bar become
    // visible again through drawHead, but the three labels emptied above must be filled by the
    // caller.
    if (m_pGerName) {
        m_pGerName->setString("");
        m_pGerName->setVisible(false);
    }
    for (engine::Sprite* s : m_pStar) show(s, false);
    show(m_pExpBar, false);
}

void GerRankScreen::drawHead(const GerData* ger, int star) {
    GerRankHead::draw(m_pGerName, m_pStar, m_pCard, m_pExpBar, m_barUnit, ger, star);
}

void GerRankScreen::playRankUp(engine::SEL_CallFunc done) {
    // The callback is set before the timeline starts, so its end cannot be missed. Without the
    // "rankup" sequence done is not called from here, though the effects still show.
    if (m_animationManager && m_animationManager->findSequence(kSequence)) {
        m_animationManager->setAnimationCompletedCallback(this, done);
        m_animationManager->runAnimationsForSequenceNamed(kSequence);
    }
    show(m_pEffect, true);
    show(m_pEffect1, true);
}

void GerRankScreen::endRankUp() {
    if (m_animationManager) m_animationManager->clearAnimationCompletedCallback();
    show(m_pEffect, false);
    show(m_pEffect1, false);
}

bool GerRankScreen::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pCard", engine::Node*, m_pCard);
    QZ_BIND_MEMBER("m_pGerName", engine::LabelTTF*, m_pGerName);
    QZ_BIND_MEMBER_ARRAY("m_pStar%d", engine::Sprite*, m_pStar, 1);
    if (target == this && memberName == "m_pExpBar") {
        if (!QZ_LayoutBinding::bindMember(m_pExpBar, node))
            QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
        // Nine units fill the bar because rank % 10 is at most 9. A width of 185 gives unit 20,
        // the fraction being cut. The unit is taken while binding, from the layout's width, before
        // showBar narrows the bar.
        if (m_pExpBar) m_barUnit = static_cast<int>(m_pExpBar->getContentSize().width / 9);
        return true;
    }
    QZ_BIND_MEMBER("m_pTextLevel", engine::LabelTTF*, m_pTextLevel);
    QZ_BIND_MEMBER("m_pTextAttack", engine::LabelTTF*, m_pTextAttack);
    QZ_BIND_MEMBER("m_pTextLife", engine::LabelTTF*, m_pTextLife);
    // Each node goes into the slot of its Route value, which is the index showRoute compares.
    QZ_BIND_MEMBER("m_pNodeRank", engine::Node*, m_pRoute[kRouteRank]);
    QZ_BIND_MEMBER("m_pNodeRankMaxTip", engine::Node*, m_pRoute[kRouteMaxTip]);
    QZ_BIND_MEMBER("m_pNodeGod", engine::Node*, m_pRoute[kRouteGod]);
    QZ_BIND_MEMBER("m_pNodeSaint", engine::Node*, m_pRoute[kRouteSaint]);
    QZ_BIND_MEMBER("m_pNodeEmperor", engine::Node*, m_pRoute[kRouteEmperor]);
    QZ_BIND_MEMBER("m_pEffect", engine::Node*, m_pEffect);
    QZ_BIND_MEMBER("m_pEffect1", engine::Node*, m_pEffect1);
    return false;
}
