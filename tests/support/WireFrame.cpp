/*
 * Turns a chain of field calls into one protocol frame and reads such fields back. The builder
 * gathers big-endian bytes in call order, and bytes() wraps them with the number, a request's
 * check value, optional compression and the length. WireFields takes values off a body in the same
 * order, and WireRequest::decode cuts a captured request into its header parts and that body.
 */
#include "support/WireFrame.h"

#include <zlib.h>

#include <cstdio>
#include <stdexcept>

namespace testsupport {

WireFrame::WireFrame(uint16_t number, Sink sink) : m_number(number), m_sink(std::move(sink)) {}

WireFrame WireFrame::request(uint16_t number, uint16_t check) {
    WireFrame f(number);
    f.m_request = true;
    f.m_check = check;
    return f;
}

WireFrame& WireFrame::put(const void* p, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    m_fields.insert(m_fields.end(), b, b + n);
    return *this;
}

WireFrame& WireFrame::u16(uint16_t v) {
    uint8_t b[2] = {uint8_t(v >> 8), uint8_t(v)};
    return put(b, 2);
}

WireFrame& WireFrame::u32(uint32_t v) {
    uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    return put(b, 4);
}

WireFrame& WireFrame::u64(uint64_t v) {
    u32(static_cast<uint32_t>(v >> 32));
    return u32(static_cast<uint32_t>(v));
}

WireFrame& WireFrame::str(const std::string& s) {
    u16(static_cast<uint16_t>(s.size()));
    return put(s.data(), s.size());
}

namespace {
// A function-local static is built on first use, so a watcher can be set even while other files'
// globals are being initialised.
BuiltReplyWatcher& replyWatcher() {
    static BuiltReplyWatcher watcher;
    return watcher;
}
}  // namespace

void watchBuiltReplies(BuiltReplyWatcher watcher) { replyWatcher() = std::move(watcher); }

void noteBuiltReply(uint16_t number, const std::vector<uint8_t>& fields) {
    if (replyWatcher()) replyWatcher()(number, fields);
}

std::vector<uint8_t> WireFrame::bytes() const {
    // Reported before packing, so the watcher sees plain fields even for a compressed frame. Each
    // call reports again, including those made through hex() and push().
    if (!m_request) noteBuiltReply(m_number, m_fields);
    std::vector<uint8_t> payload = {uint8_t(m_number >> 8), uint8_t(m_number)};
    if (m_request) {
        payload.push_back(uint8_t(m_check >> 8));
        payload.push_back(uint8_t(m_check));
    }
    payload.insert(payload.end(), m_fields.begin(), m_fields.end());
    if (m_flag != 0) {
        uLongf size = compressBound(payload.size());
        std::vector<uint8_t> packed(size);
        if (compress(packed.data(), &size, payload.data(), payload.size()) != Z_OK)
            throw std::runtime_error("WireFrame: compress failed");
        packed.resize(size);
        payload.swap(packed);
    }
    // The length counts its own two bytes and the flag. WireFrame(10014).u32(1) has a payload of 2
    // + 4 bytes, so the frame starts 00 09 00 27 1E.
    size_t total = 3 + payload.size();
    if (total > 0xFFFF) throw std::runtime_error("WireFrame: frame over 65535 bytes");
    std::vector<uint8_t> out = {uint8_t(total >> 8), uint8_t(total), m_flag};
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

std::string WireFrame::hex() const { return toHex(bytes()); }

void WireFrame::push() const {
    // Frames from request() or built without a sink can only be read through bytes() or hex().
    if (!m_sink) throw std::logic_error("WireFrame::push: this frame has no harness or server");
    m_sink(bytes());
}

std::string toHex(const std::vector<uint8_t>& bytes) {
    std::string out;
    char buf[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buf, sizeof buf, i ? " %02X" : "%02X", bytes[i]);
        out += buf;
    }
    return out;
}

WireFields::WireFields(const std::vector<uint8_t>& bytes) {
    for (uint8_t b : bytes) m_buffer.WriteUINT8(b);
}

// Big-endian, byte by byte; a short read consumes nothing and gives 0.
template <class T>
T WireFields::next() {
    if (m_buffer.Remaining() < sizeof(T)) {
        // Nothing sets m_ok back to true, so one ok() check after the last read covers all reads
        // before it.
        m_ok = false;
        return 0;
    }
    // Gathering in 64 bits lets one loop serve every width: for a u16, bytes 27 1E give 0x27 << 8
    // | 0x1E = 10014.
    uint64_t v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) {
        uint8_t b = 0;
        m_buffer.ReadUINT8(b);
        v = v << 8 | b;
    }
    return static_cast<T>(v);
}

uint8_t WireFields::u8() { return next<uint8_t>(); }
uint16_t WireFields::u16() { return next<uint16_t>(); }
uint32_t WireFields::u32() { return next<uint32_t>(); }
uint64_t WireFields::u64() { return next<uint64_t>(); }

std::string WireFields::str() {
    std::string s;
    uint16_t n = 0;
    // The count is checked against the bytes left after it, before the string is resized, so an
    // overlong count gives "" and no partial text.
    if (!m_buffer.ReadUINT16(n) || n > m_buffer.Remaining()) {
        m_ok = false;
        return s;
    }
    s.resize(n);
    if (n) m_buffer.Read(&s[0], n);
    return s;
}

bool WireRequest::decode(const uint8_t* bytes, size_t size, WireRequest& out) {
    // Seven bytes are the length (2), flag (1), number (2) and check value (2). A length of 11
    // therefore leaves a 4-byte body, and bytes beyond the length are ignored. On failure out is
    // left untouched. The body is copied as it stands, whatever the flag says.
    if (size < 7) return false;
    uint16_t length = static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
    if (length < 7 || length > size) return false;
    out.length = length;
    out.flag = bytes[2];
    out.number = static_cast<uint16_t>(bytes[3] << 8 | bytes[4]);
    out.check = static_cast<uint16_t>(bytes[5] << 8 | bytes[6]);
    out.frame.assign(bytes, bytes + length);
    out.body.assign(bytes + 7, bytes + length);
    return true;
}

}  // namespace testsupport
