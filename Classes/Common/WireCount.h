// Bounds counts read from the wire by what can fit, so no loop reads or writes past its data.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Common/SerBuffer.h"

// The count a reply may really carry: at most the bytes left divided by the smallest size of one
// entry (an entry of minEntryBytes == 0 is taken as one byte), and at most capacity (a fixed array).
inline uint32_t boundedCount(uint32_t count, const SerBuffer& buffer, uint32_t minEntryBytes,
                             uint32_t capacity = UINT32_MAX) {
    uint32_t perEntry = minEntryBytes ? minEntryBytes : 1;
    uint32_t fits = buffer.Remaining() / perEntry;
    if (count > fits) buffer.NoteShortRead();
    return std::min({count, fits, capacity});
}
