// A timed action that fades the background music volume out to silence.
#pragma once

#include "engine/actions/ActionInterval.h"

// Records the music volume v at its first step and sets (1 − t) × v at each step.
class QZ_VolumeFadeOut : public engine::ActionInterval {
public:
    static QZ_VolumeFadeOut* create(float seconds);
    void update(float t) override;
    QZ_VolumeFadeOut* clone() const override { return create(m_duration); }

protected:
    explicit QZ_VolumeFadeOut(float seconds) : engine::ActionInterval(seconds) {}

    bool m_firstStep = true;
    float m_volume = 0.0f;
};
