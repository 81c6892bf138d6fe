// Reads one wire field into a role setter only when the read succeeds (the role's handlers).
#pragma once

#include <cstdint>
#include <type_traits>

#include "Common/SerBuffer.h"

namespace rolewire {

// Reads a big-endian field of sizeof(T) bytes; false (out untouched) when too few bytes are left.
template <class T>
bool read(SerBuffer* b, T& out) {
    static_assert(std::is_integral<T>::value && !std::is_same<T, bool>::value, "integer fields only");
    if constexpr (sizeof(T) == 1) return b->ReadUINT8(out);
    else if constexpr (sizeof(T) == 2) return b->ReadUINT16(out);
    else if constexpr (sizeof(T) == 4) return b->ReadUINT32(out);
    else return b->ReadUINT64(out);
}

// Reads a Wire-sized field and hands it to obj->set; false, and no call, when it is missing.
template <class Wire, class Obj, class Arg>
bool readSet(SerBuffer* b, Obj* obj, void (Obj::*set)(Arg)) {
    Wire v = 0;
    if (!read(b, v)) return false;
    (obj->*set)(static_cast<Arg>(v));
    return true;
}

}  // namespace rolewire
