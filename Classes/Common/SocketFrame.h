// Decoding of one received frame of the game protocol into the message the receivers get.
#pragma once

#include <cstdint>
#include <vector>

// Frame: 16-bit total length (itself included), the flag byte, then the message number and the
// fields, plain (flag 0) or as one zlib stream (any other flag).
class SocketFrame {
public:
    // Length field, flag and message number.
    static constexpr uint32_t kHeaderSize = 5;

    // Turns a whole frame into its message (the flag byte, the number, the fields): a plain
    // frame's message is the frame's own bytes after the length field (data points into frame),
    // a compressed one is inflated into scratch (data points there). Frames shorter than their
    // header, and bodies that do not inflate within SimpleZlib's bound or inflate to less than a
    // message number, are dropped with a log line: false.
    static bool decode(const uint8_t* frame, uint32_t length, std::vector<uint8_t>& scratch, const uint8_t*& data,
                       uint32_t& size);

    // The message number of a message (after its flag byte); 0 when it is too short.
    static uint16_t messageNumber(const uint8_t* message, uint32_t size) {
        return size < 3 ? 0 : static_cast<uint16_t>(message[1] << 8 | message[2]);
    }
};
