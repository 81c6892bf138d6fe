// An interval action whose update(t) is a function: for effects made in code.
#pragma once

#include <functional>

#include "engine/actions/ActionInterval.h"

namespace engine {

class CustomAction : public ActionInterval {
public:
    using UpdateFunction = std::function<void(Node* target, float t)>;
    static CustomAction* create(float duration, UpdateFunction update);

    void update(float t) override;
    CustomAction* clone() const override { return create(m_duration, m_function); }

private:
    CustomAction(float duration, UpdateFunction update) : ActionInterval(duration), m_function(std::move(update)) {}
    UpdateFunction m_function;
};

}  // namespace engine
