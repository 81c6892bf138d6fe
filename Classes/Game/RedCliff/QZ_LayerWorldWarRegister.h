// The world war's registration screen (PvP screen 38): requirements, schedule, countdown.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "gui_main_killsger01". The countdown ticks every second until `RegisterCountDown` is 0;
// 14603 and 14622 redraw it.
class QZ_LayerWorldWarRegister : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerWorldWarRegister* create();
    ~QZ_LayerWorldWarRegister() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void timeTick(float dt);
    void onRegisterClick(engine::Ref* sender);
    bool isTicking() const { return m_ticking; }
    // "%d.%d": the month and day of the time in local time.
    static std::string monthDay(uint32_t time);

protected:
    QZ_LayerWorldWarRegister();

private:
    bool m_ticking = false;
    engine::LabelTTF* m_pResultTime = nullptr;
    engine::LabelTTF* m_pWarTime = nullptr;
    engine::LabelTTF* m_pPreStart = nullptr;
    engine::LabelTTF* m_pPreEnd = nullptr;
    engine::LabelTTF* m_pCountDownTime = nullptr;
    engine::LabelTTF* m_pLevelLimit = nullptr;
    engine::LabelTTF* m_pVipLimit = nullptr;
    engine::Node* m_pNodeRegister = nullptr;
    engine::Node* m_pNodeHasRegister = nullptr;
};
