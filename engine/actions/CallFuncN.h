// Calls a selector or a function with the node that runs the action (instant).
#pragma once

#include <functional>

#include "engine/Selectors.h"
#include "engine/actions/ActionInstant.h"

namespace engine {

// The selector's target is held weakly: a target destroyed before the call is skipped.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    static CallFuncN* create(std::function<void(Node*)> function);
    CallFuncN* clone() const override;

protected:
    void execute() override;

private:
    CallFuncN() = default;
    WeakRef<Ref> m_selectorTarget;
    SEL_CallFuncN m_selector = nullptr;
    std::function<void(Node*)> m_function;
};

}  // namespace engine
