// The owned object arrays of the social managers.
#pragma once

#include "engine/Array.h"

namespace SocialLists {
// A new empty array with one counted reference, the owner's.
inline engine::Array* make() {
    engine::Array* a = engine::Array::create();
    a->retain();
    return a;
}
// Empties the array and drops the owner's reference.
inline void drop(engine::Array* a) {
    a->removeAllObjects();
    a->release();
}
}  // namespace SocialLists
