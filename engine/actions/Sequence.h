// Runs actions one after another.
#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Array;

// Sequence::create(a, b, c, nullptr): the list ends at the first nullptr. Instant actions fire when the
// time reaches their place; the duration is the sum of the parts.
class Sequence : public ActionInterval {
public:
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        std::vector<FiniteTimeAction*> actions{first};
        (actions.push_back(more), ...);
        return create(actions);
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithArray(const Array* actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    const std::vector<FiniteTimeAction*>& getActions() const { return m_actions; }

private:
    Sequence() = default;
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> m_actions;
    std::vector<double> m_starts;
    size_t m_current = 0;
    bool m_currentStarted = false;
};

}  // namespace engine
