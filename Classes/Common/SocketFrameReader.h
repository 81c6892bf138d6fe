// Reads whole frames of the game protocol from a stream of bytes (a socket or a test's bytes).
#pragma once

#include <cstdint>
#include <vector>

// Where the bytes come from. receive returns the count read (> 0), 0 when the peer closed, or -1
// with wouldBlock() telling a receive time-out (EAGAIN) from an error.
class SocketByteSource {
public:
    virtual ~SocketByteSource() = default;
    virtual int receive(uint8_t* to, uint32_t n) = 0;
    virtual bool wouldBlock() const = 0;
    // Checked at every time-out: true ends a frame read that has started.
    virtual bool stopRequested() const = 0;
};

// One frame at a time into a buffer kept across frames (no allocation per frame).
class SocketFrameReader {
public:
    // Results of read() other than a frame length.
    enum : int {
        kClosed = 0,     // the peer closed the stream
        kTimeout = -1,   // nothing arrived before the time-out (no frame started)
        kError = -2,     // the source failed
        kStopped = -3,   // a stop was asked for in the middle of a frame
    };
    static constexpr uint32_t kMaxReceive = 1024;

    SocketFrameReader() { m_frame.reserve(65536); }

    // Reads one frame: the 2-byte length to completion, then the rest in receives of at most
    // kMaxReceive bytes. Returns the frame length (> 0; frame() holds that many bytes), or one of
    // the results above. A length field below 2 yields a frame of just that field.
    int read(SocketByteSource& source);

    const uint8_t* frame() const { return m_frame.data(); }
    uint32_t frameSize() const { return static_cast<uint32_t>(m_frame.size()); }

private:
    // Fills [have, want) of the frame; kClosed/kError/kStopped on failure, 1 when done.
    // allowTimeout: a time-out before the first byte returns kTimeout.
    int fill(SocketByteSource& source, uint32_t want, bool allowTimeout);

    std::vector<uint8_t> m_frame;
};
