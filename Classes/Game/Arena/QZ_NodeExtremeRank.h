// One row of the extreme challenge's ranking.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

struct ExtremeRankInfo;
namespace engine {
class LabelTTF;
}

// Layout "obj_legionbattle_rank", centred on its origin. setInfo fills the labels; the player's own
// row (by role id, unsigned 32-bit) is coloured but its level.
class QZ_NodeExtremeRank : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeExtremeRank* create();
    ~QZ_NodeExtremeRank() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void setInfo(const ExtremeRankInfo* entry);
    // The size of "m_pNodeSize" (zero without it).
    engine::Size getNodeSize() const;

private:
    QZ_NodeExtremeRank() = default;
    engine::Node* m_pNodeSize = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pServer = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pScore = nullptr;
    engine::LabelTTF* m_pFamily = nullptr;
};
