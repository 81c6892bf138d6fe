/*
 * Collects objects and releases them in batches, once per entry, so an object added twice is
 * released twice.
 */
#include "engine/AutoreleasePool.h"

#include <algorithm>

#include "engine/Ref.h"

namespace engine {

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* obj) { m_objects.push_back(obj); }

void AutoreleasePool::clear() {
    // A release may lead back into clear(); the nested call returns at once.
    if (m_clearing) return;
    m_clearing = true;
    std::vector<Ref*> batch;
    // Swapping the list out lets a release add objects without disturbing the loop below.
    batch.swap(m_objects);
    for (Ref* obj : batch) obj->release();
    m_clearing = false;
}

bool AutoreleasePool::contains(const Ref* obj) const {
    return std::find(m_objects.begin(), m_objects.end(), obj) != m_objects.end();
}

}  // namespace engine
