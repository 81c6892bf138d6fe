#include "Common/SocketFrameReader.h"

#include <algorithm>

int SocketFrameReader::fill(SocketByteSource& source, uint32_t want, bool allowTimeout) {
    while (m_frame.size() < want) {
        uint32_t have = static_cast<uint32_t>(m_frame.size());
        uint32_t chunk = std::min(want - have, kMaxReceive);
        m_frame.resize(have + chunk);
        int n = source.receive(m_frame.data() + have, chunk);
        if (n > 0) {
            m_frame.resize(have + static_cast<uint32_t>(n));
            continue;
        }
        m_frame.resize(have);
        if (n == 0) return kClosed;
        if (!source.wouldBlock()) return kError;
        if (have == 0 && allowTimeout) return kTimeout;
        if (source.stopRequested()) return kStopped;
    }
    return 1;
}

// The length field is read to completion: a receive that yields one byte goes on to the second,
// a time-out within a started frame repeats the receive (after checking for a stop).
int SocketFrameReader::read(SocketByteSource& source) {
    m_frame.clear();
    int r = fill(source, 2, true);
    if (r != 1) return r;
    uint32_t length = static_cast<uint32_t>(m_frame[0]) << 8 | m_frame[1];
    if (length < 2) return 2;
    r = fill(source, length, false);
    if (r != 1) return r;
    return static_cast<int>(length);
}
