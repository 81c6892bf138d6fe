#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    CallFunc* a = autoreleased(new CallFunc());
    a->m_selectorTarget = WeakRef<Ref>(target);
    a->m_selector = selector;
    return a;
}

CallFunc* CallFunc::create(std::function<void()> function) {
    CallFunc* a = autoreleased(new CallFunc());
    a->m_function = std::move(function);
    return a;
}

CallFunc* CallFunc::clone() const {
    if (m_function) return create(m_function);
    return create(m_selectorTarget.get(), m_selector);
}

void CallFunc::execute() {
    if (m_function) {
        m_function();
    } else if (Ref* target = m_selectorTarget.get()) {
        if (m_selector) (target->*m_selector)();
    }
}

}  // namespace engine
