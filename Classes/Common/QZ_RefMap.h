// An ordered map of engine objects by key that holds one reference to each object it stores.
#pragma once

#include <map>

#include "engine/Ref.h"

// Storing under a key releases what was there before; erasing and clearing release. An entry may
// hold none. Not copyable. Main thread only, like the objects it holds.
template <class K, class T>
class QZ_RefMap {
public:
    QZ_RefMap() = default;
    ~QZ_RefMap() { clear(); }
    QZ_RefMap(const QZ_RefMap&) = delete;
    QZ_RefMap& operator=(const QZ_RefMap&) = delete;

    // The object under the key, or none.
    T* get(const K& key) const {
        auto it = m_map.find(key);
        return it == m_map.end() ? nullptr : it->second;
    }
    bool contains(const K& key) const { return m_map.count(key) != 0; }
    // The entry of the key, made empty when there was none (as std::map::operator[]).
    T* at(const K& key) { return m_map[key]; }
    void set(const K& key, T* value) {
        T*& slot = m_map[key];
        if (slot == value) return;
        engine::safeRetain(value);
        engine::safeRelease(slot);
        slot = value;
    }
    // False when the key had no entry.
    bool erase(const K& key) {
        auto it = m_map.find(key);
        if (it == m_map.end()) return false;
        T* value = it->second;
        m_map.erase(it);
        engine::safeRelease(value);
        return true;
    }
    // Empties the map first, so that objects released here find it consistent.
    void clear() {
        std::map<K, T*> old;
        old.swap(m_map);
        for (auto& kv : old) engine::safeRelease(kv.second);
    }
    size_t size() const { return m_map.size(); }
    bool empty() const { return m_map.empty(); }
    typename std::map<K, T*>::const_iterator begin() const { return m_map.begin(); }
    typename std::map<K, T*>::const_iterator end() const { return m_map.end(); }

private:
    std::map<K, T*> m_map;
};
