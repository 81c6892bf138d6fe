// Calls a selector with an object, retained until the action goes (instant).
#pragma once

#include "engine/Selectors.h"
#include "engine/actions/ActionInstant.h"

namespace engine {

class CallFuncO : public ActionInstant {
public:
    static CallFuncO* create(Ref* target, SEL_CallFuncO selector, Ref* object);
    ~CallFuncO() override;
    CallFuncO* clone() const override { return create(m_selectorTarget.get(), m_selector, m_object); }
    Ref* getObject() const { return m_object; }

protected:
    void execute() override;

private:
    CallFuncO() = default;
    WeakRef<Ref> m_selectorTarget;
    SEL_CallFuncO m_selector = nullptr;
    Ref* m_object = nullptr;
};

}  // namespace engine
