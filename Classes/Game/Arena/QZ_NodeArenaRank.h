// One row of the arena ranking.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "obj_arena_rank", centred on its origin; filled once from QZ_ArenaManager::getRankData of
// its rank number ("m_pNodeNoRank" shown below rank 1, "m_pNodeRank" otherwise).
class QZ_NodeArenaRank : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeArenaRank* create(int rank);
    ~QZ_NodeArenaRank() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    int getRankNumber() const { return m_rank; }

private:
    QZ_NodeArenaRank() = default;
    using QZ_LayerWindow::init;
    bool init(int rank);

    int m_rank = 0;
    engine::Node* m_pAreanRankSize = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pWinCount = nullptr;
    engine::LabelTTF* m_pReward = nullptr;
    engine::Node* m_pNodeRank = nullptr;
    engine::Node* m_pNodeNoRank = nullptr;
};
