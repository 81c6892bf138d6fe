/*
 * Models a sound player as plain state: one music track, a map of live effects by id, and two
 * volumes. Play, pause, resume, stop and volume calls write a line to a bounded log even when they
 * change nothing, so the log shows what was asked and the state shows what came of it. Effects
 * leave the map when stopped, finished or unloaded, so an id found there is playing or paused.
 */
#include "engine/AudioEngine.h"

#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {

AudioEngine* g_audio = nullptr;

float clampVolume(float v) {
    // NaN needs its own test because it fails both comparisons and would be returned as it is. 1.5
    // becomes 1 and -0.2 becomes 0.
    if (std::isnan(v) || v < 0.0f) return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!g_audio) g_audio = new AudioEngine();
    return g_audio;
}

void AudioEngine::destroyInstance() {
    delete g_audio;
    g_audio = nullptr;
}

void AudioEngine::record(std::string line) {
    // The oldest line makes room for the newest, so with 1000 lines held, the next one pushes out
    // the first.
    if (m_calls.size() >= kMaxCalls) m_calls.pop_front();
    m_calls.push_back(std::move(line));
}

std::string AudioEngine::transcript() const {
    std::string out;
    for (const auto& c : m_calls) {
        if (!out.empty()) out += "; ";
        out += c;
    }
    return out;
}

// Assigning a fresh object keeps the instance at its address, so pointers from getInstance() stay
// usable. Effect ids start again at 1.
void AudioEngine::reset() { *this = AudioEngine(); }

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    record("preloadBackgroundMusic(" + path + ")");
    m_preloadedMusic = path;
}

// An empty path plays nothing (and keeps what was there), as a player given no file would.
void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record(formatString("playBackgroundMusic(%s, loop=%d)", path.c_str(), loop ? 1 : 0));
    if (path.empty()) return;
    m_track = path;
    m_loop = loop;
    m_musicState = State::Playing;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    record(formatString("stopBackgroundMusic(release=%d)", releaseData ? 1 : 0));
    // The track name survives a plain stop, so a rewind can start it again; after a release there
    // is nothing to rewind.
    m_musicState = State::Stopped;
    if (releaseData) {
        m_track.clear();
        m_loop = false;
        m_preloadedMusic.clear();
    }
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic()");
    // Only playing music can pause, so a later resume does not start a track that was stopped.
    if (m_musicState == State::Playing) m_musicState = State::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic()");
    if (m_musicState == State::Paused) m_musicState = State::Playing;
}

// Starts the loaded track again from its beginning; nothing without a track.
void AudioEngine::rewindBackgroundMusic() {
    record("rewindBackgroundMusic()");
    if (m_track.empty()) return;
    ++m_rewinds;
    // Reached from stopped and paused alike, unlike a resume, which needs a paused track.
    m_musicState = State::Playing;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Clamped before logging, so a request for 1.5 appears in the log as 1.
    m_musicVolume = clampVolume(volume);
    record(formatString("setBackgroundMusicVolume(%g)", static_cast<double>(m_musicVolume)));
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
    // The result 0 means no effect, and an empty path uses up no id.
    if (path.empty()) {
        record("playEffect(, loop=0) -> 0");
        return 0;
    }
    unsigned id = m_nextEffectId++;
    m_effects[id] = Effect{id, path, loop, State::Playing};
    record(formatString("playEffect(%s, loop=%d) -> %u", path.c_str(), loop ? 1 : 0, id));
    return id;
}

// The change is made only from the expected state: pausing an already paused effect or an unknown
// id is logged and otherwise ignored.
void AudioEngine::setEffectState(unsigned id, State from, State to, const char* call) {
    record(formatString("%s(%u)", call, id));
    auto it = m_effects.find(id);
    if (it == m_effects.end() || it->second.state != from) return;
    if (to == State::Stopped) m_effects.erase(it);
    else it->second.state = to;
}

void AudioEngine::setAllEffects(State from, State to) {
    for (auto it = m_effects.begin(); it != m_effects.end();) {
        // Stopping disregards the from state and erases every entry, so paused effects go along
        // with playing ones. erase returns the next iterator, hence no increment on this path.
        if (to == State::Stopped) {
            it = m_effects.erase(it);
            continue;
        }
        if (it->second.state == from) it->second.state = to;
        ++it;
    }
}

void AudioEngine::pauseEffect(unsigned id) { setEffectState(id, State::Playing, State::Paused, "pauseEffect"); }

void AudioEngine::resumeEffect(unsigned id) { setEffectState(id, State::Paused, State::Playing, "resumeEffect"); }

void AudioEngine::stopEffect(unsigned id) {
    record(formatString("stopEffect(%u)", id));
    // Works on playing and paused effects alike, and an unknown id erases nothing.
    m_effects.erase(id);
}

void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects()");
    setAllEffects(State::Playing, State::Paused);
}

void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects()");
    setAllEffects(State::Paused, State::Playing);
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects()");
    setAllEffects(State::Playing, State::Stopped);
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    record(formatString("setEffectsVolume(%g)", static_cast<double>(m_effectsVolume)));
}

void AudioEngine::preloadEffect(const std::string& path) {
    record("preloadEffect(" + path + ")");
    if (!path.empty()) m_preloaded.insert(path);
}

void AudioEngine::unloadEffect(const std::string& path) {
    record("unloadEffect(" + path + ")");
    m_preloaded.erase(path);
    // Several effects may be playing the same file, so the whole map is walked.
    for (auto it = m_effects.begin(); it != m_effects.end();)
        it = it->second.path == path ? m_effects.erase(it) : std::next(it);
}

// The pointer leads into the map and goes stale once that effect is stopped, finished or unloaded;
// activeEffects() gives copies instead.
const AudioEngine::Effect* AudioEngine::effect(unsigned id) const {
    auto it = m_effects.find(id);
    return it == m_effects.end() ? nullptr : &it->second;
}

std::vector<AudioEngine::Effect> AudioEngine::activeEffects() const {
    std::vector<Effect> out;
    out.reserve(m_effects.size());
    for (const auto& kv : m_effects) out.push_back(kv.second);
    return out;
}

void AudioEngine::finishEffect(unsigned id) {
    auto it = m_effects.find(id);
    if (it != m_effects.end() && !it->second.loop) m_effects.erase(it);
}

}  // namespace engine
