// The kingdom war's screen outside the battle (PvP screen 42): sign-up, the wait for the battle and
// the balance by kingdom rank.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItem;
class MenuItemSprite;
class SpriteFrame;
}  // namespace engine

// Layout "ccbfiles/gui_tripartite_main.ccbi". Follows the stage: sign-up in 1 and 2, the war map
// in 3 for a signed-up player, the balance in 4, home in 5 and 6.
class QZ_LayerQZWarSignUp : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_tripartite_main.ccbi";
    static QZ_LayerQZWarSignUp* create();
    ~QZ_LayerQZWarSignUp() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void updateTime(float dt);
    void onServerMsgRecv(engine::Node* node, void* data);
    void onSignClick(engine::Ref* sender);
    void onTopClick1(engine::Ref* sender);
    void onTopClick2(engine::Ref* sender);
    void onTopClick3(engine::Ref* sender);
    // Home screen.
    void onCloseClick(engine::Ref* sender);
    void gotoBattleField(float dt = 0);
    void delayEnterBattleFiled(float dt);
    int getSelectedTab() const { return m_tab; }
    // "%02d:%02d:%02d" of the seconds left to the end (0 once past).
    static std::string timeLeft(uint32_t end);

protected:
    QZ_LayerQZWarSignUp();

private:
    void selectTab(int tab);
    void onStageChange();
    void closeLater();
    void closeNow(float dt);

    int m_tab = 0;
    engine::SpriteFrame* m_tabNormal[3] = {};    // retained
    engine::SpriteFrame* m_tabSelected[3] = {};  // retained
    engine::Node* m_pNodeSignUp = nullptr;
    engine::Node* m_pNodeBattle = nullptr;
    engine::Node* m_pNodeResult = nullptr;
    engine::MenuItem* m_pMenuItemSign = nullptr;
    engine::Node* m_pNodePreSign = nullptr;
    engine::Node* m_pNodePreSigned = nullptr;
    engine::LabelTTF* m_pSignedNum = nullptr;
    engine::LabelTTF* m_pSignEndTime = nullptr;
    engine::LabelTTF* m_pBattleEndTime = nullptr;
    engine::MenuItemSprite* m_pTab[3] = {};
    engine::LabelTTF* m_pKingdom = nullptr;
    engine::LabelTTF* m_pExploreNum = nullptr;
    engine::LabelTTF* m_pPlayerNum = nullptr;
    engine::LabelTTF* m_pScore = nullptr;
    engine::LabelTTF* m_pReward = nullptr;
    engine::LabelTTF* m_pResultEndTime = nullptr;
};
