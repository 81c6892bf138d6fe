// The two registry tiers and their dispatch, over the in-process wire.
#include "Common/Net/NetFixture.h"
#include "Common/SocketMemory.h"
#include "support/WireHarness.h"

namespace nettest {
namespace {

constexpr uint16_t kMsg = 20001;

class RegistryTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        wire = std::make_unique<testsupport::WireHarness>();
        mgr = SocketManager::getInstance();
    }
    void TearDown() override {
        for (auto* r : {&a, &b, &c})
            if (SocketManager::exists()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(r);
        wire.reset();
        NetTest::TearDown();
    }
    void reg(Recorder& r, uint16_t number = kMsg) {
        mgr->registerResponseObject(number, callfuncND_selector(Recorder::onMsg), &r);
    }

    std::unique_ptr<testsupport::WireHarness> wire;
    SocketManager* mgr = nullptr;
    std::string log;
    Recorder a{"a", &log}, b{"b", &log}, c{"c", &log};
};

TEST_F(RegistryTest, TwoOwners_CalledInRegistrationOrder) {
    reg(b);
    reg(a);
    wire->push(kMsg).u8(1).push();
    wire->push(kMsg).u8(2).push();
    step(2);
    EXPECT_EQ(log, "b:20001 a:20001 b:20001 a:20001");
}

TEST_F(RegistryTest, DuplicateRegistration_RefusedOnceWithLogLine) {
    reg(a);
    reg(a);
    EXPECT_EQ(logs.count("already registed proto:20001"), 1);
    EXPECT_EQ(mgr->registrationCount(), 1u);
    wire->push(kMsg).push();
    step();
    EXPECT_EQ(log, "a:20001");
}

TEST_F(RegistryTest, NumberWithoutReceiver_NotQueuedAtManagerTier) {
    reg(a, 20003);
    wire->push(kMsg).push();
    step();
    EXPECT_EQ(mgr->queuedResponses(), 0u);
    EXPECT_EQ(log, "");
}

TEST_F(RegistryTest, CatchAllAndNumber_QueuedTwiceAtClientTier) {
    SocketClient::getInstance()->registerResponseObject(kMsg, callfuncND_selector(Recorder::onMsg), &c);
    wire->push(kMsg).push();
    EXPECT_EQ(conn().responseCount(), 2u);  // the registry's catch-all and c
    reg(a);
    step();
    EXPECT_EQ(log, "c:20001 a:20001");  // the client tier's own receiver, then the registry's
    SocketClient::getInstance()->unregisterResponseObject(kMsg, &c);
}

TEST_F(RegistryTest, UnregisterInsideHandler_NotCalledForLaterQueuedResponses) {
    reg(a);
    reg(b);
    a.onCall = [this](SocketResponse*) { mgr->unregisterResponseObject(kMsg, &a); };
    for (int i = 0; i < 3; ++i) wire->push(kMsg).push();
    step(3);
    EXPECT_EQ(log, "a:20001 b:20001 b:20001 b:20001");
    // the later responses were reached in the same tick, before a flush could drop a's share
    EXPECT_EQ(logs.count(" fail to dispatch proto 20001"), 2);
}

// A receiver cleared in the frame of its response (another handler unregisters it) is skipped and
// counts as served: the response is done, with no "send left" line and nothing left for the next
// tick.
TEST_F(RegistryTest, ReceiverClearedInTheSameFrame_IsSkippedWithoutASendLeftLine) {
    reg(a);
    reg(b);
    reg(c);
    a.onCall = [this](SocketResponse*) { mgr->unregisterResponseObject(kMsg, &b); };
    wire->push(kMsg).push();
    step();
    EXPECT_EQ(log, "a:20001 c:20001");
    EXPECT_EQ(logs.count(" fail to dispatch proto 20001"), 1);
    EXPECT_FALSE(logs.contains("send left"));
    EXPECT_EQ(mgr->queuedResponses(), 0u);
    step();
    EXPECT_EQ(log, "a:20001 c:20001");
}

TEST_F(RegistryTest, QueuedResponseWhoseOnlyReceiverLeft_DroppedByFlushUncalled) {
    reg(a);
    wire->push(kMsg).push();
    step();  // the client tier hands it to the registry ... which calls at once; queue another
    log.clear();
    wire->push(kMsg).push();
    // deliver to the registry's queue without letting its dispatch run
    engine::MainThreadQueue::getInstance()->drain();
    SocketClient::getInstance()->dispatchResponseCallbacks(0);
    ASSERT_EQ(mgr->queuedResponses(), 1u);
    mgr->unregisterResponseObject(kMsg, &a);
    EXPECT_FALSE(mgr->isDispatchPaused());
    mgr->dispatchResponseCallbacks(0);
    EXPECT_EQ(mgr->queuedResponses(), 0u);
    EXPECT_EQ(log, "");
    EXPECT_FALSE(logs.contains(" fail to dispatch proto"));
}

TEST_F(RegistryTest, DestroyedOwner_NeverCalled_RegistrationFlushedOnceSeen) {
    auto* gone = new Recorder("gone", &log);
    reg(*gone);
    reg(a);
    gone->release();  // without unregistering
    wire->push(kMsg).push();
    step(2);
    EXPECT_EQ(log, "a:20001");
    EXPECT_EQ(mgr->registrationCount(), 1u);
}

TEST_F(RegistryTest, SlowFirstOfThree_OthersServedNextFrameWithLogLine) {
    reg(a);
    reg(b);
    reg(c);
    a.onCall = [this](SocketResponse*) { clock().advance(0.01); };
    wire->push(kMsg).push();
    step();
    EXPECT_EQ(log, "a:20001");
    EXPECT_TRUE(logs.contains("one proto:20001 send left:2,total:3,deleting,left will be send next tick"));
    step();
    EXPECT_EQ(log, "a:20001 b:20001 c:20001");
    EXPECT_EQ(mgr->queuedResponses(), 0u);
    EXPECT_TRUE(mgr->isDispatchPaused());
}

TEST_F(RegistryTest, ClientTierBudget_CountsHandlerTime) {
    reg(a);
    a.onCall = [this](SocketResponse*) { clock().advance(0.004); };  // two fit under 1/180 s? no: 0.008 > 1/180
    for (int i = 0; i < 4; ++i) wire->push(kMsg).push();
    engine::MainThreadQueue::getInstance()->drain();
    SocketClient* client = SocketClient::getInstance();
    // the client tier hands messages to the registry without handler time of its own
    client->dispatchResponseCallbacks(0);
    EXPECT_EQ(conn().responseCount(), 0u);
    mgr->dispatchResponseCallbacks(0);
    EXPECT_EQ(a.calls, 2);  // 0.004 ≤ budget, 0.008 > budget: the tick stops
    mgr->dispatchResponseCallbacks(0);
    EXPECT_EQ(a.calls, 4);
}

// A manual clock on which freeing costs time: every engine object freed since the last read moves
// it on by perFree, as freeing a response takes time on a device.
class FreeingClock : public engine::Clock {
public:
    FreeingClock(double start, double perFree) : m_now(start), m_perFree(perFree) {}
    double now() const override {
        long live = engine::Ref::liveObjectCount();
        if (live < m_live) m_now += static_cast<double>(m_live - live) * m_perFree;
        m_live = live;
        return m_now;
    }
    double wallTime() const override { return 1700000000.0 + now(); }

private:
    mutable double m_now;
    mutable long m_live = engine::Ref::liveObjectCount();
    double m_perFree;
};

// Each tier's budget runs from one stamp per tick, so the time spent popping and freeing what it
// handled counts: with handlers that cost nothing and every freed response (with its request)
// costing 2 ms, each tick stops after the second, as a third (6 ms) would end past 1/180 s, in
// both tiers.
TEST_F(RegistryTest, EachTierStopsAtItsBudgetCountingTheFreeing) {
    reg(a);
    for (int i = 0; i < 10; ++i) wire->push(kMsg).push();  // for a, through the registry
    engine::MainThreadQueue::getInstance()->drain();
    SocketClient* client = SocketClient::getInstance();
    client->dispatchResponseCallbacks(0);  // hands the ten to the registry, freeing nothing
    ASSERT_EQ(mgr->queuedResponses(), 10u);
    for (int i = 0; i < 10; ++i) wire->push(20003).push();  // for nobody: freed by the client tier
    engine::MainThreadQueue::getInstance()->drain();
    ASSERT_EQ(conn().responseCount(), 10u);

    FreeingClock freeing(clock().now(), 0.001);
    engine::Clock::set(&freeing);
    mgr->dispatchResponseCallbacks(0);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(mgr->queuedResponses(), 8u);
    client->dispatchResponseCallbacks(0);
    EXPECT_EQ(conn().responseCount(), 8u);
    engine::Clock::set(&clock());

    step(4);
    EXPECT_EQ(a.calls, 10);
    EXPECT_EQ(mgr->queuedResponses(), 0u);
    EXPECT_EQ(conn().responseCount(), 0u);
}

// The manual clock, noting a tier's stamp: its first read after mark().
class StampClock : public engine::Clock {
public:
    explicit StampClock(engine::ManualClock& base) : m_base(base) {}
    double now() const override {
        if (!m_stamped) m_stamp = m_base.now();
        m_stamped = true;
        return m_base.now();
    }
    double wallTime() const override { return m_base.wallTime(); }
    void mark() { m_stamped = false; }
    double sinceStamp() const { return m_base.now() - m_stamp; }

private:
    engine::ManualClock& m_base;
    mutable bool m_stamped = false;
    mutable double m_stamp = 0;
};

// The allocator hook of the socket layer's memory: every block given back moves the clock on.
struct ChargedFrees {
    ChargedFrees(engine::ManualClock& clock, double perBlock) : clock(clock), perBlock(perBlock) {
        SocketMemory::setGiveHook(&ChargedFrees::charge, this);
    }
    ~ChargedFrees() { SocketMemory::setGiveHook(nullptr, nullptr); }
    static void charge(void* self, size_t) {
        auto* c = static_cast<ChargedFrees*>(self);
        c->clock.advance(c->perBlock);
        ++c->blocks;
    }
    engine::ManualClock& clock;
    double perBlock;
    int blocks = 0;
};

// From its stamp to its return no tick runs past 1/180 s plus its longest handler, counting what
// freeing costs: with handlers of 0.1 ms and every block given back costing 0.7 ms (a response,
// its request and its bytes: 2.1 ms), a tick that went on while it was within the budget took a
// third response (6.6 ms). Each tier stops in time on every tick of a burst, the last one too,
// where the burst's last response and the queue's last segment are given back.
TEST_F(RegistryTest, EachTierStopsAtItsBudget_FreesChargedByTheAllocatorHook) {
    const double budget = SocketManager::kFrameBudget, handler = 0.0001;
    reg(a);
    a.onCall = [this, handler](SocketResponse*) { clock().advance(handler); };
    for (int i = 0; i < 7; ++i) wire->push(kMsg).push();     // for a, freed by the registry
    for (int i = 0; i < 5; ++i) wire->push(20003).push();    // for nobody, freed by the client tier
    engine::MainThreadQueue::getInstance()->drain();
    SocketClient* client = SocketClient::getInstance();

    StampClock stamps(clock());
    engine::Clock::set(&stamps);
    ChargedFrees frees(clock(), 0.0007);
    std::vector<int> clientTicks, registryTicks;
    for (int tick = 0; tick < 20 && (conn().responseCount() || mgr->queuedResponses()); ++tick) {
        size_t before = conn().responseCount();
        stamps.mark();
        client->dispatchResponseCallbacks(0);
        EXPECT_LE(stamps.sinceStamp(), budget + 1e-9) << "client tick " << tick;  // Receiver costs nothing
        if (before) clientTicks.push_back(static_cast<int>(before - conn().responseCount()));
        int calls = a.calls;
        bool queued = mgr->queuedResponses() > 0;
        stamps.mark();
        mgr->dispatchResponseCallbacks(0);
        EXPECT_LE(stamps.sinceStamp(), budget + handler + 1e-9) << "registry tick " << tick;
        if (queued) registryTicks.push_back(a.calls - calls);
    }
    engine::Clock::set(&clock());
    EXPECT_EQ(a.calls, 7);
    EXPECT_EQ(conn().responseCount(), 0u);
    EXPECT_EQ(mgr->queuedResponses(), 0u);
    EXPECT_TRUE(mgr->isDispatchPaused());
    EXPECT_TRUE(client->isDispatchPaused());
    // the client tier hands a's seven over freeing nothing, then frees two a tick; the registry
    // serves and frees two a tick
    EXPECT_EQ(clientTicks, (std::vector<int>{9, 2, 1}));
    EXPECT_EQ(registryTicks, (std::vector<int>{2, 2, 2, 1}));
    EXPECT_GE(frees.blocks, 12 * 3);
}

// Handlers that read on from wherever the buffer stands still each start at the beginning.
struct RawReader : engine::Ref {
    void onMsg(engine::Node*, void* data) {
        SerBuffer* b = static_cast<SocketResponse*>(data)->getBuffer();
        uint32_t v = 0;
        b->SkipBYTE(5);
        b->ReadUINT32(v);
        seen->push_back(v);
    }
    std::vector<uint32_t>* seen = nullptr;
};

// Two raw readers of kMsg for one test.
struct TwoReaders {
    TwoReaders(SocketManager* registry, std::vector<uint32_t>& seen) : mgr(registry) {
        for (RawReader* r : {&first, &second}) {
            r->seen = &seen;
            mgr->registerResponseObject(kMsg, callfuncND_selector(RawReader::onMsg), r);
        }
    }
    ~TwoReaders() {
        for (RawReader* r : {&first, &second}) mgr->unregisterAllResponseObjectForTarget(r);
    }
    SocketManager* mgr;
    RawReader first, second;
};

TEST_F(RegistryTest, EveryReaderReadsFromTheStart) {
    std::vector<uint32_t> seen;
    TwoReaders readers(mgr, seen);
    wire->push(kMsg).u32(77).push();
    step();
    EXPECT_EQ(seen, (std::vector<uint32_t>{77, 77}));
}

// A body that ends before its reader is logged once a reader, and a whole one after it is not.
TEST_F(RegistryTest, ShortBody_LoggedForEachReaderThatRanOut) {
    std::vector<uint32_t> seen;
    TwoReaders readers(mgr, seen);
    wire->push(kMsg).u16(1).push();
    step();
    EXPECT_EQ(logs.count("proto 20001: the reply (7 bytes) ended before a handler had read it all"), 2);
    wire->push(kMsg).u32(5).push();
    step();
    EXPECT_EQ(logs.count("ended before a handler"), 2);
    EXPECT_EQ(seen, (std::vector<uint32_t>{0, 0, 5, 5}));
}

TEST_F(RegistryTest, UnregisterAll_ClearsQueuedTargetsWithLogLine) {
    reg(a);
    reg(a, 20003);
    reg(b);
    wire->push(kMsg).push();
    engine::MainThreadQueue::getInstance()->drain();
    SocketClient::getInstance()->dispatchResponseCallbacks(0);
    mgr->unregisterAllResponseObjectForTarget(&a);
    EXPECT_EQ(logs.count("s_socketMgrResponseQueue unregist proto:20001"), 1);
    step();
    EXPECT_EQ(log, "b:20001");
}

TEST_F(RegistryTest, ClientTierUnregisterAll_RemovesQueuedResponses) {
    SocketClient* client = SocketClient::getInstance();
    client->registerResponseObject(kMsg, callfuncND_selector(Recorder::onMsg), &c);
    client->registerResponseObject(20003, callfuncND_selector(Recorder::onMsg), &c);
    wire->push(kMsg).push();
    wire->push(20003).push();
    client->unregisterAllResponseObjectForTarget(&c);
    EXPECT_EQ(logs.count("s_socketResponseQueue unregist proto:"), 2);
    step();
    EXPECT_EQ(log, "");
}

TEST_F(RegistryTest, Flush_WalksOnlyAfterSomethingWent) {
    reg(a);
    for (int i = 0; i < 5; ++i) {
        wire->push(kMsg).push();
        step();
    }
    EXPECT_EQ(mgr->flushWalks(), 0u);
    mgr->unregisterResponseObject(kMsg, &a);
    step();
    EXPECT_EQ(mgr->flushWalks(), 1u);
    EXPECT_EQ(mgr->registrationCount(), 0u);
}

TEST_F(RegistryTest, HandlerDestroyingTheClient_EndsTheDispatchSafely) {
    reg(a);
    reg(b);
    a.onCall = [](SocketResponse*) { SocketClient::destroyInstance(); };
    wire->push(kMsg).push();
    wire->push(kMsg).push();
    step(3);
    EXPECT_EQ(log, "a:20001");
    EXPECT_FALSE(SocketManager::exists());
}

TEST_F(RegistryTest, ClearResponseObjects_ThenReload_RestoresDelivery) {
    reg(a);
    SocketClient::getInstance()->clearResponseObjects();
    wire->push(kMsg).push();
    step();
    EXPECT_EQ(log, "");
    mgr->reload();
    reg(a);
    wire->push(kMsg).push();
    step();
    EXPECT_EQ(log, "a:20001");
}

// The observer sees requests as they are sent and messages as they arrive, with or without a
// receiver, by number and field bytes.
std::string g_observed;
void observe(bool outgoing, uint16_t number, uint32_t bytes) {
    g_observed += engine::formatString("%s%u/%u ", outgoing ? ">" : "<", number, bytes);
}

TEST_F(RegistryTest, MessageObserver_SeesRequestsAndEveryArrivingMessage) {
    g_observed.clear();
    SocketConnection::get().setMessageObserver(observe);
    reg(a);
    sendRequest(10101, [](SerBuffer& b) { b.WriteUINT32(7); });
    wire->push(kMsg).u8(1).u16(2).push();
    wire->push(20003).push();
    SocketConnection::get().setMessageObserver(nullptr);
    sendRequest(10101);
    EXPECT_EQ(g_observed, ">10101/4 <20001/3 <20003/0 ");
    step();
    EXPECT_EQ(log, "a:20001");
}

}  // namespace
}  // namespace nettest
