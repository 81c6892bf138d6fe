#include "engine/actions/Animate.h"

#include "engine/Animation.h"
#include "engine/AnimationFrame.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        log("Animate::create: no animation given");
        return nullptr;
    }
    return autoreleased(new Animate(animation));
}

Animate::Animate(Animation* animation) : m_animation(animation) {
    m_animation->retain();
    setDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    float total = animation->getTotalDelayUnits();
    float accumulated = 0.0f;
    for (AnimationFrame* f : animation->getFrames()) {
        m_splitTimes.push_back(total > 0.0f ? accumulated / total : 0.0f);
        accumulated += f->getDelayUnits();
    }
}

Animate::~Animate() {
    safeRelease(m_originalFrame);
    m_animation->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    safeRelease(m_originalFrame);
    if (m_animation->getRestoreOriginalFrame()) {
        m_originalFrame = target->displayFrame();
        safeRetain(m_originalFrame);
    }
    m_nextFrame = 0;
    m_executedLoops = 0;
}

void Animate::stop() {
    if (m_target && m_originalFrame) m_target->setDisplayFrame(m_originalFrame);
    safeRelease(m_originalFrame);
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!m_target) return;
    const auto& frames = m_animation->getFrames();
    if (frames.empty()) return;
    unsigned loops = m_animation->getLoops();
    if (t < 1.0f && loops > 1) {
        t *= static_cast<float>(loops);
        unsigned loopNumber = static_cast<unsigned>(t);
        if (loopNumber > m_executedLoops) {
            m_nextFrame = 0;
            m_executedLoops = loopNumber;
        }
        t -= static_cast<float>(loopNumber);
    }
    int count = static_cast<int>(frames.size());
    for (int i = m_nextFrame; i < count; ++i) {
        if (t < 1.0f && m_splitTimes[i] > t + 1e-6f) break;
        m_target->setDisplayFrame(frames[i]->getSpriteFrame());
        m_nextFrame = i + 1;
        if (!m_target) return;
    }
}

}  // namespace engine
