// The in-process wire for protocol tests: captures every request, injects replies and pushes.
#pragma once

#include <cstdint>
#include <vector>

#include "support/WireFrame.h"

class SocketRequest;

namespace testsupport {

// While alive, SocketClient::Send hands requests here instead of to the socket threads, and the
// connection counts as up (so the heartbeat sends instead of offering a reconnection). The
// registry exists from construction. Replies go through the client's own frame decoding and
// queues, so the next frames dispatch them:
//
//     testsupport::WireHarness wire;
//     QZ_RoleData::getInstance()->cs_role_info();
//     EXPECT_EQ(wire.lastSent(10101)->fields().u32(), 0u);
//     wire.reply(10102).u8(1).u32(5).str("cao cao").push();
//     frames.step();                       // the handlers run
//
// Destruction destroys the socket client and puts the connection back as it was. Make it after
// any engine reset (testsupport::resetEngine destroys the socket client and drops the connection).
class WireHarness {
public:
    WireHarness();
    ~WireHarness();
    WireHarness(const WireHarness&) = delete;
    WireHarness& operator=(const WireHarness&) = delete;

    // Every request sent since construction (or clearSent), in order.
    const std::vector<WireRequest>& sent() const { return m_sent; }
    std::vector<WireRequest> sent(uint16_t number) const;
    size_t sentCount(uint16_t number) const;
    // The last request of that number, or nullptr.
    const WireRequest* lastSent(uint16_t number) const;
    void clearSent() { m_sent.clear(); }

    // A reply or push frame whose push() injects it.
    WireFrame reply(uint16_t number);
    WireFrame push(uint16_t number) { return reply(number); }
    // Injects raw frame bytes (one or more whole frames).
    void inject(const std::vector<uint8_t>& frames);

    // Answers every heartbeat 10013 with 10014 carrying the given server time (0: off).
    void answerHeartbeats(uint32_t serverTime) { m_heartbeatTime = serverTime; }
    // Marks the connection up or down (the heartbeat and the reconnection read it).
    void setConnected(bool on);

private:
    void capture(SocketRequest* request);

    std::vector<WireRequest> m_sent;
    std::vector<uint8_t> m_scratch;
    uint32_t m_heartbeatTime = 0;
};

}  // namespace testsupport
