// The arena fight result: the player's general, the new rank, the score gained and the reward.
#pragma once

#include <cstdint>

#include "Game/Fight/FightRecord.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
}  // namespace engine
class QZ_RewardData;

// Layout "gui_result_arena" over a dimmed backdrop at priority 0, its timeline "win" when the
// fight's result is 1, else "lose". The arena fight scene adds it at its end; the back button acts
// once (the lobby music, then the scene pops).
class QZ_LayerResultArena : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    // The general id is the first card of the scene's first side; the reward may be none.
    static QZ_LayerResultArena* create(sc_fight* fight, uint64_t gerID, uint16_t rank, uint64_t scoreGain,
                                       QZ_RewardData* reward);
    ~QZ_LayerResultArena() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onBackClicked(engine::Ref* sender, unsigned int event);

    sc_fight* getFight() const { return m_fight; }
    uint64_t getGerID() const { return m_gerID; }
    engine::LayoutAnimationManager* getAnimationManager() const { return m_pAnimationManager; }

private:
    QZ_LayerResultArena() = default;
    using QZ_LayerWindow::init;
    bool init(sc_fight* fight, uint64_t gerID, uint16_t rank, uint64_t scoreGain, QZ_RewardData* reward);

    sc_fight* m_fight = nullptr;
    uint64_t m_gerID = 0;
    bool m_won = false;
    bool m_leaving = false;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;
    engine::Node* m_pNodeGer = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pGerName = nullptr;
    engine::LabelTTF* m_pScoreAdd = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pRewardNode = nullptr;
};
