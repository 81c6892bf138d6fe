// One received message on its way to its receivers on the main thread.
#pragma once

#include <cstddef>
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

// The receivers of one response, in order: room for two in the response itself (a data manager
// and one screen), the heap beyond that, so accepting a message allocates nothing as a rule.
class SocketTargets {
public:
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    SocketTarget* begin() { return data(); }
    SocketTarget* end() { return data() + m_size; }
    const SocketTarget* begin() const { return data(); }
    const SocketTarget* end() const { return data() + m_size; }
    SocketTarget& operator[](size_t i) { return data()[i]; }
    const SocketTarget& operator[](size_t i) const { return data()[i]; }
    void push_back(const SocketTarget& target);
    void clear();
    // Drops the first n, keeping the order of the rest.
    void eraseFirst(size_t n);
    // Drops every target pred accepts, keeping the order of the rest.
    template <class Pred>
    void removeIf(Pred pred) {
        SocketTarget* all = data();
        size_t kept = 0;
        for (size_t i = 0; i < m_size; ++i)
            if (!pred(all[i])) {
                if (kept != i) all[kept] = all[i];
                ++kept;
            }
        shrinkTo(kept);
    }

private:
    static constexpr size_t kInline = 2;
    SocketTarget* data() { return m_more.empty() ? m_inline : m_more.data(); }
    const SocketTarget* data() const { return m_more.empty() ? m_inline : m_more.data(); }
    void shrinkTo(size_t n);

    SocketTarget m_inline[kInline];
    std::vector<SocketTarget> m_more;  // all of them, once there are more than kInline
    size_t m_size = 0;
};

// The buffer holds the message as the receive thread stored it: a 16-bit count, the flag byte,
// the 16-bit message number and the fields. Handlers set the read position to 0, skip the count
// and the flag, read the number, then the fields.
//
// Responses, their requests and their bytes live in SocketMemory's blocks, so freeing a burst of
// them in the dispatch never reaches the heap.
class SocketResponse : public engine::Ref {
public:
    // Retains the request (may be null).
    explicit SocketResponse(SocketRequest* request);
    ~SocketResponse() override;

    static void* operator new(size_t bytes);
    static void operator delete(void* p, size_t bytes);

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

    SocketTargets& getTargets() { return m_targets; }
    const SocketTargets& getTargets() const { return m_targets; }

private:
    SerBuffer m_buffer;
    SocketRequest* m_request;
    bool m_received = false;
    double m_arrivalTime;
    SocketTargets m_targets;
};
