// Reading a list of city battle records from a reply into a retaining array.
#pragma once

#include <cstdint>

#include "Common/ReplyReader.h"
#include "engine/Array.h"

namespace CityBattleLists {

// A new empty array the caller owns (one reference).
inline engine::Array* newList() {
    engine::Array* a = engine::Array::create();
    a->retain();
    return a;
}

// Reads a u16 count and that many records T into list. With clearFirst the list is emptied before
// the count is read, else only once the count is present. An entry cut short is dropped. False when
// the reader failed.
template <class T>
bool read(ReplyReader& r, engine::Array* list, bool clearFirst) {
    if (clearFirst) list->removeAllObjects();
    uint16_t count = 0;
    if (!r.u16(count)) return false;
    if (!clearFirst) list->removeAllObjects();
    for (auto e = r.entries(count, T::kWireBytes); e.next();) {
        T* record = T::create();
        if (!record->query(r)) break;
        list->addObject(record);
    }
    return r.ok();
}

// The record at index i of a list of T.
template <class T>
T* at(const engine::Array* list, unsigned i) {
    return static_cast<T*>(list->objectAtIndex(i));
}

}  // namespace CityBattleLists
