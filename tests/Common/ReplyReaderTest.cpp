/*
 * Reads short hand-made replies through the reader and checks both the values and the state it is
 * left in. The rule behind the tests is that the first failed read spends the reader: later reads
 * fail, destinations keep their old values and nothing counts as remaining. Lists bound their
 * count by the bytes left, and a list cut that way spends the reader once its entries are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/ReplyReader.h"

namespace {

SerBuffer bytesOf(std::initializer_list<uint8_t> bytes) {
    SerBuffer b;
    for (uint8_t v : bytes) b.WriteUINT8(v);
    return b;
}

}  // namespace

// A 4-byte field cut after 2 bytes: neither it nor the 1- and 2-byte fields after it take the
// cut bytes; every destination keeps its value.
TEST(ReplyReaderTest, WideFieldCutInItsMiddle_SpendsTheReaderAndKeepsEveryLaterValue) {
    // After the 7, two bytes are left, enough for vip or level alone. Those reads must still fail,
    // or the front of coins would be taken for another field.
    SerBuffer b = bytesOf({0x00, 0x07, 0x11, 0x22});
    ReplyReader r(b);
    uint16_t first = 0;
    uint32_t coins = 111;
    uint8_t vip = 4;
    uint16_t level = 9;
    EXPECT_TRUE(r.read(first));
    EXPECT_FALSE(r.read(coins));
    EXPECT_FALSE(r.read(vip));
    EXPECT_FALSE(r.read(level));
    EXPECT_EQ(first, 7);
    EXPECT_EQ(coins, 111u);
    EXPECT_EQ(vip, 4);
    EXPECT_EQ(level, 9);
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_TRUE(b.ShortRead());
}

TEST(ReplyReaderTest, WholeReply_ReadsEveryWidthStringAndFlag) {
    // High bits are set on purpose to show the sign of each type: FF reads as -1 in an int8_t,
    // FFFFFFFE as -2 in an int32_t, while 8001 stays positive as a uint16_t.
    SerBuffer b;
    b.WriteUINT8(0xFF);
    b.WriteUINT16(0x8001);
    b.WriteUINT32(0xFFFFFFFE);
    b.WriteUINT64(0x0102030405060708ull);
    b.Write(std::string("abc"));
    b.Write(std::string());
    b.WriteUINT8(1);
    ReplyReader r(b);
    int8_t s8 = 0;
    uint16_t u16 = 0;
    int32_t s32 = 0;
    uint64_t u64 = 0;
    std::string name = "old", empty = "old";
    bool on = false;
    EXPECT_TRUE(r.read(s8));
    EXPECT_TRUE(r.read(u16));
    EXPECT_TRUE(r.read(s32));
    EXPECT_TRUE(r.read(u64));
    EXPECT_TRUE(r.str(name));
    EXPECT_TRUE(r.str(empty));
    EXPECT_TRUE(r.flag(on));
    EXPECT_EQ(s8, -1);
    EXPECT_EQ(u16, 0x8001);
    EXPECT_EQ(s32, -2);
    EXPECT_EQ(u64, 0x0102030405060708ull);
    EXPECT_EQ(name, "abc");
    EXPECT_EQ(empty, "");
    EXPECT_TRUE(on);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

// A string whose length promises more than is left spends the reader and keeps the old text.
TEST(ReplyReaderTest, CutString_KeepsTheOldTextAndSpendsTheReader) {
    // The length says 5 and two bytes follow.
    SerBuffer b = bytesOf({0x00, 0x05, 'a', 'b'});
    ReplyReader r(b);
    std::string name = "keep";
    uint8_t after = 3;
    EXPECT_FALSE(r.str(name));
    EXPECT_FALSE(r.read(after));
    EXPECT_EQ(name, "keep");
    EXPECT_EQ(after, 3);
}

// After the count, 5 bytes are left for five entries of 2, so 5 / 2 = 2 entries fit. Bounding
// alone does not spend the reader: the third read does, by meeting the single odd byte, and from
// then on a bound is 0.
TEST(ReplyReaderTest, BoundedCountReadsWhatFitsThenFailsAtTheCut) {
    SerBuffer b = bytesOf({0x00, 0x05, 0x00, 0x01, 0x00, 0x02, 0x00});
    ReplyReader r(b);
    uint16_t count = 0;
    ASSERT_TRUE(r.read(count));
    EXPECT_TRUE(r.countWasCut(count, 2));
    uint32_t n = r.bounded(count, 2);
    EXPECT_EQ(n, 2u);
    uint16_t v[3] = {0, 0, 0};
    for (uint32_t i = 0; i < n; ++i) EXPECT_TRUE(r.read(v[i]));
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    EXPECT_FALSE(r.read(v[2]));
    EXPECT_EQ(r.bounded(9, 1), 0u);
}

TEST(ReplyReaderTest, SkipPastTheEndAndAHandlersOwnFailure_SpendTheReader) {
    SerBuffer b = bytesOf({1, 2, 3});
    ReplyReader r(b);
    EXPECT_TRUE(r.skip(1));
    EXPECT_FALSE(r.skip(5));
    uint8_t v = 9;
    EXPECT_FALSE(r.read(v));
    EXPECT_EQ(v, 9);

    SerBuffer c = bytesOf({1, 2});
    ReplyReader own(c);
    own.fail();
    EXPECT_FALSE(own.read(v));
    EXPECT_EQ(c.GetReadPos(), 0);
}

// A count of 2 entries of 4 bytes with 6 bytes left: one entry is read, and once the list is over
// the 2 bytes of the cut entry are no field's (the u16 after the list does not take them).
TEST(ReplyReaderTest, CutListSpendsTheReaderOnceItsEntriesAreRead) {
    SerBuffer b = bytesOf({0x00, 0x00, 0x00, 0x07, 0x12, 0x34});
    ReplyReader r(b);
    std::vector<uint32_t> read;
    // The loop must go through next() to its end, since the reader stays usable for the entries
    // that fit, here 6 / 4 = 1, and is spent after them.
    for (auto each = r.entries(2, 4); each.next();) {
        uint32_t v = 0;
        if (r.read(v)) read.push_back(v);
    }
    uint16_t after = 9;
    EXPECT_FALSE(r.read(after));
    EXPECT_EQ(after, 9);
    EXPECT_EQ(read, std::vector<uint32_t>{7});
    EXPECT_TRUE(r.failed());
}

TEST(ReplyReaderTest, WholeListOrOneCutByCapacityLeavesTheReaderGood) {
    SerBuffer b = bytesOf({0x01, 0x02, 0x03, 0x00, 0x05});
    ReplyReader r(b);
    std::vector<uint32_t> indexes;
    for (uint32_t i : r.entries(2, 1)) {
        uint8_t v = 0;
        r.read(v);
        indexes.push_back(i);
    }
    EXPECT_EQ(indexes, (std::vector<uint32_t>{0, 1}));
    EXPECT_TRUE(r.ok());
    // Three one-byte entries would fit in the 3 bytes left, so the size of 1 comes from the
    // capacity given as third argument and is no cut. The reader stays good, and once the entry is
    // read the last two bytes give 5.
    ReplyReader::Entries capped = r.entries(3, 1, 1);
    EXPECT_EQ(capped.size(), 1u);
    EXPECT_FALSE(capped.cut());
    uint8_t v = 0;
    while (capped.next()) r.read(v);
    uint16_t last = 0;
    EXPECT_TRUE(r.read(last));
    EXPECT_EQ(last, 5);
}
