#include "Common/SocketResponse.h"

#include "Common/SocketMemory.h"
#include "engine/Clock.h"

namespace {

void* takeStorage(size_t bytes, size_t& capacity) {
    capacity = SocketMemory::blockSize(bytes);
    if (capacity == 0) capacity = bytes;
    return SocketMemory::take(bytes);
}

void giveStorage(void* storage, size_t capacity) { SocketMemory::give(storage, capacity); }

const SerBuffer::StorageSource kPooledStorage{takeStorage, giveStorage};

}  // namespace

void SocketTargets::push_back(const SocketTarget& target) {
    if (m_size < kInline && m_more.empty()) {
        m_inline[m_size++] = target;
        return;
    }
    if (m_more.empty()) m_more.assign(m_inline, m_inline + m_size);
    m_more.push_back(target);
    ++m_size;
}

void SocketTargets::clear() { shrinkTo(0); }

void SocketTargets::eraseFirst(size_t n) {
    if (n >= m_size) {
        shrinkTo(0);
        return;
    }
    SocketTarget* all = data();
    for (size_t i = n; i < m_size; ++i) all[i - n] = all[i];
    shrinkTo(m_size - n);
}

// Cleared entries drop their owner handles; a list that fits the room inside again moves back.
void SocketTargets::shrinkTo(size_t n) {
    if (!m_more.empty()) {
        m_more.resize(n);
        if (n <= kInline) {
            for (size_t i = 0; i < n; ++i) m_inline[i] = m_more[i];
            m_more.clear();
        }
    }
    for (size_t i = n; i < kInline; ++i) m_inline[i] = SocketTarget();
    m_size = n;
}

void* SocketResponse::operator new(size_t bytes) { return SocketMemory::take(bytes); }
void SocketResponse::operator delete(void* p, size_t bytes) { SocketMemory::give(p, bytes); }

// The bytes come from SocketMemory too; room for two targets is in the response, so the
// registry's acceptance on the main thread allocates nothing for a message with one or two.
SocketResponse::SocketResponse(SocketRequest* request)
    : m_request(request), m_arrivalTime(engine::Clock::get()->wallTime()) {
    m_buffer.useStorage(&kPooledStorage);
    if (m_request) m_request->retain();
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
