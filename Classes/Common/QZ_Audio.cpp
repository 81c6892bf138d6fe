#include "Common/QZ_Audio.h"

#include "Common/QZ_VolumeFadeIn.h"
#include "Common/QZ_VolumeFadeOut.h"
#include "Common/SettingKeys.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/SettingsStore.h"
#include "engine/actions/Sequence.h"

QZ_Audio* QZ_Audio::m_pAudio = nullptr;

QZ_Audio* QZ_Audio::getInstance() {
    if (!m_pAudio) m_pAudio = new QZ_Audio();
    return m_pAudio;
}

void QZ_Audio::destroy() { engine::safeRelease(m_pAudio); }

QZ_Audio::QZ_Audio() : m_engine(engine::AudioEngine::getInstance()) {
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    setBackGrondOpen(!settings->getBoolForKey(SettingKeys::kMusicOff));
    setEffectsoundOpen(!settings->getBoolForKey(SettingKeys::kSoundOff));
}

QZ_Audio::~QZ_Audio() { engine::Director::getInstance()->getScheduler()->unscheduleUpdateForTarget(this); }

void QZ_Audio::playBackGround(const char* path, bool loop, float fade) {
    m_track = path ? path : "";
    m_loop = loop;
    if (!m_musicOn || m_track.empty()) return;
    m_engine->playBackgroundMusic(m_track, loop);
    if (fade <= 0.0f) return;
    float level = m_engine->getBackgroundMusicVolume();
    m_fade.run(engine::Sequence::create(QZ_VolumeFadeOut::create(fade), QZ_VolumeFadeIn::create(fade, level), nullptr));
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unscheduleUpdateForTarget(this);
    scheduler->scheduleUpdate([this](float dt) { stepFade(dt); }, this, 0, false);
}

void QZ_Audio::stepFade(float dt) {
    m_fade.step(dt);
    if (!m_fade.isRunning()) engine::Director::getInstance()->getScheduler()->unscheduleUpdateForTarget(this);
}

unsigned QZ_Audio::playEffect(const char* path, bool loop) {
    if (!m_effectsOn || !path) return 0;
    return m_engine->playEffect(path, loop);
}

void QZ_Audio::stopBackGround() {
    engine::log("[QZ_Audio::stopBackGround]");
    m_engine->stopBackgroundMusic(false);
}

void QZ_Audio::stopEffect(unsigned id) {
    engine::log("[QZ_Audio::stopEffect] effectid=(%d)", static_cast<int>(id));
    m_engine->stopEffect(id);
}

void QZ_Audio::stopAllEffect() {
    engine::log("[QZ_Audio::stopAllEffect]");
    m_engine->stopAllEffects();
}

void QZ_Audio::setBackGrondOpen(bool open) {
    engine::log("[QZ_Audio::setBackGrondOpen] bOpen=%d", open ? 1 : 0);
    m_musicOn = open;
    if (!open) {
        m_fade.drop();
        m_engine->stopBackgroundMusic(true);
    } else if (!m_track.empty()) {
        std::string track = m_track;
        playBackGround(track.c_str(), m_loop, 0.0f);
    }
}

void QZ_Audio::setEffectsoundOpen(bool open) {
    engine::log("[QZ_Audio::setEffectsoundOpen] bOpen=%d", open ? 1 : 0);
    m_effectsOn = open;
}

float QZ_Audio::getBackgroundMusicVolume() const { return m_engine->getBackgroundMusicVolume(); }

void QZ_Audio::setBackgroundMusicVolume(float volume) { m_engine->setBackgroundMusicVolume(volume); }
