// One received message on its way to its receivers on the main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/SerBuffer.h"
#include "Common/SocketRequest.h"
#include "engine/Ref.h"
#include "engine/Selectors.h"

// A receiver chosen for a response by the registry; the owner is held weakly.
struct SocketTarget {
    engine::WeakRef<engine::Ref> owner;
    engine::SEL_CallFuncND handler = nullptr;
};

// The buffer holds the message as the receive thread stored it: a 16-bit count, the flag byte,
// the 16-bit message number and the fields. Handlers set the read position to 0, skip the count
// and the flag, read the number, then the fields.
class SocketResponse : public engine::Ref {
public:
    // Retains the request (may be null).
    explicit SocketResponse(SocketRequest* request);
    ~SocketResponse() override;

    SerBuffer* getBuffer() { return &m_buffer; }
    const SerBuffer* getBuffer() const { return &m_buffer; }
    SocketRequest* getRequest() const { return m_request; }
    // The request's number (the message's number for received responses); 0 without a request.
    uint16_t getProto() const { return m_request ? m_request->getProto() : 0; }
    // The message number read from the buffer (0 when the buffer is too short).
    uint16_t readProto() const;
    // What every handler does first: read position 0, the count and the flag skipped, the
    // message number read into number (0 when short). Returns the buffer, positioned at the fields.
    SerBuffer* startReading(uint16_t& number);

    bool isReceived() const { return m_received; }
    void setReceived(bool received) { m_received = received; }
    // Wall-clock seconds at construction.
    double getArrivalTime() const { return m_arrivalTime; }

    std::vector<SocketTarget>& getTargets() { return m_targets; }
    const std::vector<SocketTarget>& getTargets() const { return m_targets; }

private:
    SerBuffer m_buffer;
    SocketRequest* m_request;
    bool m_received = false;
    double m_arrivalTime;
    std::vector<SocketTarget> m_targets;
};
