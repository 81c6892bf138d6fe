// The running scene's first child of a class (a fight scene pushed by a reply, for one).
#pragma once

#include "engine/Director.h"
#include "engine/Scene.h"

namespace testsupport {

template <class T>
T* runningChild() {
    engine::Scene* s = engine::Director::getInstance()->getRunningScene();
    if (!s || !s->getChildren()) return nullptr;
    for (engine::Ref* o : *s->getChildren())
        if (auto* t = dynamic_cast<T*>(o)) return t;
    return nullptr;
}

}  // namespace testsupport
