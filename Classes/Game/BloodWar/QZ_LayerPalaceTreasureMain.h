// The palace treasure's main screen: difficulty, line-up, the chapter map, proficiency and boxes.
#pragma once

#include "Game/BloodWar/PalaceTreasureIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class ScrollView;
}  // namespace engine

// Layout "gui_palace_main". The map sits centred in a scroll view (tag 10, both ways, no bounce)
// rebuilt at every layout. The red dot shows while a win box is ready (state 2). Proficiency sends
// 20317 and 20318 (result 1) pushes its screen; boxes send 20311 and 20312 (result 1) pushes the
// box screen only when this screen asked, the dot following every 20312.
class QZ_LayerPalaceTreasureMain : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerPalaceTreasureMain* create();
    ~QZ_LayerPalaceTreasureMain() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void loadGer();
    void checkReardTip();
    void onServerMsgRecv(engine::Node* node, void* data);
    void onEnhanceClicked(engine::Ref* sender, unsigned int event);
    void onRewardClicked(engine::Ref* sender, unsigned int event);

    engine::Node* getHolder(int i) const { return i >= 0 && i < PalaceTreasureIds::kHolders ? m_gerNode[i] : nullptr; }
    engine::Node* getRewardTip() const { return m_rewardTipNode; }
    engine::LabelTTF* getDifficultyLabel() const { return m_difficultyLab; }
    engine::ScrollView* getScroll() const { return m_scroll; }

private:
    QZ_LayerPalaceTreasureMain() = default;
    bool init() override;
    void buildMap();

    bool m_rewardRequested = false;
    engine::ScrollView* m_scroll = nullptr;  // a child of m_mapSizeNode
    engine::Node* m_mapSizeNode = nullptr;
    engine::LabelTTF* m_difficultyLab = nullptr;
    engine::Node* m_rewardTipNode = nullptr;
    engine::Node* m_gerNode[PalaceTreasureIds::kHolders] = {};
};
