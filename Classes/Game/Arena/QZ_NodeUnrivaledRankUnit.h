// One row of the unrivaled guild rank list.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

struct UnrivalRankDetail;
namespace engine {
class LabelTTF;
}

// Layout "obj_unrivalled_rank", centred on its origin: the rank, the guild and the name of the
// dungeon it has reached.
class QZ_NodeUnrivaledRankUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeUnrivaledRankUnit* create(const UnrivalRankDetail& detail);
    ~QZ_NodeUnrivaledRankUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();
    // The size of "m_pNodeSize" (zero without it).
    engine::Size getNodeSize() const;

private:
    QZ_NodeUnrivaledRankUnit() = default;
    bool build(const UnrivalRankDetail& detail);
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pGuildName = nullptr;
    engine::LabelTTF* m_pChapterName = nullptr;
    engine::Node* m_pNodeSize = nullptr;
};
