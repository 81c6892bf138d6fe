// The game's one music and sound player, with the player's music and sound switches.
#pragma once

#include <string>

#include "Common/QZ_AudioTransition.h"
#include "engine/Ref.h"

namespace engine {
class AudioEngine;
}

// Remembers the background track, so switching music back on plays it again. Sits on the
// engine's audio engine; main thread only. The switches start from the settings "musicOff" and
// "soundOff"; the setters do not write the settings (the settings screen does).
class QZ_Audio : public engine::Ref {
public:
    static QZ_Audio* getInstance();
    static void destroy();

    // Remembers path and loop; when music is on, plays it. A positive fade then runs a fade-out
    // and a fade-in of that many seconds each, back to the volume the music had.
    void playBackGround(const char* path, bool loop, float fade = 0.0f);
    // Plays the effect when effects are on and returns its id; 0 (nothing played) otherwise.
    unsigned playEffect(const char* path, bool loop);
    void stopBackGround();
    void stopEffect(unsigned id);
    void stopAllEffect();
    void setBackGrondOpen(bool open);
    bool getBackGroundOpen() const { return m_musicOn; }
    void setEffectsoundOpen(bool open);
    bool getEffectsoundOpen() const { return m_effectsOn; }
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);

    const std::string& getTrack() const { return m_track; }
    bool getLoop() const { return m_loop; }

private:
    QZ_Audio();
    ~QZ_Audio() override;
    void stepFade(float dt);

    static QZ_Audio* m_pAudio;
    bool m_musicOn = true;
    bool m_effectsOn = true;
    bool m_loop = false;
    std::string m_track;
    engine::AudioEngine* m_engine;
    QZ_AudioTransition m_fade;
};
