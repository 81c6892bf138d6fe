#include "Common/QZ_VolumeFadeIn.h"

#include "engine/AudioEngine.h"

QZ_VolumeFadeIn* QZ_VolumeFadeIn::create(float seconds, float level) {
    return engine::autoreleased(new QZ_VolumeFadeIn(seconds, level));
}

// The rise goes to the level, not to the volume the fade started at: started after a fade-out,
// the recorded volume is silence and the music would stay silent.
void QZ_VolumeFadeIn::update(float t) {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    if (m_firstStep) {
        m_firstStep = false;
        m_volume = audio->getBackgroundMusicVolume();
    }
    audio->setBackgroundMusicVolume(m_volume + (m_level - m_volume) * t);
}
