/*
 * Keeps an ordered list of references, retaining on entry and releasing on exit unless the caller
 * takes the reference over. Each change to the list also moves the version on, so an index cached
 * outside can be seen to be stale. Releases come after the list is updated, because a release may
 * run a destructor that looks at this array.
 */
#include "engine/Array.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

Array* Array::create() {
    return autoreleased(new Array());
}

Array* Array::createRetained() {
    Array* a = create();
    a->retain();
    return a;
}

Array* Array::createWithCapacity(unsigned capacity) {
    Array* a = create();
    a->m_data.reserve(capacity);
    return a;
}

Array* Array::createWithArray(const Array* other) {
    Array* a = create();
    a->addObjectsFromArray(other);
    return a;
}

Array::~Array() { removeAllObjects(); }

// An index past the end logs and gives none.
Ref* Array::objectAtIndex(unsigned index) const {
    if (index >= m_data.size()) {
        log("Array::objectAtIndex: index %u out of range (count %u)", index, count());
        return nullptr;
    }
    return m_data[index];
}

// Compares pointers, not contents, and finds the first of several duplicates.
unsigned Array::indexOfObject(const Ref* object) const {
    auto it = std::find(m_data.begin(), m_data.end(), object);
    return it == m_data.end() ? kInvalidIndex : static_cast<unsigned>(it - m_data.begin());
}

void Array::addObject(Ref* object) {
    if (!object) return;
    object->retain();
    m_data.push_back(object);
    changed();
}

void Array::addObjectsFromArray(const Array* other) {
    // Adding an array to itself does nothing, as the loop would otherwise walk a vector while it
    // grows.
    if (!other || other == this) return;
    m_data.reserve(m_data.size() + other->m_data.size());
    for (Ref* o : other->m_data) addObject(o);
}

// An index past the end appends.
void Array::insertObject(Ref* object, unsigned index) {
    if (!object) return;
    // With 3 entries, index 7 becomes 3, the end position, which insert accepts.
    if (index > m_data.size()) index = count();
    object->retain();
    m_data.insert(m_data.begin() + index, object);
    changed();
}

void Array::replaceObjectAtIndex(unsigned index, Ref* object) {
    if (!object || index >= m_data.size()) return;
    // Retained before the old entry is released, so replacing an object with itself cannot drop
    // its last reference in between.
    object->retain();
    Ref* old = m_data[index];
    m_data[index] = object;
    changed();
    old->release();
}

void Array::removeObject(Ref* object, bool release) {
    unsigned index = indexOfObject(object);
    if (index != kInvalidIndex) removeObjectAtIndex(index, release);
}

// The entry leaves the array before the release, so a destructor that looks at it sees it gone.
void Array::removeObjectAtIndex(unsigned index, bool release) {
    if (index >= m_data.size()) return;
    Ref* object = m_data[index];
    m_data.erase(m_data.begin() + index);
    changed();
    if (release) object->release();
}

void Array::removeLastObject(bool release) {
    if (!m_data.empty()) removeObjectAtIndex(count() - 1, release);
}

void Array::removeObjectsInArray(const Array* other) {
    if (!other) return;
    // Emptied in one go, since removing entry by entry would erase from the vector being walked.
    if (other == this) {
        removeAllObjects();
        return;
    }
    // One occurrence goes per entry listed: [A, A, B] minus [A] leaves [A, B].
    for (Ref* o : other->m_data) removeObject(o);
}

void Array::removeAllObjects() {
    // The entries move to a local vector first, so code run by a release finds this array empty
    // and can add to it without disturbing the loop.
    std::vector<Ref*> old;
    old.swap(m_data);
    changed();
    for (Ref* o : old) o->release();
}

void Array::exchangeObject(Ref* a, Ref* b) {
    unsigned i = indexOfObject(a), j = indexOfObject(b);
    if (i == kInvalidIndex || j == kInvalidIndex) return;
    exchangeObjectAtIndex(i, j);
}

void Array::exchangeObjectAtIndex(unsigned i, unsigned j) {
    if (i >= m_data.size() || j >= m_data.size() || i == j) return;
    std::swap(m_data[i], m_data[j]);
    changed();
    // Called last, so an override sees the swapped order and the new version.
    onExchanged(i, j);
}

void Array::reverseObjects() {
    std::reverse(m_data.begin(), m_data.end());
    changed();
}

}  // namespace engine
