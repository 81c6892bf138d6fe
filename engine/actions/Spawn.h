// Runs actions side by side.
#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Declares an action whose parts share a target and a start. The ways to create one from
// arguments, an array or a pair all lead to the vector form, whose check refuses an empty list.
class Array;

// Spawn::create(a, b, nullptr): all start together; the duration is the longest part.
class Spawn : public ActionInterval {
public:
    // Each further argument must convert to FiniteTimeAction*, which lets nullptr serve as the end
    // mark.
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        std::vector<FiniteTimeAction*> actions{first};
        (actions.push_back(more), ...);
        return create(actions);
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithArray(const Array* actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;

private:
    Spawn() = default;
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> m_actions;
    // Runs parallel to m_actions: nonzero once the part at that index has been stopped.
    std::vector<char> m_finished;
};

}  // namespace engine
