// The floor-climbing fight's result over the fight scene: won or lost, the morale gained and the
// first five rewards; its button leaves the fight scene once.
#pragma once

#include <cstdint>

#include "Game/Fight/FightRecord.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class Node;
}

// The fight and the reward stay the fight scene's; the floor screen has put the morale gained in
// the reward's coin.
class QZ_LayerResultHuaRong : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kCells = 5;
    static QZ_LayerResultHuaRong* create(sc_fight* fight, p_reward* reward);
    ~QZ_LayerResultHuaRong() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onCallGerClick(engine::Ref* sender);

    sc_fight* getFight() const { return m_fight; }
    p_reward* getReward() const { return m_reward; }
    bool getHasLeft() const { return m_left; }

private:
    QZ_LayerResultHuaRong() = default;
    using QZ_LayerWindow::init;
    bool init(sc_fight* fight, p_reward* reward);

    sc_fight* m_fight = nullptr;
    p_reward* m_reward = nullptr;
    bool m_left = false;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
    engine::LabelTTF* m_pMorale = nullptr;
    engine::Node* m_pItem[kCells] = {};
    engine::LabelTTF* m_pName[kCells] = {};
};
