/*
 * Plays a list of actions in order by mapping one overall time onto each part's own time. Creation
 * retains the parts and records where each begins. After a start, update walks forward from
 * m_current, and a part is started only when the walk reaches it, so it sees the node as the
 * earlier parts left it.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    Sequence* s = new Sequence();
    return autoreleasedIfInit(s, s->initWithActions(actions));
}

Sequence* Sequence::createWithArray(const Array* actions) { return create(listFromArray(actions)); }

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

// Takes the actions up to the first null; an empty list is refused.
bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0.0;
    for (FiniteTimeAction* a : actions) {
        if (!a) break;
        a->retain();
        m_actions.push_back(a);
        // A part begins at the sum of the durations before it: 2, 0 and 3 seconds give starts of
        // 0, 2 and 2.
        m_starts.push_back(total);
        total += a->getDuration();
    }
    if (m_actions.empty()) {
        log("Sequence::create: no actions given");
        return false;
    }
    setDuration(static_cast<float>(total));
    return true;
}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : m_actions) a->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    if (m_current < m_actions.size() && m_currentStarted) m_actions[m_current]->stop();
    m_currentStarted = false;
    // An index past the end makes a later update or a second stop pass over the parts until the
    // next start.
    m_current = m_actions.size();
    ActionInterval::stop();
}

// Finishes every part whose end the time has reached, starting each in turn, then moves the current one.
// A part that stops the sequence (by stopping the node's actions) ends the walk.
void Sequence::update(float t) {
    double elapsed = static_cast<double>(t) * m_duration;
    while (m_target && m_current < m_actions.size()) {
        FiniteTimeAction* a = m_actions[m_current];
        if (!m_currentStarted) {
            a->startWithTarget(m_target);
            m_currentStarted = true;
        }
        double start = m_starts[m_current];
        double end = start + a->getDuration();
        // At t = 1 every part finishes whatever the rounding: the total was narrowed to float,
        // while the starts are summed in double.
        if (t >= 1.0f || elapsed >= end) {
            a->update(1.0f);
            // Stopping the sequence has already stopped this part and moved m_current to the end,
            // so going on would stop it twice.
            if (!m_target) return;
            a->stop();
            ++m_current;
            m_currentStarted = false;
            continue;
        }
        // With parts of 2 and 3 seconds, t = 0.6 is 3 seconds in, so the second part gets (3 - 2)
        // / 3, about 0.33.
        a->update(std::clamp(static_cast<float>((elapsed - start) / a->getDuration()), 0.0f, 1.0f));
        return;
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : m_actions) copies.push_back(static_cast<FiniteTimeAction*>(a->clone()));
    return create(copies);
}

}  // namespace engine
