#include "Common/SimpleZlib.h"

#include <zlib.h>

#include <algorithm>

// Inflates a zlib stream into out from offset on; the count of inflated bytes, or -1. The vector
// holds at least offset + 1024 bytes first and grows 1024 bytes at a time while output comes.
// Fails (-1, out keeping what was written) on an empty input, a data, memory or dictionary
// error, input that ends before the stream does, and output beyond kMaxInflated bytes, so a
// cut or hostile stream can neither grow the vector without end nor loop.
int32_t SimpleZlib::infv(const uint8_t* compressed, uint32_t length, std::vector<uint8_t>& out, uint32_t offset) {
    if (!compressed || length == 0) return -1;
    z_stream s{};
    if (inflateInit(&s) != Z_OK) return -1;
    s.next_in = const_cast<Bytef*>(compressed);
    s.avail_in = length;
    if (out.size() < static_cast<size_t>(offset) + kStep) out.resize(static_cast<size_t>(offset) + kStep);
    size_t total = 0;
    for (;;) {
        size_t room = out.size() - offset - total;
        // One byte beyond the bound tells an over-long stream from one that ends exactly there.
        uInt allowed = static_cast<uInt>(std::min<size_t>(room, kMaxInflated + 1 - total));
        s.next_out = out.data() + offset + total;
        s.avail_out = allowed;
        int ret = inflate(&s, Z_NO_FLUSH);
        total += allowed - s.avail_out;
        if (total > kMaxInflated) break;
        if (ret == Z_STREAM_END) {
            inflateEnd(&s);
            return static_cast<int32_t>(total);
        }
        if (ret != Z_OK && ret != Z_BUF_ERROR) break;
        if (s.avail_out > 0) break;  // room left but no end: the input is used up
        out.resize(out.size() + kStep);
    }
    inflateEnd(&s);
    return -1;
}
