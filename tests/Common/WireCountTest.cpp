#include <gtest/gtest.h>

#include "Common/WireCount.h"

TEST(WireCountTest, CountIsBoundedByBytesLeftEntrySizeAndCapacity) {
    SerBuffer b;
    for (int i = 0; i < 10; ++i) b.WriteUINT8(0);
    struct Case { uint32_t count, entry, capacity, expected; };
    const Case cases[] = {
        {3, 2, UINT32_MAX, 3},   // fits
        {9, 2, UINT32_MAX, 5},   // 10 bytes hold five 2-byte entries
        {9, 0, UINT32_MAX, 9},   // zero-size entries count as one byte
        {65535, 4, 2, 2},        // a fixed array of two
        {0, 4, UINT32_MAX, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(boundedCount(c.count, b, c.entry, c.capacity), c.expected);
    b.SkipBYTE(20);
    EXPECT_EQ(boundedCount(5, b, 1), 0u);  // past the end: nothing fits
}
