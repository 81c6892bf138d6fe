#include "engine/actions/CallFuncO.h"

namespace engine {

CallFuncO* CallFuncO::create(Ref* target, SEL_CallFuncO selector, Ref* object) {
    CallFuncO* a = autoreleased(new CallFuncO());
    a->m_selectorTarget = WeakRef<Ref>(target);
    a->m_selector = selector;
    a->m_object = object;
    safeRetain(object);
    return a;
}

CallFuncO::~CallFuncO() { safeRelease(m_object); }

void CallFuncO::execute() {
    Ref* target = m_selectorTarget.get();
    if (target && m_selector) (target->*m_selector)(m_object);
}

}  // namespace engine
