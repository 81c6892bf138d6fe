// The engine's audio engine: background music and sound effects kept as state, no sound device.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Plays nothing: it keeps what a real player would be doing (track, looping, playing or paused,
// volumes, effects by id) for the game and the tests to read, plus a bounded log of calls.
// Main thread only.
class AudioEngine {
public:
    enum class State { Stopped, Playing, Paused };
    struct Effect {
        unsigned id = 0;
        std::string path;
        bool loop = false;
        State state = State::Stopped;
    };

    static AudioEngine* getInstance();
    static void destroyInstance();

    // Background music. The current track stays loaded after a stop unless its data is released.
    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic() const { return !m_track.empty(); }
    bool isBackgroundMusicPlaying() const { return m_musicState == State::Playing; }
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setBackgroundMusicVolume(float volume);
    const std::string& currentBackgroundMusic() const { return m_track; }
    bool isBackgroundMusicLooping() const { return m_loop; }
    State backgroundMusicState() const { return m_musicState; }
    int backgroundMusicRewinds() const { return m_rewinds; }

    // Effects. Ids start at 1 and are never reused; 0 means no effect.
    unsigned playEffect(const std::string& path, bool loop = false);
    void pauseEffect(unsigned id);
    void pauseAllEffects();
    void resumeEffect(unsigned id);
    void resumeAllEffects();
    void stopEffect(unsigned id);
    void stopAllEffects();
    float getEffectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);
    void preloadEffect(const std::string& path);
    // Stops the effects playing that file and forgets its preload.
    void unloadEffect(const std::string& path);
    bool isEffectPreloaded(const std::string& path) const { return m_preloaded.count(path) != 0; }

    // The effect of an id while it plays or is paused; nullptr once stopped or finished.
    const Effect* effect(unsigned id) const;
    // Effects playing or paused, by id.
    std::vector<Effect> activeEffects() const;
    // Tests: a one-shot effect reaches its end (looping ones never do by themselves).
    void finishEffect(unsigned id);

    // Call log, oldest first, at most kMaxCalls lines ("playEffect(click.mp3, loop=0) -> 3").
    std::vector<std::string> calls() const { return std::vector<std::string>(m_calls.begin(), m_calls.end()); }
    std::string transcript() const;  // the calls joined with "; "
    void clearCalls() { m_calls.clear(); }
    // Back to a fresh engine: no track, no effects, volumes 1, empty log.
    void reset();

    static constexpr size_t kMaxCalls = 1000;

private:
    AudioEngine() = default;
    void record(std::string line);
    void setEffectState(unsigned id, State from, State to, const char* call);
    void setAllEffects(State from, State to);

    std::string m_track;
    bool m_loop = false;
    State m_musicState = State::Stopped;
    int m_rewinds = 0;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    std::string m_preloadedMusic;
    std::map<unsigned, Effect> m_effects;
    std::set<std::string> m_preloaded;
    unsigned m_nextEffectId = 1;
    std::deque<std::string> m_calls;
};

}  // namespace engine
