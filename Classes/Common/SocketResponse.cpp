#include "Common/SocketResponse.h"

#include "engine/Clock.h"

// Room for one target is made here, on the receive thread, so that the registry's acceptance on
// the main thread allocates nothing for a message with one receiver.
SocketResponse::SocketResponse(SocketRequest* request)
    : m_request(request), m_arrivalTime(engine::Clock::get()->wallTime()) {
    if (m_request) m_request->retain();
    m_targets.reserve(1);
}

SocketResponse::~SocketResponse() {
    if (m_request) m_request->release();
}

// Reads at the fixed place (count 2, flag 1), leaving the read position as it was.
uint16_t SocketResponse::readProto() const {
    const SerBuffer& b = m_buffer;
    if (b.Size() < 5) return 0;
    const uint8_t* p = b.Data() + 3;
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

SerBuffer* SocketResponse::startReading(uint16_t& number) {
    number = 0;
    m_buffer.SetReadPos(0);
    m_buffer.SkipUINT16();
    m_buffer.SkipUINT8();
    m_buffer.ReadUINT16(number);
    return &m_buffer;
}
