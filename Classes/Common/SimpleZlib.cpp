#include "Common/SimpleZlib.h"

#include <zlib.h>

#include <algorithm>

namespace {

// One inflate stream per thread, set up once and reset for every body: a body then costs no
// allocation of zlib's state and window (the receive thread inflates every compressed frame).
class Inflater {
public:
    Inflater() { m_ready = inflateInit(&m_stream) == Z_OK; }
    ~Inflater() {
        if (m_ready) inflateEnd(&m_stream);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    // The stream, reset; null when zlib could not be set up.
    z_stream* fresh() {
        if (!m_ready) m_ready = inflateInit(&m_stream) == Z_OK;
        if (!m_ready || inflateReset(&m_stream) != Z_OK) return nullptr;
        return &m_stream;
    }

private:
    z_stream m_stream{};
    bool m_ready = false;
};

}  // namespace

// Inflates a zlib stream into out from offset on; the count of inflated bytes, or -1. The vector
// holds at least offset + 1024 bytes first and grows 1024 bytes at a time while output comes; its
// storage is reserved for the whole bound once, so the steps move no bytes (a buffer kept by the
// caller is reserved on its first body only). Fails (-1, out keeping what was written) on an
// empty input, a data, memory or dictionary error, input that ends before the stream does, and
// output beyond kMaxInflated bytes, so a cut or hostile stream can neither grow the vector without
// end nor loop.
int32_t SimpleZlib::infv(const uint8_t* compressed, uint32_t length, std::vector<uint8_t>& out, uint32_t offset) {
    if (!compressed || length == 0) return -1;
    static thread_local Inflater inflater;
    z_stream* s = inflater.fresh();
    if (!s) return -1;
    s->next_in = const_cast<Bytef*>(compressed);
    s->avail_in = length;
    out.reserve(static_cast<size_t>(offset) + kMaxInflated + 2 * kStep);
    if (out.size() < static_cast<size_t>(offset) + kStep) out.resize(static_cast<size_t>(offset) + kStep);
    size_t total = 0;
    for (;;) {
        size_t room = out.size() - offset - total;
        // One byte beyond the bound tells an over-long stream from one that ends exactly there.
        uInt allowed = static_cast<uInt>(std::min<size_t>(room, kMaxInflated + 1 - total));
        s->next_out = out.data() + offset + total;
        s->avail_out = allowed;
        int ret = inflate(s, Z_NO_FLUSH);
        total += allowed - s->avail_out;
        if (total > kMaxInflated) break;
        if (ret == Z_STREAM_END) return static_cast<int32_t>(total);
        if (ret != Z_OK && ret != Z_BUF_ERROR) break;
        if (s->avail_out > 0) break;  // room left but no end: the input is used up
        out.resize(out.size() + kStep);
    }
    return -1;
}
