// The settings unit of the screen lock and the night mute of push notices.
#pragma once

#include "Game/Login/QZ_NodeSettingUnit.h"

class SerBuffer;
namespace engine {
class ControlButton;
}

// Layout "ccbfiles/obj_setting_unit07.ccbi" with the paired buttons "m_pLockScreenOpen"/
// "m_pLockScreenClose" (they follow "LockScreen") and "TimeTipOpen"/"TimeTipClose" (they follow
// the role's night-mute flag). A night-mute press sends 10150 with the wait mask; the unit is
// registered for 10151 while it lives and follows the flag the role's own handler set first.
class QZ_NodeUnitLock : public QZ_NodeSettingUnit {
public:
    static constexpr unsigned char kNightMuteKind = 2;

    ENGINE_CREATE_FUNC(QZ_NodeUnitLock)
    QZ_NodeUnitLock();
    ~QZ_NodeUnitLock() override;
    bool init() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    void onTimeTipOpenClick(engine::Ref* sender, unsigned int controlEvent = 0);
    void onTimeTipCloseClick(engine::Ref* sender, unsigned int controlEvent = 0);
    void onLockScreenOpenClick(engine::Ref* sender, unsigned int controlEvent = 0);
    void onLockScreenCloseClick(engine::Ref* sender, unsigned int controlEvent = 0);
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::ControlButton* getTimeTipOpen() const { return m_timeTipOpen; }
    engine::ControlButton* getTimeTipClose() const { return m_timeTipClose; }
    engine::ControlButton* getLockScreenOpen() const { return m_lockScreenOpen; }
    engine::ControlButton* getLockScreenClose() const { return m_lockScreenClose; }

private:
    void showNightMute();
    void showLock(bool on);
    void sendNightMute(unsigned short value);

    engine::ControlButton* m_timeTipOpen = nullptr;
    engine::ControlButton* m_timeTipClose = nullptr;
    engine::ControlButton* m_lockScreenOpen = nullptr;
    engine::ControlButton* m_lockScreenClose = nullptr;
};
