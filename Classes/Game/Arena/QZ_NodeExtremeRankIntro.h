// One page of the extreme challenge's division table.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

struct ExtremeInfoTemplete;
namespace engine {
class LabelTTF;
class Sprite;
}

// Layout "obj_legionbattle01": badge, title picture, needed score and up to eight rewards; the
// rewards with a number above 0 fill the slots from the first, the other slots stay as laid out.
class QZ_NodeExtremeRankIntro : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kRewardSlots = 8;

    static QZ_NodeExtremeRankIntro* create();
    ~QZ_NodeExtremeRankIntro() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void setInfo(const ExtremeInfoTemplete* row);
    // The size of "nodesize" (zero without it).
    engine::Size getNodeSize() const;

private:
    QZ_NodeExtremeRankIntro() = default;
    engine::Sprite* m_pSpriteHuiZhang = nullptr;
    engine::Sprite* m_pSpriteTitle = nullptr;
    engine::LabelTTF* m_pLabelNeedScore = nullptr;
    engine::Node* m_nodeSize = nullptr;
    engine::Node* m_pNodeReward[kRewardSlots] = {};
    engine::LabelTTF* m_pLabelReward[kRewardSlots] = {};
};
