// The floor-climbing quick result, shown over the floor screen in place of a replay: won or lost,
// the morale gained, the floor and the first four rewards.
#pragma once

#include "Game/Fight/FightRecord.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Node;
}

// It owns the fight and the reward it is given (no fight scene takes them). Closing clears the
// floor screen's can-fail flag and refreshes it, so a lost fight's box shows then.
class QZ_LayerResultHuaRong2 : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kCells = 4;
    static QZ_LayerResultHuaRong2* create(sc_fight* fight, p_reward* reward, int floor);
    ~QZ_LayerResultHuaRong2() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onCloseClick(engine::Ref* sender);
    void onCommitClicked(engine::Ref* sender);

private:
    QZ_LayerResultHuaRong2() = default;
    using QZ_LayerWindow::init;
    bool init(sc_fight* fight, p_reward* reward, int floor);
    void close();

    sc_fight* m_fight = nullptr;
    p_reward* m_reward = nullptr;
    engine::LabelTTF* m_pMorale = nullptr;
    engine::Node* m_pWin = nullptr;
    engine::Node* m_pLose = nullptr;
    engine::LabelTTF* m_pDungeon = nullptr;
    engine::Node* m_pItem[kCells] = {};
    engine::LabelTTF* m_pName[kCells] = {};
};
