/*
 * Reports a finished series with its gains and rewards, then returns to the lobby. init copies the
 * numbers into members for the getters, reads the layout so that the labels are bound, and writes
 * the texts into them. The reward list is turned into one line by rewardText and is not kept. The
 * fight pointer is kept without a retain.
 */
#include "Game/Arena/QZ_LayerResultTVT.h"

#include "Common/QZ_Audio.h"
#include "Common/QZ_GameInfo.h"
#include "Game/Arena/ArenaText.h"
#include "Game/Arena/TVTIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"

using ArenaText::setText;

QZ_LayerResultTVT* QZ_LayerResultTVT::create(sc_fight* fight, uint16_t coin, uint16_t exp, uint16_t score,
                                             const std::vector<QZ_RewardData*>* rewards) {
    auto* screen = new QZ_LayerResultTVT();
    return engine::autoreleasedIfInit(screen, screen->init(fight, coin, exp, score, rewards));
}

QZ_LayerResultTVT::~QZ_LayerResultTVT() {
    // These are the four labels bound in onAssignCCBMemberVariable; a label added there has to be
    // released here too.
    engine::LabelTTF** labels[] = {&m_pCoinAdd, &m_pExpAdd, &m_pScoreAdd, &m_pRewardNode};
    for (engine::LabelTTF** l : labels) engine::safeRelease(*l);
}

std::string QZ_LayerResultTVT::rewardText(const std::vector<QZ_RewardData*>* rewards) {
    // The placeholder stands for a null or empty list only. A list whose blocks all give empty
    // lines returns an empty string instead.
    if (!rewards || rewards->empty()) return "无";
    std::string text;
    for (size_t i = 0; i < rewards->size(); ++i) {
        QZ_RewardData* block = (*rewards)[i];
        // This item feeds the log line alone; the visible text comes from rewardLine, which is
        // also called for a null block.
        p_item_view_ first;
        if (block) block->queryRewardItemByIndex(first, 0);
        engine::log("pReward itemId1=%d, i=%d", static_cast<int>(first.itemTypeID), static_cast<int>(i));
        const std::string line = ArenaText::rewardLine(block);
        // Empty lines are skipped before the separator is added, so no double or trailing space
        // appears: "A*1", "" and "B*2" become "A*1 B*2".
        if (line.empty()) continue;
        if (!text.empty()) text += " ";
        text += line;
    }
    return text;
}

bool QZ_LayerResultTVT::init(sc_fight* fight, uint16_t coin, uint16_t exp, uint16_t score,
                             const std::vector<QZ_RewardData*>* rewards) {
    if (!QZ_LayerWindow::init()) return false;
    m_fight = fight;
    m_coin = coin;
    m_exp = exp;
    m_score = score;
    QZ_PopupFrame::addModalBackdrop(this, 0);
    // The manager is needed only to start the timeline, so it stays a local. The read hands over a
    // reference, which is released below once the sequence has been started.
    engine::LayoutAnimationManager* animation = nullptr;
    QZ_LayoutFile::readInto(this, TVTIds::kResultLayout, this, animation);
    if (animation) {
        // A null fight plays "lose", like any fightResult other than 1.
        animation->runAnimationsForSequenceNamed(fight && fight->fightResult == 1 ? "win" : "lose");
        engine::safeRelease(animation);
    }
    setText(m_pCoinAdd, std::to_string(coin));
    setText(m_pExpAdd, std::to_string(exp));
    setText(m_pScoreAdd, std::to_string(score));
    setText(m_pRewardNode, rewardText(rewards));
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerResultTVT::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pCoinAdd", engine::LabelTTF*, m_pCoinAdd);
    QZ_BIND_MEMBER("m_pExpAdd", engine::LabelTTF*, m_pExpAdd);
    QZ_BIND_MEMBER("m_pScoreAdd", engine::LabelTTF*, m_pScoreAdd);
    QZ_BIND_MEMBER("m_pRewardNode", engine::LabelTTF*, m_pRewardNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerResultTVT::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerResultTVT::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    // The string has to equal the selector name in the layout, here "onBackClick", while the arena
    // result layout uses "onBackClicked".
    QZ_BIND_CONTROL("onBackClick", QZ_LayerResultTVT::onBackClick);
    return nullptr;
}

void QZ_LayerResultTVT::onBackClick(engine::Ref*, unsigned int) {
    // A press after the first is ignored, so the fight scene is not left twice.
    if (m_closing) return;
    m_closing = true;
    ArenaText::leaveFight();
}
