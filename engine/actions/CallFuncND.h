// Calls a selector with the node that runs the action and a data pointer (instant).
#pragma once

#include "engine/Selectors.h"
#include "engine/actions/ActionInstant.h"

namespace engine {

// The selector's target is held weakly; the data pointer is passed as given (not owned).
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(Ref* target, SEL_CallFuncND selector, void* data);
    CallFuncND* clone() const override { return create(m_selectorTarget.get(), m_selector, m_data); }

protected:
    void execute() override;

private:
    CallFuncND() = default;
    WeakRef<Ref> m_selectorTarget;
    SEL_CallFuncND m_selector = nullptr;
    void* m_data = nullptr;
};

}  // namespace engine
