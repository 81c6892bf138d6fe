/*
 * Shows the end of an arena fight in a window that is filled once, at creation, and left through
 * one button. Reading the layout calls back into onAssignCCBMemberVariable, which fills the label
 * and node members, and into the control resolver, which ties the button to onBackClicked. init
 * can therefore write texts only after that read. The references gained on the way are dropped in
 * the destructor.
 */
#include "Game/Arena/QZ_LayerResultArena.h"

#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/ArenaText.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"

QZ_LayerResultArena* QZ_LayerResultArena::create(sc_fight* fight, uint64_t gerID, uint16_t rank, uint64_t scoreGain,
                                                 QZ_RewardData* reward) {
    auto* screen = new QZ_LayerResultArena();
    return engine::autoreleasedIfInit(screen, screen->init(fight, gerID, rank, scoreGain, reward));
}

QZ_LayerResultArena::~QZ_LayerResultArena() {
    engine::safeRelease(m_pAnimationManager);
    engine::safeRelease(m_pNodeGer);
    // This list has to match the labels bound in onAssignCCBMemberVariable; one bound there and
    // left out here would keep its reference.
    engine::LabelTTF** labels[] = {&m_pLevel, &m_pGerName, &m_pScoreAdd, &m_pRank, &m_pRewardNode};
    for (engine::LabelTTF** l : labels) engine::safeRelease(*l);
}

bool QZ_LayerResultArena::init(sc_fight* fight, uint64_t gerID, uint16_t rank, uint64_t scoreGain, QZ_RewardData* reward) {
    if (!QZ_LayerWindow::init()) return false;
    m_fight = fight;
    m_gerID = gerID;
    // A null fight counts as a loss, so no fight and a fightResult of 0 or 2 lead to the same
    // "lose" timeline.
    m_won = fight && fight->fightResult == 1;
    QZ_PopupFrame::addModalBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, ArenaIds::kArenaResultLayout, this, m_pAnimationManager);
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed(m_won ? "win" : "lose");
    // A name absent from the layout leaves its pointer null, hence the test before each use.
    if (m_pRank) m_pRank->setString(std::to_string(rank));
    if (m_pScoreAdd) m_pScoreAdd->setString(std::to_string(scoreGain));
    if (m_pRewardNode) m_pRewardNode->setString(ArenaText::rewardLine(reward));
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerData* ger = gers->getGerDataByUID(gerID);
    // The general must be found by its unique id and its type must have a template. If either
    // lookup fails, name, level and card stay as laid out, while rank, score and reward are
    // already written.
    if (ger && gers->getGerTempleteByID(ger->getGerTypeID())) {
        if (m_pGerName) {
            m_pGerName->setString(CampaignText::gerName(ger->getGerTypeID(), ger->getGerQuallity()));
            CampaignText::colourByQuality(m_pGerName, CampaignText::gerQualityKey(ger->getGerTypeID(), ger->getGerQuallity()));
        }
        if (m_pLevel) m_pLevel->setString(std::to_string(ger->getGerLevel()));
        if (m_pNodeGer)
            if (QZ_NodeGerCard* card = QZ_NodeGerCard::create(gerID)) m_pNodeGer->addChild(card);
    }
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerResultArena::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeGer", engine::Node*, m_pNodeGer);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pGerName", engine::LabelTTF*, m_pGerName);
    QZ_BIND_MEMBER("m_pScoreAdd", engine::LabelTTF*, m_pScoreAdd);
    QZ_BIND_MEMBER("m_pRank", engine::LabelTTF*, m_pRank);
    QZ_BIND_MEMBER("m_pRewardNode", engine::LabelTTF*, m_pRewardNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerResultArena::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerResultArena::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onBackClicked", QZ_LayerResultArena::onBackClicked);
    return nullptr;
}

void QZ_LayerResultArena::onBackClicked(engine::Ref*, unsigned int) {
    // The flag is set before leaving, so another press that arrives while the screen still exists
    // does not leave the fight a second time.
    if (m_leaving) return;
    m_leaving = true;
    ArenaText::leaveFight();
}
