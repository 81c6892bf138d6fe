// A music player whose starts, stops, pauses and resumes fade the volume.
#pragma once

#include <string>

#include "Common/QZ_AudioTransition.h"
#include "engine/Ref.h"

namespace engine {
class Scheduler;
}

// Each change of the music is one transition (fade-out, the change, fade-in) stepped by the
// player's per-frame update; starting a new transition drops the old one at once. Fade-ins rise
// to the background volume the player keeps (set with setBackgroundMusicVolume, 1 at start).
class QZ_SimpleAudioProcesser : public engine::Ref {
public:
    QZ_SimpleAudioProcesser();
    ~QZ_SimpleAudioProcesser() override;

    virtual void update(float delta);
    virtual float getBackgroundVolume() const { return m_backgroundVolume; }

    void initAudioByConfight();
    void AudioByConfight() { initAudioByConfight(); }
    void setBackgroundEnable(bool on);
    void setEffectSoundEnable(bool on);

    void playBackgroundMusic(const char* path, bool loop, float seconds);
    void stopBackgroundMusic(bool release, float seconds);
    void pauseBackgroundMusic(float seconds);
    void resumeBackgroundMusic(bool force, float seconds);
    void rewindBackgroundMusic(float seconds);
    void setBackgroundMusicVolume(float volume);

    unsigned playEffect(const char* path, bool loop);
    void resumeEffect(unsigned id);
    void resumeAllEffects();
    float getEffectsVolume() const;
    void setEffectsVolume(float volume);
    void pauseEffect(unsigned id);
    void pauseAllEffects();
    void stopEffect(unsigned id);
    void stopAllEffects();

    bool isTransitionRunning() const { return m_transition.isRunning(); }

    // The instant steps placed in the transitions.
    void onPlayBackgroundMusic();
    void onStopBackgroundMusic();
    void onPauseBackgroundMusic();
    void onRewindBackgroundMusic();
    void onResumeBackgroundMusic();

private:
    engine::Scheduler* m_scheduler;
    QZ_AudioTransition m_transition;
    std::string m_track;
    bool m_loop = false;
    bool m_releaseOnStop = false;
    bool m_musicEnabled = true;
    bool m_effectsEnabled = true;
    float m_backgroundVolume = 0.0f;
};
