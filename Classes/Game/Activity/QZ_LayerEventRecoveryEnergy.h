// The energy page of the all-events hub: three daily windows in which a free amount of energy can
// be taken once.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
class ParticleSystem;
}  // namespace engine

// Layout "ccbfiles/obj_event_en1.ccbi". One tick: every 10 s from the start, every second once a
// redraw has seen today's windows. Yesterday's windows disable the button and ask for today's
// (11943), at most once per 5 s of server time.
class QZ_LayerEventRecoveryEnergy : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerEventRecoveryEnergy* create();
    ~QZ_LayerEventRecoveryEnergy() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void tick(float dt);
    void onGetClick(engine::Ref* sender, unsigned event);
    void onServerMsgRecv(engine::Node* node, void* data);
    // "%d" of an hour, 24 for the end hour 0.
    static int localHour(int32_t time, bool isEnd);
    float getTickInterval() const { return m_interval; }

private:
    QZ_LayerEventRecoveryEnergy() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    void every(float seconds);
    void showAmount();

    float m_interval = 0.0f;
    int64_t m_lastAsk = -1;  // server time of the last 11943 this page sent
    engine::LabelTTF* m_pRecoveryEnerger = nullptr;
    engine::ControlButton* m_pBtGet = nullptr;
    engine::LabelTTF* m_pTime1 = nullptr;
    engine::LabelTTF* m_pTime2 = nullptr;
    engine::LabelTTF* m_pTime3 = nullptr;
    engine::ParticleSystem* m_pParticle = nullptr;
    engine::Node* m_pNodeTimes = nullptr;
    engine::ParticleSystem* m_pEffect0 = nullptr;
    engine::ParticleSystem* m_pEffect1 = nullptr;
};
