#include "engine/actions/CallFuncND.h"

namespace engine {

CallFuncND* CallFuncND::create(Ref* target, SEL_CallFuncND selector, void* data) {
    CallFuncND* a = autoreleased(new CallFuncND());
    a->m_selectorTarget = WeakRef<Ref>(target);
    a->m_selector = selector;
    a->m_data = data;
    return a;
}

void CallFuncND::execute() {
    Ref* target = m_selectorTarget.get();
    if (target && m_selector) (target->*m_selector)(m_target, m_data);
}

}  // namespace engine
