// The dragon treasure event page: the area picture, the current area's rewards, the search and
// next-area buttons with their costs, and the event countdown.
#pragma once

#include "Game/Campaign/DragonTreasureIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class ParticleSystem;
}  // namespace engine

// Layout "obj_event_dragonexplpre"; registered for 14702, 14704, 14706 and 14708 while it exists
// (after the data manager, which reads them). A refresh marks the page dirty.
class QZ_LayerEventTreasure : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerEventTreasure* create();
    ~QZ_LayerEventTreasure() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void refreshArea();
    // One countdown step (every second); the event's end asks 14701 and offers the way home.
    void TimeTick(float dt);
    void onServerMsgRecv(engine::Node* node, void* data);

    void onTreasureClick(engine::Ref* sender);
    void onRewardClick(engine::Ref* sender, unsigned int event);
    void onQitianClick(engine::Ref* sender, unsigned int event);
    void onDetailClick(engine::Ref* sender, unsigned int event);

    engine::LabelTTF* getTimeLeft() const { return m_pTimeLeft; }
    engine::Node* getRewardHolder(int i) const { return m_pNodePride[i]; }

private:
    QZ_LayerEventTreasure();
    engine::ParticleSystem* currentParticle() const;
    void onGoMain(engine::Ref* sender);

    bool m_ticking = false;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;
    engine::ParticleSystem* m_pNodeParticle[DragonTreasureIds::kAreas] = {};
    engine::Node* m_pNodeTreasure[DragonTreasureIds::kAreas] = {};
    engine::Node* m_pNodePride[DragonTreasureIds::kPageRewards] = {};
    engine::Node* m_pNodeFree = nullptr;
    engine::Node* m_pNodeCostGold = nullptr;
    engine::Node* m_pNodeCostSilver = nullptr;
    engine::LabelTTF* m_pQidianCost = nullptr;
    engine::LabelTTF* m_pLabelFree = nullptr;
    engine::LabelTTF* m_pLabelGold = nullptr;
    engine::LabelTTF* m_pLabelSilver = nullptr;
    engine::LabelTTF* m_pTimeLeft = nullptr;
};
