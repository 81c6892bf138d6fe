// The server missions' page in the all-events hub: two vertical bars (power, level) with seven
// stage markers each, the four numbers and the count-down to the event's end.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Activity/ServerMissionIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/obj_event_activity.ccbi": m_pLabelTime, m_pOddBar and m_pEventBar (the power
// and level bars, replaced by bar timers filling upward), m_pOddBarExt and m_pEventBarExt (the
// tips), m_pGetNumLeft1/2 and m_pGetNumRight1/2, m_p_open1..14 and m_p_closed1..14. The page
// sends nothing.
class QZ_LayerServerMission : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    ENGINE_CREATE_FUNC(QZ_LayerServerMission)
    ~QZ_LayerServerMission() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    // Time left to the event's end: "30000173" and the count-down stops below 1, else "80000105".
    void tickCountDown(float dt);

    // The bar's percentage: 100 at the last stage, else stage x 100/7 plus the share of the
    // current stage (0 when the stage has no width), in float.
    static float percentOf(uint8_t stage, uint64_t total, uint64_t previous, uint64_t next);
    // "80000104" at the last stage, "30000545" of value / 10000 from 10000 on, else the value.
    static std::string numberText(uint64_t value);

    engine::ProgressTimer* getPowerBar() const { return m_powerBar; }
    engine::ProgressTimer* getLevelBar() const { return m_levelBar; }

private:
    // Lights the bar's markers (0-based first index), sets its timer and places its tip.
    void drawBar(engine::ProgressTimer* bar, engine::Node* tip, int firstMarker, uint8_t stage, uint64_t total,
                 uint64_t previous, uint64_t next, float tipOffset);
    static engine::ProgressTimer* replaceWithBar(engine::Sprite* sprite);

    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::Sprite* m_pOddBar = nullptr;
    engine::Sprite* m_pEventBar = nullptr;
    engine::Node* m_pOddBarExt = nullptr;
    engine::Node* m_pEventBarExt = nullptr;
    engine::LabelTTF* m_pGetNumLeft1 = nullptr;
    engine::LabelTTF* m_pGetNumLeft2 = nullptr;
    engine::LabelTTF* m_pGetNumRight1 = nullptr;
    engine::LabelTTF* m_pGetNumRight2 = nullptr;
    engine::Sprite* m_p_open[ServerMissionIds::kMarkers] = {};
    engine::Sprite* m_p_closed[ServerMissionIds::kMarkers] = {};
    engine::ProgressTimer* m_powerBar = nullptr;  // retained
    engine::ProgressTimer* m_levelBar = nullptr;  // retained
};
