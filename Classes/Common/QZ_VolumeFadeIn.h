// A timed action that fades the background music volume in to a level.
#pragma once

#include "Common/QZ_VolumeFadeOut.h"

// Records the music volume v at its first step and sets v + (level − v) × t at each step, so
// it rises from where it starts (silence after a fade-out) to the level, full volume unless given.
class QZ_VolumeFadeIn : public QZ_VolumeFadeOut {
public:
    static QZ_VolumeFadeIn* create(float seconds, float level = 1.0f);
    void update(float t) override;
    QZ_VolumeFadeIn* clone() const override { return create(m_duration, m_level); }
    float getLevel() const { return m_level; }

private:
    QZ_VolumeFadeIn(float seconds, float level) : QZ_VolumeFadeOut(seconds), m_level(level) {}
    float m_level;
};
