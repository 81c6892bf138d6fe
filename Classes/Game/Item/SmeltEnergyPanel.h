// The stock and energy panel of both smelting screens.
#pragma once

#include <string>

namespace engine {
class LabelTTF;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

// Binds "m_pMineralNum", "m_pWoodNum", "m_pAdhesiveNum", "m_pCurEnergy", "m_pMaxEnergy",
// "m_pEnergyRecoveryTime" and "m_pEnergyRecoveryProgress" (a sprite, replaced by a bar on the first
// draw). The refill countdown shows while energy is below the maximum; the screen runs the
// one-second tick while draw or tick answer true.
class SmeltEnergyPanel {
public:
    SmeltEnergyPanel() = default;
    SmeltEnergyPanel(const SmeltEnergyPanel&) = delete;
    SmeltEnergyPanel& operator=(const SmeltEnergyPanel&) = delete;
    ~SmeltEnergyPanel();

    // True when the name is one of the panel's (the node is then kept when of the right type).
    bool bind(const std::string& name, engine::Node* node);
    // Stocks, energy, maximum, bar and countdown; true when the countdown has time left to run.
    bool draw();
    // The countdown's second; false once energy is full (label hidden, bar updated).
    bool tick();
    // Only the energy label (the energy push).
    void showEnergy();

    engine::ProgressTimer* getBar() const { return m_bar; }
    engine::LabelTTF* getRecoveryTime() const { return m_time; }

private:
    void showPercentage();
    // Writes the time left into the label; true when some is left.
    bool showTimeLeft();

    engine::LabelTTF* m_mineral = nullptr;
    engine::LabelTTF* m_wood = nullptr;
    engine::LabelTTF* m_adhesive = nullptr;
    engine::LabelTTF* m_energy = nullptr;
    engine::LabelTTF* m_max = nullptr;
    engine::LabelTTF* m_time = nullptr;
    engine::Sprite* m_sprite = nullptr;
    engine::ProgressTimer* m_bar = nullptr;  // retained
};
