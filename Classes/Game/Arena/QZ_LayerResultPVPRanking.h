// The ladder fight's result screen on the fight scene: win or loss, the ranks, the reputation
// gained, and the ways back.
#pragma once

#include <cstdint>

#include "Game/Arena/ArenaFightRecords.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LayoutAnimationManager;
class Scene;
}

// Layouts "gui_result_pvp1" (sequences "win" and "lose"; members filled as they are read) and
// "gui_result_pvp0" (the buttons). Every way out but compare leaves the fight scene, once. The
// result (owned by the fight scene, none in a bare fight) reads as a loss without a target.
class QZ_LayerResultPVPRanking : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kReputationWon = 200;
    static constexpr int kReputationLost = 160;

    static QZ_LayerResultPVPRanking* create(p_result_ranking* result);
    static engine::Scene* scene(p_result_ranking* result);
    ~QZ_LayerResultPVPRanking() override;
    using QZ_LayerWindow::init;
    virtual bool init(p_result_ranking* result);
    QZ_DECLARE_LAYOUT_BINDING();

    // The reputation text: "+200" / "+160", or with a rebirth (p / 100) x 200 / 160 of the rebirth
    // bonus row's ladder bonus p (no row: the base amount).
    static std::string reputationText(bool won);

    void onBackClicked(engine::Ref* sender, unsigned int event);
    void onFightClicked(engine::Ref* sender, unsigned int event);
    void onCompareClicked(engine::Ref* sender, unsigned int event);
    void onGerEntranceClick(engine::Ref* sender);
    void onEquiEntranceClick(engine::Ref* sender);

    p_result_ranking* getResult() const { return m_result; }
    bool isLeaving() const { return m_leaving; }

protected:
    QZ_LayerResultPVPRanking() = default;

private:
    bool won() const { return m_result && m_result->won != 0; }
    // The common way out: music, pop the fight scene, purge the caches.
    void leave();

    p_result_ranking* m_result = nullptr;
    bool m_leaving = false;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
};
