// An outgoing request of the game protocol, or the carrier of one received message's receiver.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Common/SerBuffer.h"
#include "engine/Ref.h"
#include "engine/Selectors.h"

// Senders write the frame into the buffer, set the expected reply number with setProto, hand the
// request to SocketClient::Send and release their reference. The receive thread makes one per
// receiver of a message: it carries the message number and the registration's owner and handler.
class SocketRequest : public engine::Ref {
public:
    SocketRequest() = default;

    // In SocketMemory's blocks: the receive thread makes one per message, the dispatch frees them.
    static void* operator new(size_t bytes);
    static void operator delete(void* p, size_t bytes);

    SerBuffer* getBuffer() { return &m_buffer; }
    const SerBuffer* getBuffer() const { return &m_buffer; }
    // Outgoing: the expected reply number; received: the message's number.
    uint16_t getProto() const { return m_proto; }
    void setProto(uint16_t proto) { m_proto = proto; }

    // The receiver of a received message (empty in outgoing requests).
    engine::Ref* getOwner() const { return m_owner.get(); }
    const engine::WeakRef<engine::Ref>& ownerHandle() const { return m_owner; }
    void setOwner(const engine::WeakRef<engine::Ref>& owner) { m_owner = owner; }
    engine::SEL_CallFuncND getFunc() const { return m_func; }
    void setFunc(engine::SEL_CallFuncND func) { m_func = func; }
    void clearReceiver() {
        m_owner.reset();
        m_func = nullptr;
    }

private:
    SerBuffer m_buffer;  // held by value: one allocation less per received message
    uint16_t m_proto = 0;
    engine::WeakRef<engine::Ref> m_owner;
    engine::SEL_CallFuncND m_func = nullptr;
};
