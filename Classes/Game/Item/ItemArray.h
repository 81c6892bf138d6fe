// The item store's lists: engine arrays of owned items with typed iteration and bulk operations.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Game/Item/ItemData.h"
#include "engine/Array.h"

// An engine::Array (retaining, ordered) whose objects are ItemData. Beside the array's own
// operations, which other code uses, it reorders and removes in one pass without touching the
// reference counts of the items it keeps, and adopts new records.
class ItemArray : public engine::Array {
public:
    using SortScratch = std::vector<std::pair<uint64_t, engine::Ref*>>;

    // Autoreleased and empty.
    static ItemArray* create();

    class iterator {
    public:
        explicit iterator(std::vector<engine::Ref*>::const_iterator it) : m_it(it) {}
        ItemData* operator*() const { return static_cast<ItemData*>(*m_it); }
        iterator& operator++() {
            ++m_it;
            return *this;
        }
        bool operator!=(const iterator& o) const { return m_it != o.m_it; }

    private:
        std::vector<engine::Ref*>::const_iterator m_it;
    };
    iterator begin() const { return iterator(m_data.begin()); }
    iterator end() const { return iterator(m_data.end()); }
    ItemData* itemAt(unsigned i) const { return static_cast<ItemData*>(m_data[i]); }
    ItemData* front() const { return m_data.empty() ? nullptr : itemAt(0); }

    // Appends a new record, taking over the caller's reference.
    void adopt(ItemData* item) {
        m_data.push_back(item);
        changed();
    }
    // Appends the items of list (in reverse order when asked), retaining each.
    void append(const std::vector<ItemData*>& list, bool reversed);
    // Orders the items by key(item), larger first (unstable); scratch keeps its capacity.
    template <class KeyFn>
    void sortDescending(KeyFn key, SortScratch& scratch) {
        scratch.clear();
        scratch.reserve(m_data.size());
        for (engine::Ref* r : m_data) scratch.emplace_back(key(static_cast<ItemData*>(r)), r);
        std::sort(scratch.begin(), scratch.end(),
                  [](const SortScratch::value_type& a, const SortScratch::value_type& b) { return a.first > b.first; });
        for (size_t i = 0; i < m_data.size(); ++i) m_data[i] = scratch[i].second;
        changed();
    }
    // Removes (and releases) every item for which drop(item) holds, keeping the others' order.
    template <class Pred>
    size_t removeIf(Pred drop) {
        size_t kept = 0, removed = 0;
        std::vector<engine::Ref*> gone;
        for (engine::Ref* r : m_data) {
            if (drop(static_cast<ItemData*>(r))) gone.push_back(r);
            else m_data[kept++] = r;
        }
        m_data.resize(kept);
        changed();
        for (engine::Ref* r : gone) {
            r->release();
            ++removed;
        }
        return removed;
    }

protected:
    ItemArray() = default;
};
