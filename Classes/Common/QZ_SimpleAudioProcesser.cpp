/*
 * Turns each music request into a sequence of volume fades and instant steps, handed to
 * m_transition and advanced by update. A request stores what its step will need later (m_track,
 * m_loop, m_releaseOnStop), since the step callbacks take no arguments. The two enabled flags hold
 * back starts and resumes, while pauses and stops pass regardless. Effects go straight to the
 * engine without a fade.
 */
#include "Common/QZ_SimpleAudioProcesser.h"

#include "Common/QZ_VolumeFadeIn.h"
#include "Common/QZ_VolumeFadeOut.h"
#include "Common/SettingKeys.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/SettingsStore.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"

namespace {

engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }

// The cast to the engine's callback type works because self is an object of the class that
// declares the step.
engine::CallFunc* call(QZ_SimpleAudioProcesser* self, void (QZ_SimpleAudioProcesser::*step)()) {
    return engine::CallFunc::create(self, static_cast<engine::SEL_CallFunc>(step));
}

}  // namespace

QZ_SimpleAudioProcesser::QZ_SimpleAudioProcesser() : m_scheduler(engine::Director::getInstance()->getScheduler()) {
    m_scheduler->scheduleUpdateForTarget(this, schedule_selector(QZ_SimpleAudioProcesser::update), 0, false);
    initAudioByConfight();
}

// Cancels the per-frame call on the scheduler kept since construction.
QZ_SimpleAudioProcesser::~QZ_SimpleAudioProcesser() { m_scheduler->unscheduleUpdateForTarget(this); }

void QZ_SimpleAudioProcesser::update(float delta) { m_transition.step(delta); }

void QZ_SimpleAudioProcesser::initAudioByConfight() {
    // Must come before setBackgroundEnable: the fade-in started there takes its target from
    // m_backgroundVolume, which is 0 until this call, so the music would fade in to silence.
    setBackgroundMusicVolume(1.0f);
    audio()->setEffectsVolume(1.0f);
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    // The settings store "off" switches, hence the negation.
    setBackgroundEnable(!settings->getBoolForKey(SettingKeys::kMusicOff));
    setEffectSoundEnable(!settings->getBoolForKey(SettingKeys::kSoundOff));
}

void QZ_SimpleAudioProcesser::setBackgroundEnable(bool on) {
    m_musicEnabled = on;
    // The flag is already set here, so a play request made during the fade obeys the new state.
    if (on) resumeBackgroundMusic(true, 1.5f);
    else pauseBackgroundMusic(1.5f);
}

void QZ_SimpleAudioProcesser::setEffectSoundEnable(bool on) {
    m_effectsEnabled = on;
    // Switching effects off ends those now playing; switching them on again does not bring them
    // back.
    if (!on) audio()->stopAllEffects();
}

void QZ_SimpleAudioProcesser::playBackgroundMusic(const char* path, bool loop, float seconds) {
    // A request made while music is off is dropped whole: the path is not remembered for a later
    // enable.
    if (!m_musicEnabled) return;
    // Once dropped, an older sequence can no longer run its step with the fields overwritten
    // below.
    m_transition.drop();
    m_loop = loop;
    m_track = path ? path : "";
    m_releaseOnStop = false;
    if (audio()->isBackgroundMusicPlaying()) {
        // With a kept volume of 0.8 and 2 seconds, the old track falls from 0.8 to 0 in 2 s, the
        // new one starts in silence, then rises to 0.8 in another 2 s.
        m_transition.run(engine::Sequence::create(QZ_VolumeFadeOut::create(seconds),
                                                  call(this, &QZ_SimpleAudioProcesser::onPlayBackgroundMusic),
                                                  QZ_VolumeFadeIn::create(seconds, m_backgroundVolume), nullptr));
    } else {
        // The fade-in starts from whatever volume the engine reports at its first step, so it is
        // zeroed here to keep the new track from starting at full volume.
        audio()->setBackgroundMusicVolume(0.0f);
        m_transition.run(engine::Sequence::create(call(this, &QZ_SimpleAudioProcesser::onPlayBackgroundMusic),
                                                  QZ_VolumeFadeIn::create(seconds, m_backgroundVolume), nullptr));
    }
}

void QZ_SimpleAudioProcesser::stopBackgroundMusic(bool release, float seconds) {
    m_transition.drop();
    m_releaseOnStop = release;
    // Leaves the engine volume at 0 but m_backgroundVolume untouched, so a later start or resume
    // knows how far to rise.
    m_transition.run(engine::Sequence::create(QZ_VolumeFadeOut::create(seconds),
                                              call(this, &QZ_SimpleAudioProcesser::onStopBackgroundMusic), nullptr));
}

void QZ_SimpleAudioProcesser::pauseBackgroundMusic(float seconds) {
    m_transition.drop();
    m_transition.run(engine::Sequence::create(QZ_VolumeFadeOut::create(seconds),
                                              call(this, &QZ_SimpleAudioProcesser::onPauseBackgroundMusic), nullptr));
}

void QZ_SimpleAudioProcesser::resumeBackgroundMusic(bool force, float seconds) {
    if (!m_musicEnabled && !force) return;
    m_transition.drop();
    // Resumed before the fade so that the rise can be heard. If a pause was cut short with the
    // volume at 0.3, the fade-in climbs from 0.3 instead of jumping.
    audio()->resumeBackgroundMusic();
    m_transition.run(engine::Sequence::create(QZ_VolumeFadeIn::create(seconds, m_backgroundVolume),
                                              call(this, &QZ_SimpleAudioProcesser::onResumeBackgroundMusic), nullptr));
}

void QZ_SimpleAudioProcesser::rewindBackgroundMusic(float seconds) {
    if (!m_musicEnabled || !audio()->isBackgroundMusicPlaying()) return;
    m_transition.drop();
    m_transition.run(engine::Sequence::create(QZ_VolumeFadeOut::create(seconds),
                                              call(this, &QZ_SimpleAudioProcesser::onRewindBackgroundMusic),
                                              QZ_VolumeFadeIn::create(seconds, m_backgroundVolume), nullptr));
}

void QZ_SimpleAudioProcesser::setBackgroundMusicVolume(float volume) {
    audio()->setBackgroundMusicVolume(volume);
    // Read back so that the kept level is what the engine reports, not what was asked for. A
    // fade-in already created keeps its own older target.
    m_backgroundVolume = audio()->getBackgroundMusicVolume();
}

// With a null or empty path the engine's current track is left as it is, and the fade-in that
// follows still runs.
void QZ_SimpleAudioProcesser::onPlayBackgroundMusic() {
    if (!m_track.empty()) audio()->playBackgroundMusic(m_track, m_loop);
}
void QZ_SimpleAudioProcesser::onStopBackgroundMusic() { audio()->stopBackgroundMusic(m_releaseOnStop); }
void QZ_SimpleAudioProcesser::onPauseBackgroundMusic() { audio()->pauseBackgroundMusic(); }
void QZ_SimpleAudioProcesser::onRewindBackgroundMusic() { audio()->rewindBackgroundMusic(); }
void QZ_SimpleAudioProcesser::onResumeBackgroundMusic() { audio()->resumeBackgroundMusic(); }

// Returns 0 without reaching the engine when effects are off or the path is null.
unsigned QZ_SimpleAudioProcesser::playEffect(const char* path, bool loop) {
    return m_effectsEnabled && path ? audio()->playEffect(path, loop) : 0;
}
// Resuming is held back while effects are off, so paused effects stay silent; pausing and stopping
// need no such check.
void QZ_SimpleAudioProcesser::resumeEffect(unsigned id) {
    if (m_effectsEnabled) audio()->resumeEffect(id);
}
void QZ_SimpleAudioProcesser::resumeAllEffects() {
    if (m_effectsEnabled) audio()->resumeAllEffects();
}
float QZ_SimpleAudioProcesser::getEffectsVolume() const { return audio()->getEffectsVolume(); }
void QZ_SimpleAudioProcesser::setEffectsVolume(float volume) { audio()->setEffectsVolume(volume); }
void QZ_SimpleAudioProcesser::pauseEffect(unsigned id) { audio()->pauseEffect(id); }
void QZ_SimpleAudioProcesser::pauseAllEffects() { audio()->pauseAllEffects(); }
void QZ_SimpleAudioProcesser::stopEffect(unsigned id) { audio()->stopEffect(id); }
void QZ_SimpleAudioProcesser::stopAllEffects() { audio()->stopAllEffects(); }
