/*
 * Pins the byte format and the failure rules of SerBuffer. Writes append at the end while reads
 * move a separate position, so a test can fill a buffer and read it straight back in the same
 * order. Integers travel big-endian, strings and blocks carry a 16-bit length in front, and a
 * frame opens with a 16-bit total that WriteEnd fills in, so WriteBegin comes first and WriteEnd
 * last. A failed integer read leaves position and destination alone, whereas a failed string read
 * empties its destination. Reading past the end also raises a flag that stays until
 * ClearShortRead.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "Common/ByteOrder.h"
#include "Common/SerBuffer.h"
#include "Common/WireCount.h"

namespace {

// Takes ints so that a list can mix characters and hex values without casts; each is cut to its
// low eight bits.
std::vector<uint8_t> bytesOf(std::initializer_list<int> v) {
    std::vector<uint8_t> out;
    for (int b : v) out.push_back(static_cast<uint8_t>(b));
    return out;
}

// Fills the buffer byte by byte because Write(data, size) would put a length in front.
SerBuffer bufferOf(std::initializer_list<int> v) {
    SerBuffer b;
    for (int x : v) b.WriteUINT8(static_cast<uint8_t>(x));
    return b;
}

}  // namespace

TEST(SerBufferFrame, HeartbeatRequestIsTheSevenGoldenBytes) {
    SerBuffer b;
    EXPECT_TRUE(b.WriteBegin());
    EXPECT_TRUE(b.WriteUINT8(0));
    EXPECT_TRUE(b.WriteUINT16(10013));
    EXPECT_TRUE(b.WriteUINT16(0));
    EXPECT_TRUE(b.WriteEnd());
    // The total counts its own two bytes: 2 + 1 + 2 + 2 = 7. The number 10013 is 0x271D.
    EXPECT_EQ(b.Bytes(), bytesOf({0x00, 0x07, 0x00, 0x27, 0x1D, 0x00, 0x00}));
}

TEST(SerBufferFrame, BeginWritesPlaceholderAndEndPatchesTotalWithFields) {
    SerBuffer b;
    b.WriteBegin();
    // The placeholder isn't zero: left unpatched it would read as a length of 256.
    EXPECT_EQ(b.Bytes(), bytesOf({0x01, 0x00}));
    b.WriteUINT8(0);
    b.WriteUINT16(10101);
    b.WriteUINT16(0xBEEF);
    b.Write("ab", 2);
    b.WriteUINT32(0x01020304);
    b.WriteEnd();
    // 2 for the total, 1 + 2 + 2 for the next three fields, 2 + 2 for the block with its length
    // and 4 for the last integer make 15, or 0x0F.
    EXPECT_EQ(b.Bytes(), bytesOf({0x00, 0x0F, 0x00, 0x27, 0x75, 0xBE, 0xEF, 0x00, 0x02, 'a', 'b', 1, 2, 3, 4}));
}

TEST(SerBufferFrame, EndOnBufferShorterThanLengthFieldChangesNothing) {
    SerBuffer empty;
    // WriteEnd overwrites the first two bytes, so it refuses when they aren't there.
    EXPECT_FALSE(empty.WriteEnd());
    EXPECT_EQ(empty.Size(), 0u);
    SerBuffer one = bufferOf({9});
    EXPECT_FALSE(one.WriteEnd());
    EXPECT_EQ(one.Bytes(), bytesOf({9}));
}

TEST(SerBufferFrame, ReceivedFrameHeaderIsSkippedToMessageNumber) {
    SerBuffer b;
    const uint8_t frame[] = {0x00, 0x27, 0x1E, 0x00, 0x00, 0x00, 0x05};
    // Write puts the length 0x0007 in front, and that stands in as the frame's length field.
    // Unlike the total from WriteEnd, it doesn't count its own two bytes.
    b.Write(frame, sizeof frame);
    b.SetReadPos(0);
    b.SkipUINT16();
    b.SkipUINT8();
    uint16_t number = 0;
    ASSERT_TRUE(b.ReadUINT16(number));
    EXPECT_EQ(number, 10014);
    uint32_t body = 0;
    ASSERT_TRUE(b.ReadUINT32(&body));
    EXPECT_EQ(body, 5u);
}

TEST(SerBufferWrite, OverlongBlockKeepsLowSixteenBitsOfLengthAndAllBytes) {
    std::string big(65536 + 3, 'x');
    SerBuffer b;
    b.Write(big);
    EXPECT_EQ(b.Size(), 2u + big.size());
    // 65539 modulo 65536 is 3. A reader goes by this length, so 65535 bytes is the most a string
    // can have and still come back whole.
    EXPECT_EQ(b.Data()[0], 0x00);
    EXPECT_EQ(b.Data()[1], 0x03);
}

// One table pins every width at its edges: written big-endian, read back by value.
struct IntCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    int width;
    // Held in 64 bits whatever the width; the test casts it down before writing and widens it
    // again after reading.
    uint64_t value;
    std::vector<uint8_t> wire;
};

class SerBufferRoundTrip : public ::testing::TestWithParam<IntCase> {};

TEST_P(SerBufferRoundTrip, WritesBigEndianAndReadsBackTheValue) {
    const IntCase& c = GetParam();
    SerBuffer b;
    switch (c.width) {
        case 1: b.WriteUINT8(static_cast<uint8_t>(c.value)); break;
        case 2: b.WriteUINT16(static_cast<uint16_t>(c.value)); break;
        case 4: b.WriteUINT32(static_cast<uint32_t>(c.value)); break;
        default: b.WriteUINT64(c.value); break;
    }
    // The bytes are compared before reading back, since a writer and a reader that shared a wrong
    // byte order would still agree on the value.
    EXPECT_EQ(b.Bytes(), c.wire);
    uint64_t back = 0;
    switch (c.width) {
        case 1: { uint8_t v = 0; ASSERT_TRUE(b.ReadUINT8(v)); back = v; break; }
        case 2: { uint16_t v = 0; ASSERT_TRUE(b.ReadUINT16(v)); back = v; break; }
        case 4: { uint32_t v = 0; ASSERT_TRUE(b.ReadUINT32(v)); back = v; break; }
        default: { uint64_t v = 0; ASSERT_TRUE(b.ReadUINT64(v)); back = v; break; }
    }
    EXPECT_EQ(back, c.value);
    EXPECT_EQ(b.Remaining(), 0u);
}

// The _order rows use bytes that all differ, which is what reveals a swap; zero and all ones look
// the same in either order. The _sign rows set only the top bit, where an unwanted sign extension
// would show.
INSTANTIATE_TEST_SUITE_P(
    Edges, SerBufferRoundTrip,
    ::testing::Values(
        IntCase{"u8_zero", 1, 0, {0x00}}, IntCase{"u8_sign", 1, 0x80, {0x80}}, IntCase{"u8_max", 1, 0xFF, {0xFF}},
        IntCase{"u16_zero", 2, 0, {0, 0}}, IntCase{"u16_sign", 2, 0x8000, {0x80, 0}},
        IntCase{"u16_max", 2, 0xFFFF, {0xFF, 0xFF}}, IntCase{"u16_order", 2, 0x1234, {0x12, 0x34}},
        IntCase{"u32_zero", 4, 0, {0, 0, 0, 0}}, IntCase{"u32_sign", 4, 0x80000000u, {0x80, 0, 0, 0}},
        IntCase{"u32_max", 4, 0xFFFFFFFFu, {0xFF, 0xFF, 0xFF, 0xFF}},
        IntCase{"u32_order", 4, 0x01020304u, {1, 2, 3, 4}}, IntCase{"u64_zero", 8, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        IntCase{"u64_sign", 8, 0x8000000000000000ull, {0x80, 0, 0, 0, 0, 0, 0, 0}},
        IntCase{"u64_max", 8, ~0ull, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        IntCase{"u64_order", 8, 0x0102030405060708ull, {1, 2, 3, 4, 5, 6, 7, 8}}),
    [](const ::testing::TestParamInfo<IntCase>& i) { return std::string(i.param.name); });

TEST(SerBufferRoundTripSigned, NegativeValuesTravelAsTwosComplement) {
    SerBuffer b;
    b.WriteUINT8(static_cast<uint8_t>(int8_t{-1}));
    b.WriteUINT16(static_cast<uint16_t>(std::numeric_limits<int16_t>::min()));
    b.WriteUINT32(static_cast<uint32_t>(int32_t{-2}));
    b.WriteUINT64(static_cast<uint64_t>(std::numeric_limits<int64_t>::min()));
    int8_t a = 0;
    int16_t c = 0;
    int32_t d = 0;
    int64_t e = 0;
    // The buffer stores no types, so the reads have to follow the order of the writes. -2 goes out
    // as FF FF FF FE and comes back through the int32_t overload.
    EXPECT_TRUE(b.ReadUINT8(a));
    EXPECT_TRUE(b.ReadINT16(c));
    EXPECT_TRUE(b.ReadUINT32(&d));
    EXPECT_TRUE(b.ReadINT64(e));
    EXPECT_EQ(a, -1);
    EXPECT_EQ(c, std::numeric_limits<int16_t>::min());
    EXPECT_EQ(d, -2);
    EXPECT_EQ(e, std::numeric_limits<int64_t>::min());
}

TEST(SerBufferRoundTripString, EmptyShortAndMaximalStrings) {
    SerBuffer b;
    std::string maxLen(65535, 'q');
    b.Write(std::string());
    b.Write(std::string("\xE4\xB8\x89"));
    b.Write(maxLen);
    std::string s = "junk";
    // An empty string returns false although nothing is broken. Its two length bytes are still
    // consumed, otherwise the next read would start on them.
    EXPECT_FALSE(b.ReadString(s));
    EXPECT_EQ(s, "");
    EXPECT_TRUE(b.ReadString(s));
    EXPECT_EQ(s, "\xE4\xB8\x89");
    EXPECT_TRUE(b.ReadString(s));
    EXPECT_EQ(s, maxLen);
    EXPECT_EQ(b.Remaining(), 0u);
}

TEST(SerBufferRead, ShortReadLeavesDestinationAndPositionUntouched) {
    SerBuffer b = bufferOf({1, 2, 3});
    uint32_t v = 0xCAFEBABE;
    EXPECT_FALSE(b.ReadUINT32(v));
    EXPECT_EQ(v, 0xCAFEBABEu);
    EXPECT_EQ(b.GetReadPos(), 0);
    uint64_t w = 7;
    EXPECT_FALSE(b.ReadUINT64(&w));
    EXPECT_EQ(w, 7u);
    uint8_t raw[4] = {9, 9, 9, 9};
    EXPECT_FALSE(b.Read(raw, 4));
    EXPECT_EQ(raw[0], 9);
    uint16_t h = 0;
    // The failed reads consumed nothing, so this one starts at byte 0. It leaves a single byte,
    // too few for h2, and the position stays at 2.
    EXPECT_TRUE(b.ReadUINT16(h));
    EXPECT_EQ(h, 0x0102);
    uint16_t h2 = 5;
    EXPECT_FALSE(b.ReadUINT16(h2));
    EXPECT_EQ(h2, 5);
    EXPECT_EQ(b.GetReadPos(), 2);
}

// What marks a body as ended before its reader: a read or skip beyond the end, a string longer than
// what is left, a count cut down to what fits; an empty string and reading up to the end do not.
TEST(SerBufferRead, ShortReadMarksOnlyReadsBeyondTheEnd) {
    struct Case {
        const char* what;
        std::initializer_list<int> bytes;
        // A lambda without captures converts to this plain function pointer.
        void (*read)(SerBuffer&);
        bool shortRead;
    };
    // boundedCount(4, b, 1) asks for four items of one byte with three bytes left, so the count is
    // cut and the flag raised, while three items fit exactly. The u16 and u8 also stop right at
    // the end, 2 + 1 = 3.
    const Case cases[] = {
        {"u32 of three bytes", {1, 2, 3}, [](SerBuffer& b) { uint32_t v; b.ReadUINT32(v); }, true},
        {"u16 then u8 of three bytes", {1, 2, 3}, [](SerBuffer& b) { uint16_t h; uint8_t c; b.ReadUINT16(h); b.ReadUINT8(c); }, false},
        {"raw block too long", {1, 2}, [](SerBuffer& b) { uint8_t raw[3]; b.Read(raw, 3); }, true},
        {"string longer than left", {0, 5, 'a'}, [](SerBuffer& b) { std::string s; b.ReadString(s); }, true},
        {"empty string", {0, 0}, [](SerBuffer& b) { std::string s; b.ReadString(s); }, false},
        {"skip to the end", {1, 2}, [](SerBuffer& b) { b.SkipUINT16(); }, false},
        {"skip past the end", {1, 2}, [](SerBuffer& b) { b.SkipUINT32(); }, true},
        {"count cut to what fits", {1, 2, 3}, [](SerBuffer& b) { boundedCount(4, b, 1); }, true},
        {"count that fits", {1, 2, 3}, [](SerBuffer& b) { boundedCount(3, b, 1); }, false},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh buffer, as a raised flag would carry over into the next one.
        SerBuffer b = bufferOf(c.bytes);
        c.read(b);
        EXPECT_EQ(b.ShortRead(), c.shortRead) << c.what;
        b.ClearShortRead();
        EXPECT_FALSE(b.ShortRead()) << c.what;
    }
}

TEST(SerBufferRead, NullPointerDestinationFailsWithoutMoving) {
    SerBuffer b = bufferOf({1, 2});
    // Both bytes are there, so the failure comes from the null destination alone.
    EXPECT_FALSE(b.ReadUINT16(static_cast<uint16_t*>(nullptr)));
    EXPECT_EQ(b.GetReadPos(), 0);
}

TEST(SerBufferString, ZeroLengthGivesEmptyFalseAndConsumesLength) {
    SerBuffer b = bufferOf({0, 0, 'a'});
    std::string s = "old";
    EXPECT_FALSE(b.ReadString(s));
    EXPECT_EQ(s, "");
    EXPECT_EQ(b.GetReadPos(), 2);
}

TEST(SerBufferString, LengthBeyondRemainingGivesEmptyFalseAndPositionTwoFurther) {
    SerBuffer b = bufferOf({0, 5, 'a', 'b'});
    std::string s = "old";
    EXPECT_FALSE(b.ReadString(s));
    EXPECT_EQ(s, "");
    EXPECT_EQ(b.GetReadPos(), 2);
    // The length stays consumed though the text wasn't read, so another try has to set the
    // position back first.
    b.SetReadPos(0);
    EXPECT_EQ(b.ReadString(), nullptr);
    EXPECT_EQ(b.GetReadPos(), 2);
}

TEST(SerBufferString, ZeroByteInsideEndsTextButWholeLengthIsConsumed) {
    SerBuffer b = bufferOf({0, 3, 'a', 0, 'b', 0x7F});
    std::string s;
    EXPECT_TRUE(b.ReadString(s));
    EXPECT_EQ(s, "a");
    // 2 for the length and 3 for the text: the next field starts at 0x7F even though s ended at
    // the zero byte.
    EXPECT_EQ(b.GetReadPos(), 5);
    b.SetReadPos(0);
    // This overload returns an array that the caller must release with delete[]. It holds all
    // three bytes plus a terminator, so the text behind the zero byte is still there.
    char* c = b.ReadString();
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c, "a");
    EXPECT_EQ(c[2], 'b');
    EXPECT_EQ(c[3], '\0');
    delete[] c;
}

TEST(SerBufferString, OneByteLeftForLengthFailsAndLeavesPosition) {
    SerBuffer b = bufferOf({0});
    std::string s;
    EXPECT_FALSE(b.ReadString(s));
    // Here the length itself can't be read, so unlike a string whose text is cut off, nothing is
    // consumed.
    EXPECT_EQ(b.GetReadPos(), 0);
}

TEST(SerBufferSkip, SkipPastEndMakesLaterReadsFailWithZeroRemaining) {
    SerBuffer b = bufferOf({1, 2, 3});
    b.SkipUINT64();
    // A skip doesn't stop at the end: the position is 8 in a buffer of 3. Remaining then gives 0
    // and not a wrapped 3 - 8.
    EXPECT_EQ(b.GetReadPos(), 8);
    EXPECT_EQ(b.Remaining(), 0u);
    uint8_t v = 42;
    EXPECT_FALSE(b.ReadUINT8(v));
    EXPECT_EQ(v, 42);
    std::string s = "x";
    EXPECT_FALSE(b.ReadString(s));
    EXPECT_EQ(s, "");
}

TEST(SerBufferSkip, EndlessSkipsSaturateAndNegativePositionHasNothingLeft) {
    SerBuffer b = bufferOf({1});
    // 40000 * 65535 = 2621400000 is more than the 2147483647 an int32_t can hold. The position
    // reaches that limit at the 32769th skip and stays there instead of turning negative.
    for (int i = 0; i < 40000; ++i) b.SkipBYTE(65535);
    EXPECT_EQ(b.GetReadPos(), INT32_MAX);
    EXPECT_EQ(b.Remaining(), 0u);
    // A negative position isn't treated as 0, where one byte would still be left.
    b.SetReadPos(-3);
    EXPECT_EQ(b.Remaining(), 0u);
    uint8_t v = 0;
    EXPECT_FALSE(b.ReadUINT8(v));
}

TEST(SerBufferSkip, EachSkipMovesByItsWidth) {
    SerBuffer b;
    b.SkipUINT8();
    b.SkipUINT16();
    b.SkipUINT32();
    b.SkipBYTE(10);
    // 1 + 2 + 4 + 10 = 17 on an empty buffer: a skip needs no data to move.
    EXPECT_EQ(b.GetReadPos(), 17);
}

TEST(SerBufferEquality, SameBytesDifferentPositionsAreEqual) {
    SerBuffer a = bufferOf({1, 2, 3});
    SerBuffer b = bufferOf({1, 2, 3});
    b.SkipUINT16();
    EXPECT_TRUE(a == b);
    SerBuffer c = bufferOf({1, 2});
    EXPECT_TRUE(a != c);
    // Same size with a different last byte, so the sizes alone can't settle the comparison.
    SerBuffer d = bufferOf({1, 2, 4});
    EXPECT_FALSE(a == d);
}

// Writes that outgrow the storage again and again (from the 256-byte start, and after a
// Reserve) keep every byte in order; Clear keeps the storage and starts over.
TEST(SerBufferGrowth, ManyWritesPastEveryGrowthKeepAllBytes) {
    SerBuffer b;
    b.Reserve(3);
    std::vector<uint8_t> expected;
    for (uint32_t i = 0; i < 3000; ++i) {
        b.WriteUINT8(static_cast<uint8_t>(i));
        // Unsigned multiplication wraps modulo 2^32, which is well defined and changes the bytes
        // from round to round. 3000 rounds of 5 bytes make 15000.
        b.WriteUINT32(i * 2654435761u);
        expected.push_back(static_cast<uint8_t>(i));
        uint32_t v = i * 2654435761u;
        // Top byte first, with shifts of 24, 16, 8 and 0, so the expected bytes don't depend on
        // SerBuffer's own code.
        for (int k = 3; k >= 0; --k) expected.push_back(static_cast<uint8_t>(v >> (8 * k)));
    }
    EXPECT_EQ(b.Bytes(), expected);
    // Taken after the last growth, since growing may move the storage.
    const uint8_t* storage = b.Data();
    b.Clear();
    EXPECT_EQ(b.Size(), 0u);
    b.WriteUINT16(0xBEEF);
    EXPECT_EQ(b.Data(), storage);
    EXPECT_EQ(b.Bytes(), (std::vector<uint8_t>{0xBE, 0xEF}));
}

// A writer gives the bytes the buffer's own writes give, from wherever the buffer ends, through
// growth from the 256-byte start; the size follows at done() and when the writer ends.
TEST(SerBufferWriter, SameBytesAsFieldWritesThroughGrowth) {
    SerBuffer plain, viaWriter;
    plain.WriteBegin();
    viaWriter.WriteBegin();
    {
        // The enclosing block ends the writer before the buffers are compared; until then
        // viaWriter's size may lag behind what was written.
        SerBuffer::Writer w(viaWriter);
        for (uint32_t i = 0; i < 200; ++i) {
            plain.WriteUINT8(static_cast<uint8_t>(i));
            plain.WriteUINT16(static_cast<uint16_t>(i * 31));
            plain.WriteUINT32(i * 2654435761u);
            plain.WriteUINT64(0x0102030405060708ull * i);
            std::string text;  // every length from 0 to 40, no two bytes alike
            for (uint32_t k = 0; k < i % 41; ++k) text += static_cast<char>('A' + (i + k) % 58);
            plain.Write(text);
            w.WriteUINT8(static_cast<uint8_t>(i));
            w.WriteUINT16(static_cast<uint16_t>(i * 31));
            w.WriteUINT32(i * 2654435761u);
            w.WriteUINT64(0x0102030405060708ull * i);
            w.Write(text);
            // After round 10 the size is 2 + 11 * 17 + 55 = 244, still below 256, and round 11
            // adds 28 to pass it. The writer goes on being used after done().
            if (i == 10) {
                w.done();
                EXPECT_EQ(viaWriter.Size(), plain.Size());
            }
        }
    }
    EXPECT_GT(plain.Size(), 256u);
    EXPECT_TRUE(viaWriter == plain);
    plain.WriteEnd();
    viaWriter.WriteEnd();
    EXPECT_TRUE(viaWriter == plain);
    uint32_t v = 0;
    // Past the total and the first round's one-byte and two-byte fields lies its 32-bit field,
    // which is 0 because i was 0.
    viaWriter.SetReadPos(2 + 1 + 2);
    ASSERT_TRUE(viaWriter.ReadUINT32(v));
    EXPECT_EQ(v, 0u);
    SerBuffer empty;
    { SerBuffer::Writer w(empty); }
    EXPECT_EQ(empty.Size(), 0u);
}

// Copies are deep and keep the read position and the short-read flag; a moved-from buffer is
// empty and can be written again.
TEST(SerBufferValue, CopiesAreDeepAndMovesLeaveAnEmptyBuffer) {
    SerBuffer a;
    for (int i = 0; i < 300; ++i) a.WriteUINT8(static_cast<uint8_t>(i));
    // Two bytes are left, so the four-byte read fails and raises the flag that the copy has to
    // carry.
    a.SetReadPos(298);
    uint32_t v = 0;
    EXPECT_FALSE(a.ReadUINT32(v));
    SerBuffer copy(a);
    EXPECT_TRUE(copy == a);
    EXPECT_EQ(copy.GetReadPos(), 298);
    EXPECT_TRUE(copy.ShortRead());
    copy.WriteUINT8(7);
    EXPECT_EQ(a.Size(), 300u);
    EXPECT_EQ(copy.Size(), 301u);
    SerBuffer assigned;
    assigned.WriteUINT8(1);
    // The byte already in the target is replaced, not added to.
    assigned = a;
    EXPECT_TRUE(assigned == a);
    SerBuffer& same = assigned;
    assigned = same;  // self-assignment keeps the bytes
    EXPECT_TRUE(assigned == a);
    SerBuffer moved(std::move(copy));
    EXPECT_EQ(moved.Size(), 301u);
    EXPECT_EQ(copy.Size(), 0u);  // NOLINT: moved-from is empty by contract
    EXPECT_EQ(copy.Remaining(), 0u);
    // Writing starts at the front again, with none of the 301 bytes that were moved away.
    copy.WriteUINT16(0x0102);
    EXPECT_EQ(copy.Bytes(), (std::vector<uint8_t>{1, 2}));
    // Moving onto a filled buffer drops its 301 bytes for the 300 of a, and a's read position
    // comes along.
    moved = std::move(a);
    EXPECT_EQ(moved.Size(), 300u);
    EXPECT_EQ(moved.GetReadPos(), 298);
}

TEST(ByteOrderTest, SwapsReverseBytes) {
    EXPECT_EQ(ByteOrder::SwapInt16(0x1234), 0x3412);
    EXPECT_EQ(ByteOrder::SwapInt32(0x01020304u), 0x04030201u);
    EXPECT_EQ(ByteOrder::SwapInt64(0x0102030405060708ull), 0x0807060504030201ull);
    // Two swaps give the value back: 0xFF00 becomes 0x00FF and then 0xFF00 again.
    EXPECT_EQ(ByteOrder::SwapInt16(ByteOrder::SwapInt16(0xFF00)), 0xFF00);
}
