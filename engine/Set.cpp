/*
 * Keeps distinct objects in a vector, holding one reference for each from its insertion until it
 * is removed or the set is destroyed.
 */
#include "engine/Set.h"

#include <algorithm>

namespace engine {

Set* Set::create() {
    return autoreleased(new Set());
}

Set::~Set() { removeAllObjects(); }

void Set::addObject(Ref* object) {
    if (!object || containsObject(object)) return;
    object->retain();
    m_data.push_back(object);
}

void Set::removeObject(Ref* object) {
    auto it = std::find(m_data.begin(), m_data.end(), object);
    if (it == m_data.end()) return;
    m_data.erase(it);
    object->release();
}

// Keeps the capacity: the dispatcher reuses one set for every event.
void Set::removeAllObjects() {
    while (!m_data.empty()) {
        // Taken off the vector before the release, so a destructor run by it finds no entry for
        // the dying object.
        Ref* o = m_data.back();
        m_data.pop_back();
        o->release();
    }
}

bool Set::containsObject(const Ref* object) const {
    return std::find(m_data.begin(), m_data.end(), object) != m_data.end();
}

}  // namespace engine
