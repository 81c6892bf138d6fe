/*
 * Pairs a retained sprite frame with its length, holding the reference from constructor to
 * destructor.
 */
#include "engine/AnimationFrame.h"

#include "engine/SpriteFrame.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
    // The constructor uses the frame unchecked, so null has to stop here.
    if (!frame) return nullptr;
    return autoreleased(new AnimationFrame(frame, delayUnits));
}

AnimationFrame::AnimationFrame(SpriteFrame* frame, float delayUnits)
    : m_frame(frame), m_delayUnits(delayUnits < 0.0f ? 0.0f : delayUnits) {
    m_frame->retain();
}

AnimationFrame::~AnimationFrame() { m_frame->release(); }

}  // namespace engine
