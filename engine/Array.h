// An ordered array of engine objects that retains what it holds.
#pragma once

#include <climits>
#include <vector>

#include "engine/Ref.h"

namespace engine {

// Index returned when an object is not in an array.
constexpr unsigned kInvalidIndex = UINT_MAX;

// Retains on add and releases on remove. Do not change it while a range-for walks it.
class Array : public Ref {
public:
    static Array* create();
    // A new array with one reference held for the caller (a member its owner releases).
    static Array* createRetained();
    static Array* createWithCapacity(unsigned capacity);
    static Array* createWithArray(const Array* other);
    // Array::createWithObjects(a, b, c): every non-null argument in order (a trailing nullptr is fine).
    template <class... Objects>
    static Array* createWithObjects(Objects... objects) {
        Array* array = create();
        (array->addObject(objects), ...);
        return array;
    }
    ~Array() override;

    unsigned count() const { return static_cast<unsigned>(m_data.size()); }
    unsigned capacity() const { return static_cast<unsigned>(m_data.capacity()); }
    bool empty() const { return m_data.empty(); }
    Ref* objectAtIndex(unsigned index) const;
    Ref* lastObject() const { return m_data.empty() ? nullptr : m_data.back(); }
    bool containsObject(const Ref* object) const { return indexOfObject(object) != kInvalidIndex; }
    unsigned indexOfObject(const Ref* object) const;

    void addObject(Ref* object);
    void addObject(std::nullptr_t) {}
    void addObjectsFromArray(const Array* other);
    void insertObject(Ref* object, unsigned index);
    void replaceObjectAtIndex(unsigned index, Ref* object);
    // release=false hands the array's reference to the caller.
    void removeObject(Ref* object, bool release = true);
    void removeObjectAtIndex(unsigned index, bool release = true);
    void removeLastObject(bool release = true);
    void removeObjectsInArray(const Array* other);
    void removeAllObjects();
    void exchangeObject(Ref* a, Ref* b);
    void exchangeObjectAtIndex(unsigned i, unsigned j);
    void reverseObjects();
    void reserve(unsigned capacity) { m_data.reserve(capacity); }

    // Moves on at every change of the contents or their order, so an index kept beside the array
    // can tell that it is out of date.
    unsigned long version() const { return m_version; }

    std::vector<Ref*>::const_iterator begin() const { return m_data.begin(); }
    std::vector<Ref*>::const_iterator end() const { return m_data.end(); }
    const std::vector<Ref*>& data() const { return m_data; }

protected:
    Array() = default;
    // Called after two entries have swapped places (i and j are their new indexes).
    virtual void onExchanged(unsigned i, unsigned j) { (void)i; (void)j; }
    // Subclasses that change m_data themselves call it.
    void changed() { ++m_version; }
    std::vector<Ref*> m_data;
    unsigned long m_version = 0;
};

}  // namespace engine
