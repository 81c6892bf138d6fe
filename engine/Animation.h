// A frame animation: frames with delay units, seconds per unit, loops and whether to restore the
// node's original frame at the end.
#pragma once

#include <vector>

#include "engine/Ref.h"

namespace engine {

class AnimationFrame;
class SpriteFrame;

class Animation : public Ref {
public:
    static Animation* create();
    // Every frame lasts one unit of delayPerUnit seconds.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1.0f);
    void addFrame(AnimationFrame* frame);
    const std::vector<AnimationFrame*>& getFrames() const { return m_frames; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds; }
    float getTotalDelayUnits() const { return m_totalDelayUnits; }
    unsigned getLoops() const { return m_loops; }
    void setLoops(unsigned loops) { m_loops = loops; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    // One loop, in seconds.
    float getDuration() const { return m_totalDelayUnits * m_delayPerUnit; }

private:
    Animation() = default;
    std::vector<AnimationFrame*> m_frames;
    float m_delayPerUnit = 0.0f;
    float m_totalDelayUnits = 0.0f;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

}  // namespace engine
