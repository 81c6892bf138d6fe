// A received byte stream, cut into receives of fuzzed sizes with time-outs between them, through
// the frame reader, the frame decoding, the client-tier queue and both dispatch tiers.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Common/SocketClient.h"
#include "Common/SocketConnection.h"
#include "Common/SocketFrameReader.h"
#include "Common/SocketHeartBit.h"
#include "Common/SocketManager.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace {

// The first bytes of the input choose the receive sizes; the rest is the stream.
class FuzzSource : public SocketByteSource {
public:
    FuzzSource(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    int receive(uint8_t* to, uint32_t n) override {
        if (m_at >= m_size) return 0;
        // The first seven bytes take turns as the pattern, and since m_at starts at 0 they are
        // also delivered as stream. m_at % 7 is never above m_at, so an input shorter than seven
        // bytes is not read past its end.
        uint8_t pattern = m_data[m_at % 7];
        // m_timedOut prevents two time-outs in a row, so the stream keeps moving. Pattern 8 has
        // its low three bits clear: the first call returns -1, and the next delivers up to 1 + 8 %
        // 97 = 9 bytes.
        if ((pattern & 7) == 0 && !m_timedOut) {  // a time-out now and then
            m_timedOut = true;
            return -1;
        }
        m_timedOut = false;
        size_t k = std::min<size_t>({n, m_size - m_at, static_cast<size_t>(1 + pattern % 97)});
        std::copy(m_data + m_at, m_data + m_at + k, to);
        m_at += k;
        return static_cast<int>(k);
    }
    bool wouldBlock() const override { return true; }
    bool stopRequested() const override { return false; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
    bool m_timedOut = false;
};

// Reads every field kind from the messages it gets, as a data manager's handler would.
class Reader : public engine::Ref {
public:
    void onMsg(engine::Node*, void* data) {
        uint16_t number = 0;
        SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
        uint8_t u8 = 0;
        uint32_t u32 = 0;
        uint64_t u64 = 0;
        std::string s;
        b->ReadUINT8(u8);
        b->ReadString(s);
        b->ReadUINT32(u32);
        b->ReadUINT64(u64);
        if (char* text = b->ReadString()) delete[] text;
        // Of the numbers registered below, 20000 and 20005 divide by 5, so their handler removes
        // itself while the dispatch that called it is still running; 20001 and 30001 stay
        // registered.
        if (number % 5 == 0) SocketManager::getInstance()->unregisterResponseObject(number, this);
    }
};

// Made on the first input and kept for the whole process: the registry that is given this pointer
// is not destroyed between inputs.
Reader* g_reader = nullptr;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1u << 18) return 0;
    if (!g_reader) {
        engine::setConsoleLogging(false);
        g_reader = new Reader();
    }
    SocketClient* client = SocketClient::getInstance();
    SocketManager* registry = SocketManager::getInstance();
    SocketHeartBit* heart = client->getHeartBit();
    // Repeated for each input because the client is destroyed at the end of the run.
    client->registerResponseObject(10014, callfuncND_selector(SocketHeartBit::onServerMsgRecv), heart);
    client->registerResponseObject(10007, callfuncND_selector(SocketHeartBit::onServerMsgRecv), heart);
    for (int number : {20000, 20001, 20005, 30001})
        registry->registerResponseObject(number, callfuncND_selector(Reader::onMsg), g_reader);

    FuzzSource source(data, size);
    SocketFrameReader reader;
    std::vector<uint8_t> scratch;
    SocketConnection& conn = SocketConnection::get();
    for (int frames = 0; frames < 4096; ++frames) {
        int r = reader.read(source);
        // A time-out is not the end of the stream, so reading goes on with the same reader; the
        // pass still counts toward the 4096.
        if (r == SocketFrameReader::kTimeout) continue;
        if (r <= 0) break;
        if (reader.frameSize() != static_cast<uint32_t>(r) && r != 2) abort();
        conn.onFrame(reader.frame(), reader.frameSize(), scratch);
    }
    // Each tick serves the client tier, then the registry tier, until both queues are empty; the
    // limit turns a queue that never drains into the abort below.
    for (int tick = 0; tick < 10000 && (conn.hasResponses() || registry->queuedResponses() > 0); ++tick) {
        client->dispatchResponseCallbacks(0);
        registry->dispatchResponseCallbacks(0);
    }
    engine::MainThreadQueue::getInstance()->clear();
    if (conn.hasResponses() || registry->queuedResponses() > 0) abort();
    SocketClient::destroyInstance();
    return 0;
}
