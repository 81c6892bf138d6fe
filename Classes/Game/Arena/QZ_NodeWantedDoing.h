// A running wanted task: its generals, success, rewards, the count-down and accelerate or draw.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class ButtonWithFX;
class WantedServerInfo;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "obj_wanted_main2", centred on its origin. The count-down runs every second while the
// task's table row exists; at 0 the draw button shows and the timer stops.
class QZ_NodeWantedDoing : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeWantedDoing* create();
    ~QZ_NodeWantedDoing() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setInfo(WantedServerInfo* task);
    engine::Size getNodeSize() const;
    void onGetClick(engine::Ref* sender, unsigned int event);
    void onBtnAccelerateClick(engine::Ref* sender, unsigned int event);
    void countDown(float dt);

private:
    QZ_NodeWantedDoing() = default;
    // Begin + finish - server time, signed.
    int64_t remaining() const;
    uint32_t cost() const;

    WantedServerInfo* m_task = nullptr;  // retained
    uint32_t m_minTime = 0;
    uint32_t m_accelerateItem = 0;
    uint32_t m_accelerateCost = 0;
    engine::LabelTTF* m_pLabelName = nullptr;
    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::LabelTTF* m_pLabelReward = nullptr;
    engine::LabelTTF* m_pLabelSucessPercent = nullptr;
    engine::LabelTTF* m_plabelAccelerateItem = nullptr;
    ButtonWithFX* m_pItemCanGet = nullptr;
    ButtonWithFX* m_pBtnAccelerate = nullptr;
    engine::Sprite* m_pStar[5] = {};
    engine::Node* m_pNodeGer[5] = {};
    engine::Node* nodeSize = nullptr;
};
