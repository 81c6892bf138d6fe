// Reads of every kind, driven by the input itself, over a buffer holding the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Common/SerBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65535) return 0;
    SerBuffer b;
    b.Write(data, static_cast<uint32_t>(size));
    b.SetReadPos(2);
    uint8_t raw[300];
    std::string s;
    // An op can move the read position back, so Remaining alone would not end the loop: for op 11,
    // 11 % 12 picks the default case, which steps back 11 % 5 = 1 byte, onto the op itself. The
    // step limit stops it.
    for (int steps = 0; steps < 4096 && b.Remaining() > 0; ++steps) {
        uint8_t op = 0;
        b.ReadUINT8(op);
        int32_t before = b.GetReadPos();
        switch (op % 12) {
            case 0: { uint16_t v; b.ReadUINT16(v); break; }
            case 1: { uint32_t v; b.ReadUINT32(&v); break; }
            case 2: { int64_t v; b.ReadUINT64(v); break; }
            case 3: b.ReadString(s); break;
            case 4: delete[] b.ReadString(); break;
            // op is at most 255, so the length fits raw's 300 bytes.
            case 5: b.Read(raw, op % sizeof raw); break;
            case 6: b.SkipUINT16(); break;
            case 7: b.SkipUINT32(); break;
            case 8: b.SkipUINT64(); break;
            case 9: b.SkipBYTE(static_cast<uint16_t>(op * 7)); break;
            case 10: { int8_t v; b.ReadINT8(v); break; }
            default: b.SetReadPos(before - (op % 5)); break;
        }
        // What is left to read can't exceed the whole, so a larger value means the read position
        // has left the buffer.
        if (b.Remaining() > b.Size()) abort();
    }
    SerBuffer copy = b;
    if (!(copy == b)) abort();
    return 0;
}
