// The coin-exchange page of the all-events hub: coin bought with gold, once or ten at a go, within
// the day's limit.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class ParticleSystem;
}  // namespace engine

// Layout "ccbfiles/obj_event_bm1.ccbi". The purchase is the role's (goBuyCoin, goBuyTenCoin); the
// page reads 10106 after the role, plays the side's particles of the last press and redraws.
class QZ_LayerEventChangeCoin : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kParticles = 4;

    static QZ_LayerEventChangeCoin* create();
    ~QZ_LayerEventChangeCoin() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onChangeLeftClick(engine::Ref* sender);
    void onChangeCenterClick(engine::Ref* sender);
    void onChangeTenClick(engine::Ref* sender);
    void onChargeClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* data);
    int getMode() const { return m_mode; }

private:
    QZ_LayerEventChangeCoin() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    void play(engine::ParticleSystem* const (&side)[kParticles]);

    int m_mode = 0;  // 1 left, 2 centre, 3 ten
    engine::Node* m_pNodeChange = nullptr;
    engine::LabelTTF* m_pCanGetMoney = nullptr;
    engine::LabelTTF* m_pLeftTime = nullptr;
    engine::LabelTTF* m_pNeedGold = nullptr;
    engine::Node* m_pNodeTimeOver = nullptr;
    engine::Node* m_pAllOne = nullptr;
    engine::Node* m_pAllTen = nullptr;
    engine::ParticleSystem* m_pParticleLeft[kParticles] = {};
    engine::ParticleSystem* m_pParticleCenter[kParticles] = {};
    engine::ParticleSystem* m_pParticleRight[kParticles] = {};
};
