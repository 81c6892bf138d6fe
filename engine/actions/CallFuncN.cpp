#include "engine/actions/CallFuncN.h"

namespace engine {

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    CallFuncN* a = autoreleased(new CallFuncN());
    a->m_selectorTarget = WeakRef<Ref>(target);
    a->m_selector = selector;
    return a;
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    CallFuncN* a = autoreleased(new CallFuncN());
    a->m_function = std::move(function);
    return a;
}

CallFuncN* CallFuncN::clone() const {
    if (m_function) return create(m_function);
    return create(m_selectorTarget.get(), m_selector);
}

void CallFuncN::execute() {
    if (m_function) {
        m_function(m_target);
    } else if (Ref* target = m_selectorTarget.get()) {
        if (m_selector) (target->*m_selector)(m_target);
    }
}

}  // namespace engine
