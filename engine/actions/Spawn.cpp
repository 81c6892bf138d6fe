/*
 * Plays several actions on one node over the time of the longest. Every part starts with the
 * spawn, and update turns the shared time into each part's own. A part that reaches its end is
 * stopped and marked in m_finished, which keeps update and stop from touching it again until a new
 * start clears the marks.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    Spawn* s = new Spawn();
    return autoreleasedIfInit(s, s->initWithActions(actions));
}

Spawn* Spawn::createWithArray(const Array* actions) { return create(listFromArray(actions)); }

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

// Takes the actions up to the first null and holds a reference to each until the destructor; an
// empty list is refused.
bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    for (FiniteTimeAction* a : actions) {
        if (!a) break;
        a->retain();
        m_actions.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    if (m_actions.empty()) {
        log("Spawn::create: no actions given");
        return false;
    }
    m_finished.assign(m_actions.size(), 0);
    setDuration(longest);
    return true;
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : m_actions) a->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(m_finished.begin(), m_finished.end(), 0);
    for (FiniteTimeAction* a : m_actions) a->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (!m_finished[i]) m_actions[i]->stop();
    // With every part marked, a second stop or a late update reaches none of them.
    std::fill(m_finished.begin(), m_finished.end(), 1);
    ActionInterval::stop();
}

// Each part runs on its own time; a shorter part holds at its end.
void Spawn::update(float t) {
    double elapsed = static_cast<double>(t) * m_duration;
    for (size_t i = 0; i < m_actions.size() && m_target; ++i) {
        if (m_finished[i]) continue;
        FiniteTimeAction* a = m_actions[i];
        float d = a->getDuration();
        // With parts of 2 and 4 seconds, t = 0.25 is 1 second in, giving 0.5 and 0.25. A part of
        // no duration goes straight to 1, which also avoids dividing by zero.
        float local = (t >= 1.0f || d <= 0.0f) ? 1.0f : std::min(1.0f, static_cast<float>(elapsed / d));
        a->update(local);
        // The part's update may have stopped the whole spawn, and this part with it.
        if (!m_target) return;
        if (local >= 1.0f) {
            a->stop();
            m_finished[i] = 1;
        }
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : m_actions) copies.push_back(static_cast<FiniteTimeAction*>(a->clone()));
    return create(copies);
}

}  // namespace engine
