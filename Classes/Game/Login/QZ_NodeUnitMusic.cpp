/*
 * Keeps the music and sound switches in step across the stored settings, the button pairs and the
 * audio service. The settings store "off" flags, while showPair and the audio service take "on",
 * so the value is inverted at each crossing. Opening the unit only reads the flags; a press writes
 * them and switches the audio.
 */
#include "Game/Login/QZ_NodeUnitMusic.h"

#include "Common/QZ_Audio.h"
#include "Common/SettingKeys.h"
#include "engine/ControlButton.h"
#include "engine/SettingsStore.h"

QZ_NodeUnitMusic::~QZ_NodeUnitMusic() {
    // The four buttons are owned references taken at binding, one release for each.
    engine::safeRelease(m_musicOpen);
    engine::safeRelease(m_musicClose);
    engine::safeRelease(m_soundOpen);
    engine::safeRelease(m_soundClose);
}

bool QZ_NodeUnitMusic::init() {
    // The pairs are set only after the base has succeeded.
    if (!QZ_NodeSettingUnit::init()) return false;
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    // A missing key reads as false, meaning not off: !false gives true, so music counts as on and
    // "musicClose" is the button shown.
    showPair(m_musicOpen, m_musicClose, !settings->getBoolForKey(SettingKeys::kMusicOff, false));
    showPair(m_soundOpen, m_soundClose, !settings->getBoolForKey(SettingKeys::kSoundOff, false));
    return true;
}

bool QZ_NodeUnitMusic::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    // Names known to the base are settled there; the four buttons below are this unit's own.
    QZ_BIND_BASE(QZ_NodeSettingUnit);
    QZ_BIND_MEMBER("musicOpen", engine::ControlButton*, m_musicOpen);
    QZ_BIND_MEMBER("musicClose", engine::ControlButton*, m_musicClose);
    QZ_BIND_MEMBER("soundOpen", engine::ControlButton*, m_soundOpen);
    QZ_BIND_MEMBER("soundClose", engine::ControlButton*, m_soundClose);
    return false;
}

engine::SEL_ControlHandler QZ_NodeUnitMusic::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onMusicOnClick", QZ_NodeUnitMusic::onMusicOnClick);
    QZ_BIND_CONTROL("onMusicOffClick", QZ_NodeUnitMusic::onMusicOffClick);
    QZ_BIND_CONTROL("onSoundOnClick", QZ_NodeUnitMusic::onSoundOnClick);
    QZ_BIND_CONTROL("onSoundOffClick", QZ_NodeUnitMusic::onSoundOffClick);
    return nullptr;
}

// For example, off = true stores true, shows the pair as false so that "musicOpen" appears, and
// closes the background music.
void QZ_NodeUnitMusic::setMusicOff(bool off) {
    engine::SettingsStore::getInstance()->setBoolForKey(SettingKeys::kMusicOff, off);
    showPair(m_musicOpen, m_musicClose, !off);
    QZ_Audio::getInstance()->setBackGrondOpen(!off);
}

// The same three steps as setMusicOff, on its own key and pair, so effects and music switch
// independently.
void QZ_NodeUnitMusic::setSoundOff(bool off) {
    engine::SettingsStore::getInstance()->setBoolForKey(SettingKeys::kSoundOff, off);
    showPair(m_soundOpen, m_soundClose, !off);
    QZ_Audio::getInstance()->setEffectsoundOpen(!off);
}

// The handlers are named for the wanted state and the setters for its opposite, hence false for
// "on".
void QZ_NodeUnitMusic::onMusicOnClick(engine::Ref*, unsigned int) { setMusicOff(false); }
void QZ_NodeUnitMusic::onMusicOffClick(engine::Ref*, unsigned int) { setMusicOff(true); }
void QZ_NodeUnitMusic::onSoundOnClick(engine::Ref*, unsigned int) { setSoundOff(false); }
void QZ_NodeUnitMusic::onSoundOffClick(engine::Ref*, unsigned int) { setSoundOff(true); }
