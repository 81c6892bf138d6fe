// One frame of a frame animation: the sprite frame and how many delay units it lasts.
#pragma once

#include "engine/Ref.h"

namespace engine {

class SpriteFrame;

class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits);
    ~AnimationFrame() override;
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    float getDelayUnits() const { return m_delayUnits; }

private:
    AnimationFrame(SpriteFrame* frame, float delayUnits);
    SpriteFrame* m_frame;
    float m_delayUnits;
};

}  // namespace engine
