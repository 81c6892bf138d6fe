// The smelter's home: stocks, energy, its refill and upgrade countdowns, the way into smelting.
#pragma once

#include "Game/Item/SmeltEnergyPanel.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_main_smelt.ccbi". 17702 and 17710 mark it dirty, 17730 rewrites the energy.
// Opened in the home's place with the role header hidden; closing shows the header again.
class QZ_LayerSmeltItemHome : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_smelt.ccbi";

    static QZ_LayerSmeltItemHome* create();
    ~QZ_LayerSmeltItemHome() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void tickUpgrade(float dt);
    void tickEnergy(float dt);
    void onCloseClick(engine::Ref* sender);
    void onUpgradeClick(engine::Ref* sender);
    void onSmeltStoveClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* sender, void* data);

    const SmeltEnergyPanel& getPanel() const { return m_panel; }
    engine::LabelTTF* getUpgradeTime() const { return m_pUpgradeTime; }

private:
    QZ_LayerSmeltItemHome();
    bool initHome();

    SmeltEnergyPanel m_panel;
    engine::LabelTTF* m_pUpgradeTime = nullptr;
};
