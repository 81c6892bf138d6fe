/*
 * Reads the starting volume at the first step, not at creation, then scales it down: from 0.8, t =
 * 0.25 gives 0.6.
 */
#include "Common/QZ_VolumeFadeOut.h"

#include "engine/AudioEngine.h"

QZ_VolumeFadeOut* QZ_VolumeFadeOut::create(float seconds) { return engine::autoreleased(new QZ_VolumeFadeOut(seconds)); }

void QZ_VolumeFadeOut::update(float t) {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    if (m_firstStep) {
        m_firstStep = false;
        m_volume = audio->getBackgroundMusicVolume();
    }
    audio->setBackgroundMusicVolume((1.0f - t) * m_volume);
}
