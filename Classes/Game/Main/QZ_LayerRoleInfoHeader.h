// The role info header at the top of the main scene.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/NodeLoadedListener.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Menu;
class ProgressTimer;
class Scene;
class Sprite;
}

// Shows the role: name, level, VIP level, gold, coins, reputation, experience and energy with
// their bars, the world level, the lord's picture and the chosen talent page's mark; offers the
// energy purchase, recharge, the role detail, the talent screen and the picture changer. It reads
// everything from QZ_RoleData and redraws its parts when the role's pushes arrive (it registers
// after the role, which has stored the new values by then).
class QZ_LayerRoleInfoHeader : public QZ_LayerWindow,
                               public engine::SelectorResolver,
                               public engine::NodeLoadedListener {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_role_header.ccbi";
    static constexpr int kZOrder = 6;
    static constexpr int kTalentMarks = 6;
    static constexpr int kRoleDetailTag = 114;
    static constexpr int kRoleDetailZOrder = 3;

    ENGINE_CREATE_FUNC(QZ_LayerRoleInfoHeader)
    // A new scene holding one header.
    static engine::Scene* scene();
    QZ_LayerRoleInfoHeader();
    ~QZ_LayerRoleInfoHeader() override;
    bool init() override;

    QZ_DECLARE_LAYOUT_BINDING();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // The header's height in points, for screens that lay out below it.
    virtual void setRoleHeaderHeight(unsigned int height) { m_roleHeaderHeight = height; }
    virtual unsigned int getRoleHeaderHeight() const { return m_roleHeaderHeight; }

    // Only the mark of the chosen talent page is shown.
    void refreshTalentPc();
    // How many times the talent mark was refreshed.
    int getTalentRefreshCount() const { return m_talentRefreshes; }
    // The lord's picture: the chosen head picture, else the card frame of the role's title.
    void refreshPic();

    void onServerMsgRecv(engine::Node* node, void* data);
    // The reaction to 10114: the energy bar moves to the new fill.
    void sc_role_update_energy();

    // The registered numbers, in registration order.
    static const std::vector<uint16_t>& registeredNumbers();

    // Bars as made by init (none when the layout lacked their sprites).
    engine::ProgressTimer* getExpBar() const { return m_expBar.get(); }
    engine::ProgressTimer* getEnergyBar() const { return m_energyBar.get(); }
    // Bound labels and marks, for screens and tests that read what is shown (none when unbound).
    engine::LabelTTF* getExpLabel() const { return m_pRoleExp; }
    engine::LabelTTF* getEnergyLabel() const { return m_pRoleEnergy; }
    engine::LabelTTF* getWorldExpLabel() const { return m_pLabelWorldExp; }
    engine::Sprite* getPicSprite() const { return m_pPicSprite; }
    engine::Sprite* getTalentMark(int i) const { return i >= 0 && i < kTalentMarks ? m_pTalentSprite[i] : nullptr; }

    void onCommitClicked(engine::Ref* sender);
    void onBuyEnergeClick(engine::Ref* sender);
    void onChargeClick(engine::Ref* sender);
    void onTalentClick(engine::Ref* sender);
    void onPicClick(engine::Ref* sender);

private:
    void fillName();
    void fillLevel();
    void fillVip();
    void fillGold();
    void fillCoin();
    void fillReputation();
    void fillExpLabel();
    void fillEnergyLabel();
    void fillWorldLevel();
    // Experience within the level, 0 to 100; 0 when the level's bounds are equal.
    float expFill() const;
    // Energy of its maximum, 0 to 100; 0 when the maximum is 0.
    float energyFill() const;
    // Puts a bar in the sprite's place (bar kind, filling left to right) with the label above it.
    engine::ProgressTimer* replaceWithBar(engine::Sprite* sprite, engine::LabelTTF* label, float percentage);
    void animateEnergy();
    void animateExpNewLevel();
    bool talentUnlocked() const;

    engine::Menu* m_pHeadInfo = nullptr;
    engine::LabelTTF* m_pRoleName = nullptr;
    engine::LabelTTF* m_pRoleLevel = nullptr;
    engine::LabelTTF* m_pRoleEnergy = nullptr;
    engine::LabelTTF* m_pRoleExp = nullptr;
    engine::LabelTTF* m_pRoleVip = nullptr;
    engine::Sprite* m_pSpriteExp = nullptr;
    engine::Sprite* m_pSpriteEnergy = nullptr;
    engine::LabelTTF* m_pRoleTotalGold = nullptr;
    engine::LabelTTF* m_pRoleCoin = nullptr;
    engine::LabelTTF* m_pRoleReputation = nullptr;
    engine::Sprite* m_pPicSprite = nullptr;
    engine::Sprite* m_pTalentSprite[kTalentMarks] = {};
    engine::LabelTTF* m_pLabelWorldExp = nullptr;
    engine::WeakRef<engine::ProgressTimer> m_expBar;
    engine::WeakRef<engine::ProgressTimer> m_energyBar;
    unsigned int m_roleHeaderHeight = 0;
    int m_talentRefreshes = 0;
};
