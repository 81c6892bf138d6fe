// The settings unit of the background music and the sound effects.
#pragma once

#include "Game/Login/QZ_NodeSettingUnit.h"

namespace engine {
class ControlButton;
}

// Layout "ccbfiles/obj_setting_unit06.ccbi" with the paired buttons "musicOpen"/"musicClose" and
// "soundOpen"/"soundClose": only the button that changes the current state shows (music off shows
// "musicOpen"). Each press writes "musicOff" or "soundOff" and switches the audio service.
class QZ_NodeUnitMusic : public QZ_NodeSettingUnit {
public:
    ENGINE_CREATE_FUNC(QZ_NodeUnitMusic)
    QZ_NodeUnitMusic() : QZ_NodeSettingUnit("ccbfiles/obj_setting_unit06.ccbi") {}
    ~QZ_NodeUnitMusic() override;
    bool init() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    void onMusicOnClick(engine::Ref* sender, unsigned int controlEvent = 0);
    void onMusicOffClick(engine::Ref* sender, unsigned int controlEvent = 0);
    void onSoundOnClick(engine::Ref* sender, unsigned int controlEvent = 0);
    void onSoundOffClick(engine::Ref* sender, unsigned int controlEvent = 0);

    engine::ControlButton* getMusicOpen() const { return m_musicOpen; }
    engine::ControlButton* getMusicClose() const { return m_musicClose; }
    engine::ControlButton* getSoundOpen() const { return m_soundOpen; }
    engine::ControlButton* getSoundClose() const { return m_soundClose; }

private:
    void setMusicOff(bool off);
    void setSoundOff(bool off);

    engine::ControlButton* m_musicOpen = nullptr;
    engine::ControlButton* m_musicClose = nullptr;
    engine::ControlButton* m_soundOpen = nullptr;
    engine::ControlButton* m_soundClose = nullptr;
};
