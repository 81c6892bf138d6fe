// The result screen of a campaign fight (fight type 1).
#pragma once

#include <cstdint>
#include <string>

#include "Game/Fight/FightRecord.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
}

// Shown inside the fight scene over the record and the reward the fight parser filled: victory
// or defeat, stars, experience and coins, up to five drops, the generals that levelled up (rows
// 0-5 of their panel) and the role's level-up with what it unlocked. A won fight goes: the "win"
// timeline, the star animation, then the role panel, the generals' panel and the final panel, each
// after the confirm of the one before. Each exit runs once: it names the screen the main scene
// opens afterwards, plays the music, pops the fight scene and purges unused frames and textures.
class QZ_LayerResultPve : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kDrops = 5;
    static constexpr int kGerRows = 6;
    // Above this role level a guest is offered the registration.
    static constexpr int kGuestOfferAbove = 9;

    static QZ_LayerResultPve* create(sc_fight* fight, p_reward* reward);
    ~QZ_LayerResultPve() override;
    using QZ_LayerWindow::init;
    virtual bool init(sc_fight* fight, p_reward* reward);
    QZ_DECLARE_LAYOUT_BINDING();

    sc_fight* getFight() const { return m_fight; }
    p_reward* getReward() const { return m_reward; }

    void starOver();
    void onResetWnd() override;
    void onConfirmClicked(engine::Ref* sender, unsigned int event);
    void onConfirmClicked2(engine::Ref* sender, unsigned int event);
    void onShareClick(engine::Ref* sender, unsigned int event);
    void onShareClick2(engine::Ref* sender);
    void goReguest(engine::Ref* sender);
    void goCancel(engine::Ref* sender);
    void onCallGerClick(engine::Ref* sender);
    void onCallItemClick(engine::Ref* sender);
    void onGerEntranceClick(engine::Ref* sender);
    void onGerLevelUpClick(engine::Ref* sender);
    void onAdventureClick(engine::Ref* sender);
    void onEquiEntranceClick(engine::Ref* sender);
    void onBackClick(engine::Ref* sender);

    engine::Node* getRolePanel() const { return m_rolePanel.get(); }
    engine::Node* getGerPanel() const { return m_gerPanel.get(); }
    engine::Node* getFinalResult() const { return m_pNodeFinalResult; }
    engine::Node* getTip() const { return m_pNodeTip; }
    engine::Node* getGerRow(int i) const { return i >= 0 && i < kGerRows ? m_pGerRow[i] : nullptr; }
    engine::Node* getMember(const std::string& name) const;
    const std::string& getRolePanelFile() const { return m_rolePanelFile; }
    bool hasExited() const { return m_exited; }

protected:
    QZ_LayerResultPve() = default;
    void showGerLevelUps();
    void showRoleLevelUp();
    void showStars();
    void showLoss();
    void showAmounts();
    void showDrops();
    // The generals' panel when there is one, else the final panel.
    void showGerPanelOrFinal();
    bool isGuestToOffer() const;
    void exitTo(int screenToShow);

    sc_fight* m_fight = nullptr;   // the fight scene's
    p_reward* m_reward = nullptr;  // the fight scene's
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;      // retained
    engine::LayoutAnimationManager* m_pStarAnimationManager = nullptr;  // retained
    engine::WeakRef<engine::Node> m_rolePanel;
    engine::WeakRef<engine::Node> m_gerPanel;
    std::string m_rolePanelFile;
    bool m_exited = false;

    engine::Node* m_pItem[kDrops] = {};
    engine::Node* m_pName[kDrops] = {};
    engine::Node* m_pTextExp = nullptr;
    engine::Node* m_pTextGerExp = nullptr;
    engine::Node* m_pTextCoin = nullptr;
    engine::Node* m_pStar = nullptr;
    engine::Node* m_pNodeFinalResult = nullptr;
    engine::Node* m_pNodeTip = nullptr;
    engine::Node* m_pLabelAdventure = nullptr;
    engine::Node* m_pAdvenTureTip = nullptr;
    engine::Node* m_pGerRow[kGerRows] = {};
    engine::Node* m_pGerName[kGerRows] = {};
    engine::Node* m_pExpPre[kGerRows] = {};
    engine::Node* m_pExpNow[kGerRows] = {};
    engine::Node* m_pPreLevel = nullptr;
    engine::Node* m_pNowLevel = nullptr;
    engine::Node* m_pPreEngery = nullptr;
    engine::Node* m_pNextEngery = nullptr;
    engine::Node* m_pPreDistime = nullptr;
    engine::Node* m_pNowDistime = nullptr;
    engine::Node* m_pNodeLimit = nullptr;
    engine::Node* m_pPreLimitGer = nullptr;
    engine::Node* m_pLimitGer = nullptr;
    engine::Node* m_pNodeTitle = nullptr;
    engine::Node* m_pTitleNeed = nullptr;
    engine::Node* m_pTitleDetail = nullptr;
};
