// Calls a selector or a function (instant).
#pragma once

#include <functional>

#include "engine/Selectors.h"
#include "engine/actions/ActionInstant.h"

namespace engine {

// The selector's target is held weakly: a target destroyed before the call is skipped.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override;

protected:
    void execute() override;

private:
    CallFunc() = default;
    WeakRef<Ref> m_selectorTarget;
    SEL_CallFunc m_selector = nullptr;
    std::function<void()> m_function;
};

}  // namespace engine
