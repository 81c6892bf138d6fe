// The emperor contest's bet screen: two fighters of one position and three stakes.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItemImage;
class SpriteFrame;
}

// Layout "gui_kingup". The main screen fills the stakes and fighters from 12816; placing the bet
// checks the 2,000,000,000 limit of a fighter's pool and the player's coins first. Its 12814
// closes the screen whatever the result (after the dispatch); 1 also stores the bet.
class QZ_LayerEmperorBet : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int64_t kPoolLimit = 2000000000;

    static QZ_LayerEmperorBet* create();
    ~QZ_LayerEmperorBet() override;
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;
    void onResetWnd() override;

    void setIDAndMoney(uint8_t index, uint8_t optionId, uint32_t coins);
    void setRoleID(uint8_t index, uint32_t roleId, uint32_t coins);
    void onResetRole();
    void onResetMoney();
    void onRoleOneClick(engine::Ref* sender);
    void onRoleTwoClick(engine::Ref* sender);
    void oFiCoin1Click(engine::Ref* sender);
    void oFiCoin2Click(engine::Ref* sender);
    void oFiCoin3Click(engine::Ref* sender);
    void onBetClick(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* data);

    int getChosenFighter() const { return m_fighter; }
    int getChosenStake() const { return m_stake; }
    void chooseFighter(int fighter);
    void chooseStake(int stake);

private:
    QZ_LayerEmperorBet();
    struct Option {
        uint8_t id = 0;
        uint32_t coins = 0;
    };
    struct Fighter {
        uint32_t roleID = 0;
        uint32_t coins = 0;
        bool known = false;  // in the bracket
    };
    Option m_options[3];
    Fighter m_fighters[2];
    int m_fighter = 0;
    int m_stake = 0;
    engine::MenuItemImage* m_items[5] = {};  // m_pRoleOne, m_pRoleTwo, m_pFiCoin1Bt..3Bt
    engine::SpriteFrame* m_normal[5] = {};    // retained
    engine::SpriteFrame* m_selected[5] = {};  // retained
    engine::LabelTTF* m_pRoleOneName = nullptr;
    engine::LabelTTF* m_pRoleTwoName = nullptr;
    engine::LabelTTF* m_pCoinOne = nullptr;
    engine::LabelTTF* m_pCoinTwo = nullptr;
    engine::LabelTTF* m_pFiCoin[3] = {};
};
