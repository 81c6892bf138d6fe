// The experience pool: experience stored for the role, taken once enough activity points are in.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class MenuItem;
}  // namespace engine

// Layout "ccbfiles/gui_main_getexp.ccbi": the fill level is played as the timelines "jian1" up to
// the fill tag (1 full .. 10 empty), one after another; the step is kept between redraws, so a
// redraw plays at least one more timeline until the last. A take (17303) remembers the role's
// level, discovery times and energy for the level-up popup its 17304 may bring.
class QZ_LayerExpPool : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_getexp.ccbi";

    static QZ_LayerExpPool* create();
    ~QZ_LayerExpPool() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    void onCloseClick(engine::Ref* sender);
    void onGetClick(engine::Ref* sender);

    // The fill tag of stored of capacity: 10 for no capacity, 1 to 10 for 100 % down to 0 %,
    // `current` above 100 %.
    static int checkPercentTag(uint32_t stored, uint32_t capacity, int current);
    int getTag() const { return m_tag; }
    int getStep() const { return m_step; }
    bool isAnimating() const { return m_animating; }

private:
    QZ_LayerExpPool() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    void runAnimation();
    void playCallback();

    engine::LayoutAnimationManager* m_animation = nullptr;  // retained
    int m_step = 1;
    int m_tag = 0;
    bool m_animating = false;
    uint32_t m_takenExp = 0;
    int m_oldLevel = 0;
    int m_oldDiscovery = 0;
    int m_oldEnergy = 0;

    engine::LabelTTF* m_pLabelNeedActivity = nullptr;
    engine::LabelTTF* m_pLabelCanGetExp = nullptr;
    engine::LabelTTF* m_pLabelExpPercent = nullptr;
    engine::MenuItem* m_pButtonGet = nullptr;
    engine::Node* m_pSpriteBar = nullptr;
};
