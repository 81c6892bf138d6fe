// One row of the red cliff score list: rank, name, score, wins and up to three rewards.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class BeginRankInfo;
namespace engine {
class LabelTTF;
class Node;
}  // namespace engine

class QZ_NodeRank : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_battleship_scorelist.ccbi";
    static constexpr int kRewardSlots = 3;

    static QZ_NodeRank* create();
    ~QZ_NodeRank() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    engine::Size getNodeSize() const;
    // Rewards past the third are not shown.
    void setInfo(BeginRankInfo* info);

private:
    QZ_NodeRank() = default;

    engine::Node* m_pNodeSize = nullptr;
    engine::LabelTTF* m_pLabelRoleName = nullptr;
    engine::LabelTTF* m_pLabelScore = nullptr;
    engine::LabelTTF* m_pLabelRank = nullptr;
    engine::LabelTTF* m_pLabelWinNum = nullptr;
    engine::LabelTTF* m_pLabelRewardName[kRewardSlots] = {};
    engine::Node* m_pLabelRewardNode[kRewardSlots] = {};
};
