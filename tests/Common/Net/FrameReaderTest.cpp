// Reading and decoding frames from a byte stream, without sockets.
#include <gtest/gtest.h>

#include <cerrno>
#include <deque>

#include <zlib.h>

#include "Common/SimpleZlib.h"
#include "Common/SocketFrame.h"
#include "Common/SocketFrameReader.h"
#include "support/LogCapture.h"
#include "support/WireFrame.h"

namespace {

// Serves scripted receives: byte pieces, time-outs (EAGAIN), errors and the close.
class ScriptedSource : public SocketByteSource {
public:
    enum Kind { Bytes, Timeout, Error, Close };
    struct Step {
        Kind kind;
        std::vector<uint8_t> bytes;
    };
    void bytes(std::vector<uint8_t> b) { m_steps.push_back({Bytes, std::move(b)}); }
    void timeout() { m_steps.push_back({Timeout, {}}); }
    void error() { m_steps.push_back({Error, {}}); }

    int receive(uint8_t* to, uint32_t n) override {
        asked.push_back(n);
        if (m_steps.empty()) return 0;
        Step& s = m_steps.front();
        if (s.kind == Close) return 0;
        if (s.kind == Timeout || s.kind == Error) {
            m_wouldBlock = s.kind == Timeout;
            m_steps.pop_front();
            return -1;
        }
        uint32_t k = std::min<uint32_t>(n, static_cast<uint32_t>(s.bytes.size()));
        std::copy(s.bytes.begin(), s.bytes.begin() + k, to);
        s.bytes.erase(s.bytes.begin(), s.bytes.begin() + k);
        if (s.bytes.empty()) m_steps.pop_front();
        return static_cast<int>(k);
    }
    bool wouldBlock() const override { return m_wouldBlock; }
    bool stopRequested() const override { return stop; }

    bool stop = false;
    std::vector<uint32_t> asked;

private:
    std::deque<Step> m_steps;
    bool m_wouldBlock = false;
};

std::vector<uint8_t> slice(const std::vector<uint8_t>& v, size_t from, size_t to) {
    return std::vector<uint8_t>(v.begin() + from, v.begin() + std::min(to, v.size()));
}

TEST(FrameReader, FrameSplitAfterFirstByte_IsReadWhole) {
    auto frame = testsupport::WireFrame(10014).u32(1700000000).bytes();
    ScriptedSource src;
    src.bytes(slice(frame, 0, 1));
    src.timeout();
    src.bytes(slice(frame, 1, frame.size()));
    SocketFrameReader reader;
    ASSERT_EQ(reader.read(src), static_cast<int>(frame.size()));
    EXPECT_EQ(std::vector<uint8_t>(reader.frame(), reader.frame() + reader.frameSize()), frame);
}

TEST(FrameReader, TimeoutBeforeAnyByte_ReturnsTimeout) {
    ScriptedSource src;
    src.timeout();
    SocketFrameReader reader;
    EXPECT_EQ(reader.read(src), SocketFrameReader::kTimeout);
}

TEST(FrameReader, ZeroByteReceive_IsClosed_AlsoMidFrame) {
    auto frame = testsupport::WireFrame(10014).u32(1).bytes();
    ScriptedSource src;
    src.bytes(slice(frame, 0, 4));
    SocketFrameReader reader;
    EXPECT_EQ(reader.read(src), SocketFrameReader::kClosed);
}

TEST(FrameReader, StopAskedDuringTimeoutMidFrame_EndsTheRead) {
    auto frame = testsupport::WireFrame(10014).u32(1).bytes();
    ScriptedSource src;
    src.bytes(slice(frame, 0, 3));
    src.timeout();
    src.stop = true;
    SocketFrameReader reader;
    EXPECT_EQ(reader.read(src), SocketFrameReader::kStopped);
}

TEST(FrameReader, ReceiveError_IsReturned) {
    ScriptedSource src;
    src.error();
    SocketFrameReader reader;
    EXPECT_EQ(reader.read(src), SocketFrameReader::kError);
}

TEST(FrameReader, LongFrame_ReadInReceivesOfAtMost1024) {
    testsupport::WireFrame f(20001);
    f.raw(std::vector<uint8_t>(3000, 7));
    auto frame = f.bytes();
    ScriptedSource src;
    src.bytes(frame);
    SocketFrameReader reader;
    ASSERT_EQ(reader.read(src), static_cast<int>(frame.size()));
    for (size_t i = 1; i < src.asked.size(); ++i) EXPECT_LE(src.asked[i], 1024u);
    EXPECT_EQ(src.asked.front(), 2u);
}

TEST(FrameReader, LengthFieldBelowTwo_YieldsJustTheField) {
    ScriptedSource src;
    src.bytes({0, 1, 0, 9});
    SocketFrameReader reader;
    EXPECT_EQ(reader.read(src), 2);
    EXPECT_EQ(reader.frameSize(), 2u);
}

// ---------------------------------------------------------------- decoding

struct Decoded {
    bool ok;
    std::vector<uint8_t> message;
};

Decoded decode(const std::vector<uint8_t>& frame) {
    std::vector<uint8_t> scratch;
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    bool ok = SocketFrame::decode(frame.data(), static_cast<uint32_t>(frame.size()), scratch, data, size);
    return {ok, ok ? std::vector<uint8_t>(data, data + size) : std::vector<uint8_t>()};
}

TEST(FrameDecode, PlainFrame_MessageIsTheBytesAfterTheLength) {
    auto frame = testsupport::WireFrame(10014).u32(0x01020304).bytes();
    Decoded d = decode(frame);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(testsupport::toHex(d.message), "00 27 1E 01 02 03 04");
}

TEST(FrameDecode, CompressedFrame_InflatesBehindItsFlag) {
    auto frame = testsupport::WireFrame(10014).u32(0x01020304).compressed(1).bytes();
    testsupport::LogCapture logs;
    Decoded d = decode(frame);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(testsupport::toHex(d.message), "01 27 1E 01 02 03 04");
    EXPECT_TRUE(logs.contains("SocketClient receive data unzip success. origion size:"));
}

TEST(FrameDecode, LengthThreeWithFlag_DroppedWithLogLineNothingInflated) {
    testsupport::LogCapture logs;
    Decoded d = decode({0x00, 0x03, 0x01});
    EXPECT_FALSE(d.ok);
    EXPECT_TRUE(logs.contains("shorter than its header"));
    EXPECT_FALSE(logs.contains("unzip"));
}

TEST(FrameDecode, FramesShorterThanHeader_Dropped) {
    for (const auto& f : std::vector<std::vector<uint8_t>>{{0, 0}, {0, 2}, {0, 3, 0}, {0, 4, 0, 0x27}}) {
        testsupport::LogCapture logs;
        EXPECT_FALSE(decode(f).ok);
        EXPECT_TRUE(logs.contains("shorter than its header"));
    }
}

TEST(FrameDecode, GarbageBehindFlag_DroppedWithUnzipLine) {
    testsupport::LogCapture logs;
    Decoded d = decode({0x00, 0x08, 0x01, 1, 2, 3, 4, 5});
    EXPECT_FALSE(d.ok);
    EXPECT_TRUE(logs.contains("SocketClient receive data unzip failed,leave this package.origion:5"));
}

TEST(FrameDecode, ZipBomb_Dropped) {
    testsupport::WireFrame bomb(20001);
    bomb.raw(std::vector<uint8_t>(SimpleZlib::kMaxInflated + 100, 0)).compressed();
    testsupport::LogCapture logs;
    EXPECT_FALSE(decode(bomb.bytes()).ok);
    EXPECT_TRUE(logs.contains("unzip failed"));
}

// The receive path keeps one scratch buffer for every frame: a body that inflates to exactly the
// bound is taken, one byte more is dropped, and the buffer serves the next frame unchanged.
TEST(FrameDecode, KeptScratch_TakesTheBoundDropsOneMoreThenServesTheNext) {
    auto body = [](size_t n) {
        std::vector<uint8_t> v(n);
        for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((i * 7) % 251);
        return v;
    };
    // number (2 bytes) + fields inflate behind the flag
    std::vector<uint8_t> atBound = body(SimpleZlib::kMaxInflated - 2);
    auto full = testsupport::WireFrame(20001).raw(atBound).compressed().bytes();
    auto over = testsupport::WireFrame(20001).raw(body(SimpleZlib::kMaxInflated - 1)).compressed().bytes();
    auto small = testsupport::WireFrame(20002).u32(0x0A0B0C0D).compressed().bytes();
    std::vector<uint8_t> scratch;
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    testsupport::LogCapture logs;
    ASSERT_TRUE(SocketFrame::decode(full.data(), static_cast<uint32_t>(full.size()), scratch, data, size));
    ASSERT_EQ(size, 1 + SimpleZlib::kMaxInflated);
    EXPECT_EQ(SocketFrame::messageNumber(data, size), 20001);
    EXPECT_EQ(std::vector<uint8_t>(data + 3, data + size), atBound);
    EXPECT_FALSE(SocketFrame::decode(over.data(), static_cast<uint32_t>(over.size()), scratch, data, size));
    EXPECT_TRUE(logs.contains("unzip failed"));
    EXPECT_LE(scratch.size(), 1 + SimpleZlib::kMaxInflated + 2 * SimpleZlib::kStep);
    ASSERT_TRUE(SocketFrame::decode(small.data(), static_cast<uint32_t>(small.size()), scratch, data, size));
    EXPECT_EQ(testsupport::toHex(std::vector<uint8_t>(data, data + size)), "01 4E 22 0A 0B 0C 0D");
    // the log line reports the buffer grown in whole steps
    EXPECT_EQ(scratch.size(), 1 + SimpleZlib::kStep);
}

TEST(FrameDecode, InflatedToLessThanANumber_Dropped) {
    uint8_t one = 0x27;
    uLongf size = compressBound(1);
    std::vector<uint8_t> packed(size);
    ASSERT_EQ(compress(packed.data(), &size, &one, 1), Z_OK);
    std::vector<uint8_t> frame = {0, static_cast<uint8_t>(3 + size), 1};
    frame.insert(frame.end(), packed.begin(), packed.begin() + size);
    testsupport::LogCapture logs;
    EXPECT_FALSE(decode(frame).ok);
    EXPECT_TRUE(logs.contains("inflated to 1 bytes: no message number"));
}

}  // namespace
