// Plays a frame animation on a node through its frame-display hook.
#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Animation;
class SpriteFrame;

// Each frame shows from its start time (its delay units before it) until the next; loops repeat the
// frames. With restore-original-frame, the node gets back the frame it showed before the start.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override { return create(m_animation); }
    Animation* getAnimation() const { return m_animation; }

private:
    explicit Animate(Animation* animation);
    Animation* m_animation;
    std::vector<float> m_splitTimes;  // start of each frame in one loop, 0 to 1
    SpriteFrame* m_originalFrame = nullptr;
    int m_nextFrame = 0;
    unsigned m_executedLoops = 0;
};

}  // namespace engine
