// A boss camp of the kingdom war's map: the boss's name, level and hit points while alive, its
// rebirth count-down once dead; a click opens the boss info.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
class ProgressTimer;
class Sprite;
}

// Layout "ccbfiles/obj_tripartite_boss.ccbi"; "m_pBloodBar" becomes a bar; ticks every second.
class QZ_NodeQZWarBoss : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_tripartite_boss.ccbi";
    static QZ_NodeQZWarBoss* create(int32_t campId);
    ~QZ_NodeQZWarBoss() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void updateTime(float dt);
    void onClicked(engine::Ref* sender, unsigned int event);
    int32_t getCityId() const { return m_cityId; }
    float getBarPercent() const;

private:
    QZ_NodeQZWarBoss() = default;
    bool init(int32_t campId);

    int32_t m_cityId = 0;
    engine::ProgressTimer* m_bar = nullptr;  // retained
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pNodeAlive = nullptr;
    engine::LabelTTF* m_pBossLevel = nullptr;
    engine::Sprite* m_pBloodBar = nullptr;
    engine::Node* m_pNodeDead = nullptr;
    engine::LabelTTF* m_pBossRebornTime = nullptr;
    engine::Node* m_pSpriteParticle = nullptr;
    engine::Node* m_pNodeParticle = nullptr;
    engine::Node* m_pNodeFight = nullptr;
    engine::Node* m_pEffectNearby = nullptr;
    engine::ControlButton* m_pButton = nullptr;
};
