// Builds game-protocol frames field by field, and reads the fields of captured ones, for tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Common/SerBuffer.h"

namespace testsupport {

// One frame: `WireFrame(10014).u32(1700000000).bytes()`. A reply or push has the length, the
// flag and the number; a request (WireFrame::request) also the check value. compressed() sends
// the number and fields as one zlib stream behind a non-zero flag. A frame made by a harness or
// a server ends with push(), which hands it over.
class WireFrame {
public:
    using Sink = std::function<void(const std::vector<uint8_t>&)>;

    explicit WireFrame(uint16_t number, Sink sink = nullptr);
    static WireFrame request(uint16_t number, uint16_t check);

    WireFrame& u8(uint8_t v) { return put(&v, 1); }
    WireFrame& u16(uint16_t v);
    WireFrame& u32(uint32_t v);
    WireFrame& u64(uint64_t v);
    // A 16-bit byte count and the bytes.
    WireFrame& str(const std::string& s);
    WireFrame& raw(const std::vector<uint8_t>& bytes) { return put(bytes.data(), bytes.size()); }
    WireFrame& compressed(uint8_t flag = 1) {
        m_flag = flag;
        return *this;
    }

    // The whole frame, length field included.
    std::vector<uint8_t> bytes() const;
    std::string hex() const;
    // Hands the frame to the sink this frame was made with (a harness or a server).
    void push() const;

private:
    WireFrame& put(const void* p, size_t n);

    uint16_t m_number;
    bool m_request = false;
    uint16_t m_check = 0;
    uint8_t m_flag = 0;
    std::vector<uint8_t> m_fields;
    Sink m_sink;
};

// Reads fields in order; a read past the end gives 0 (or "") and clears ok().
class WireFields {
public:
    WireFields() = default;
    explicit WireFields(const std::vector<uint8_t>& bytes);

    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    uint64_t u64();
    std::string str();
    bool ok() const { return m_ok; }
    uint32_t remaining() const { return m_buffer.Remaining(); }

private:
    template <class T>
    T next();

    SerBuffer m_buffer;
    bool m_ok = true;
};

// A request frame as a peer sees it: length, flag, number, check value, fields.
struct WireRequest {
    uint16_t length = 0;
    uint8_t flag = 0;
    uint16_t number = 0;
    uint16_t check = 0;
    std::vector<uint8_t> frame;  // the whole frame
    std::vector<uint8_t> body;   // the fields
    uint16_t expected = 0;       // the reply number the sender expects (captured by the harness)

    WireFields fields() const { return WireFields(body); }
    // False when the bytes are shorter than a request header or than their length field.
    static bool decode(const uint8_t* bytes, size_t size, WireRequest& out);
};

std::string toHex(const std::vector<uint8_t>& bytes);

// A watcher of the reply and push bodies that tests build (WireFrame::bytes and the screen table's
// deliverReply tell it): the screen fuzz targets keep a row's own replies as well-formed bodies.
// None by default; an empty one removes it.
using BuiltReplyWatcher = std::function<void(uint16_t number, const std::vector<uint8_t>& fields)>;
void watchBuiltReplies(BuiltReplyWatcher watcher);
void noteBuiltReply(uint16_t number, const std::vector<uint8_t>& fields);

}  // namespace testsupport
