/*
 * Builds frame animations that hold one reference per listed frame, taken in addFrame and given
 * back in the destructor.
 */
#include "engine/Animation.h"

#include "engine/AnimationFrame.h"

namespace engine {

Animation* Animation::create() {
    return autoreleased(new Animation());
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->m_delayPerUnit = delayPerUnit;
    a->m_loops = loops;
    return a;
}

Animation::~Animation() {
    for (AnimationFrame* f : m_frames) f->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) { addFrame(AnimationFrame::create(frame, delayUnits)); }

// A null sprite frame arrives here as a null frame and is skipped. Frames of 1 and 2 units total
// 3, which at 0.1 seconds per unit makes a loop of 0.3 seconds.
void Animation::addFrame(AnimationFrame* frame) {
    if (!frame) return;
    frame->retain();
    m_frames.push_back(frame);
    m_totalDelayUnits += frame->getDelayUnits();
}

}  // namespace engine
