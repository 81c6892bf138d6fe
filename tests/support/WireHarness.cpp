/*
 * Stands in for the network by hooking the SocketConnection singleton. Outgoing requests reach
 * capture(), which decodes and records them; replies built by reply() come back through inject(),
 * which hands each frame to the connection's onFrame.
 */
#include "support/WireHarness.h"

#include <stdexcept>

#include "Common/SocketClient.h"
#include "Common/SocketConnection.h"
#include "Common/SocketManager.h"
#include "Common/SocketRequest.h"

namespace testsupport {

WireHarness::WireHarness() {
    SocketConnection& conn = SocketConnection::get();
    if (conn.threadsRunning()) throw std::logic_error("WireHarness: the socket threads are running");
    conn.setSendHook([this](SocketRequest* request) { capture(request); });
    conn.setConnected(true);
    SocketManager::getInstance();
}

WireHarness::~WireHarness() {
    SocketClient::destroyInstance();
    SocketConnection& conn = SocketConnection::get();
    // The hook holds this harness's address, so it must be gone before the object is.
    conn.setSendHook(nullptr);
    conn.setConnected(false);
}

void WireHarness::setConnected(bool on) { SocketConnection::get().setConnected(on); }

void WireHarness::capture(SocketRequest* request) {
    const SerBuffer* b = request->getBuffer();
    WireRequest r;
    if (!WireRequest::decode(b->Data(), b->Size(), r)) {
        // Kept whole, so a test sees what was wrong with it.
        r.frame.assign(b->Data(), b->Data() + b->Size());
    }
    r.expected = request->getProto();
    m_sent.push_back(r);
    // The request is recorded before its answer is injected, so a heartbeat shows up in sent() as
    // well.
    if (m_heartbeatTime != 0 && r.number == 10013) reply(10014).u32(m_heartbeatTime).push();
}

std::vector<WireRequest> WireHarness::sent(uint16_t number) const {
    std::vector<WireRequest> out;
    for (const WireRequest& r : m_sent)
        if (r.number == number) out.push_back(r);
    return out;
}

size_t WireHarness::sentCount(uint16_t number) const {
    size_t n = 0;
    for (const WireRequest& r : m_sent) n += r.number == number;
    return n;
}

const WireRequest* WireHarness::lastSent(uint16_t number) const {
    // The pointer leads into m_sent, so a later request or clearSent() can invalidate it; copy
    // what must outlast them.
    for (auto it = m_sent.rbegin(); it != m_sent.rend(); ++it)
        if (it->number == number) return &*it;
    return nullptr;
}

WireFrame WireHarness::reply(uint16_t number) {
    // The sink refers to this harness, so push the frame while the harness is alive.
    return WireFrame(number, [this](const std::vector<uint8_t>& bytes) { inject(bytes); });
}

// Splits the bytes into frames by their length fields, as the receive thread would.
void WireHarness::inject(const std::vector<uint8_t>& frames) {
    size_t at = 0;
    while (at + 2 <= frames.size()) {
        uint32_t length = static_cast<uint32_t>(frames[at]) << 8 | frames[at + 1];
        // Raising a length of 0 or 1 to 2 keeps the loop moving while onFrame still sees the bad
        // field. Frames of 9 and 12 bytes are passed at offsets 0 and 9, and the loop ends at 21.
        if (length < 2) length = 2;
        if (at + length > frames.size()) throw std::logic_error("WireHarness::inject: a cut frame");
        SocketConnection::get().onFrame(frames.data() + at, length, m_scratch);
        at += length;
    }
}

}  // namespace testsupport
