/*
 * Fronts the process-wide connection for the main thread. Outgoing requests get a header and a
 * rolling check value, then go to the connection's send queue, either freely or tied to the link
 * the account logged in on. Incoming messages wait in the connection's response queue; a notice
 * resumes a per-frame dispatch that calls their handlers within a time budget and pauses itself
 * once the queue is empty. The destroyed flag turns sending, registration and dispatch into no-ops
 * on a client that a handler has torn down but that is still referenced.
 */
#include "Common/SocketClient.h"

#include "Common/ShellCallHelper.h"
#include "Common/SocketBudget.h"
#include "Common/SocketConnection.h"
#include "Common/SocketHeartBit.h"
#include "Common/SocketManager.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {
SocketClient* s_instance = nullptr;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
}  // namespace

SocketClient* SocketClient::getInstance() {
    if (!s_instance) s_instance = new SocketClient();
    return s_instance;
}

bool SocketClient::isAlive() { return s_instance != nullptr; }

// The shared state is cleaned here rather than in the destructor: a handler that destroys the
// client keeps the object until its dispatch returns, and a new singleton may exist by then.
void SocketClient::destroyInstance() {
    engine::log("destroy socketclient");
    if (!s_instance) return;
    SocketClient* client = s_instance;
    scheduler()->unscheduleSelector(schedule_selector(SocketClient::dispatchResponseCallbacks), client);
    client->m_dispatchPaused = true;
    SocketConnection& conn = SocketConnection::get();
    // Joins both socket threads, so neither can queue anything after the clears below.
    conn.stop();
    conn.clearRegistrations();
    conn.clearResponses();
    conn.clearSendQueue();
    client->m_destroyed = true;
    // s_instance is still set here, so a getInstance call during this teardown finds the inert
    // client instead of creating a new one.
    SocketManager::destoryInstance();
    s_instance = nullptr;
    client->release();
}

// The dispatch is scheduled every frame and paused at once; the receive thread's notice resumes it.
// A new client has no server until the login screens name one: the last client's is forgotten.
SocketClient::SocketClient() {
    scheduler()->scheduleSelector(schedule_selector(SocketClient::dispatchResponseCallbacks), this, 0.0f, true);
    m_heartBit = new SocketHeartBit();
    SocketConnection::get().setServerIP("");
    SocketConnection::get().setServerPort(0);
}

SocketClient::~SocketClient() {
    // A destroyed client can be freed after its successor was created; the successor's pointer
    // must stay.
    if (s_instance == this) s_instance = nullptr;
    engine::safeRelease(m_heartBit);
}

void SocketClient::setServerIP(const std::string& ip) {
    engine::log("SocketClient::setServerIP:%s", ip.c_str());
    SocketConnection::get().setServerIP(ip);
}
void SocketClient::setServerPort(int port) {
    engine::log("SocketClient::setServerPort:%d", port);
    SocketConnection::get().setServerPort(port);
}
void SocketClient::setServerIP6(const std::string& ip) {
    engine::log("SocketClient::setServerIP6:%s", ip.c_str());
    SocketConnection::get().setServerIP6(ip);
}
void SocketClient::setServerPort6(int port) {
    engine::log("SocketClient::setServerPort6:%d", port);
    SocketConnection::get().setServerPort6(port);
}
std::string SocketClient::getServerIP() { return SocketConnection::get().getServerIP(); }
int SocketClient::getServerPort() { return SocketConnection::get().getServerPort(); }
std::string SocketClient::getServerIP6() { return SocketConnection::get().getServerIP6(); }
int SocketClient::getServerPort6() { return SocketConnection::get().getServerPort6(); }

std::string SocketClient::getMacAddress() { return ShellCallHelper::getInstance()->getMacAddress(); }

void SocketClient::Send(SocketRequest* request) {
    if (m_destroyed || !request) return;
    SocketConnection& conn = SocketConnection::get();
    const SerBuffer* b = request->getBuffer();
    // The number is big-endian behind two length bytes and the flag: 0x30, 0x0D gives 12301. A
    // shorter buffer gives 0, which is no login request.
    uint16_t number = b->Size() >= 5 ? static_cast<uint16_t>(b->Data()[3] << 8 | b->Data()[4]) : 0;
    if (m_autoConnect <= 0 || isLoginRequest(number)) {
        conn.send(request);
        return;
    }
    if (!conn.sendOnLink(request, m_loggedInLink))
        engine::log("SocketClient drops request %d: the connection the game logged in on is gone", number);
}

bool SocketClient::isLoginRequest(uint16_t number) { return number == 12301 || number == 10001; }

void SocketClient::canAutoConnect(int state) {
    // Tested before the state is overwritten: going from 1 to 2 keeps the recorded link, while 0
    // to 1 records the current one.
    if (m_autoConnect <= 0 && state > 0) onLoggedIn();
    m_autoConnect = state;
}

void SocketClient::onLoggedIn() {
    SocketConnection& conn = SocketConnection::get();
    // 0 stands for no link: sendOnLink refuses it and isLoggedInLinkUp reports false for it.
    m_loggedInLink = conn.isSendThreadAlive() ? conn.sendGeneration() : 0;
}

bool SocketClient::isLoggedInLinkUp() const {
    SocketConnection& conn = SocketConnection::get();
    if (!conn.isConnected()) return false;
    if (m_autoConnect <= 0 || conn.hasSendHook()) return true;
    return m_loggedInLink != 0 && conn.sendGeneration() == m_loggedInLink;
}

SocketRequest* SocketClient::newRequest(uint16_t number) {
    SocketRequest* request = new SocketRequest();
    SerBuffer* b = request->getBuffer();
    b->WriteBegin();
    b->WriteUINT8(0);
    b->WriteUINT16(number);
    // Each call advances the sequence, so a request that is built but then dropped has still used
    // up a value.
    b->WriteUINT16(clacProtoCheckValue());
    request->setProto(static_cast<uint16_t>(number + 1));
    return request;
}

void SocketClient::sendRequest(SocketRequest* request) {
    if (!request) return;
    request->getBuffer()->WriteEnd();
    Send(request);
    // A queued request lives on through the queue's own reference; a dropped one loses the
    // caller's here.
    request->release();
}

void SocketClient::seedProtoCheckValue(uint16_t x, uint16_t a, uint16_t b, uint16_t m) {
    m_x = x;
    m_a = a;
    m_b = b;
    m_m = m;
    engine::log("seedProtoCheckValue a=%d, b=%d, m=%d, x=%d", a, b, m, x);
}

// x = (a·x + b) taken modulo 2^32, read as a signed 32-bit number, remainder by m truncated
// toward zero (so it keeps the dividend's sign), low 16 bits. A modulus of 0 would divide by
// zero: the step then keeps a·x + b whole, as if there were no modulus.
uint16_t SocketClient::clacProtoCheckValue() {
    uint32_t sum = static_cast<uint32_t>(m_a) * m_x + m_b;
    int32_t value = static_cast<int32_t>(sum);
    // With a = x = 65535, b = 0 and m = 1000 the sum 4294836225 reads as -131071, the remainder is
    // -71, and 65465 is stored.
    int32_t rest = m_m == 0 ? value : value % static_cast<int32_t>(m_m);
    m_x = static_cast<uint16_t>(static_cast<uint32_t>(rest));
    return m_x;
}

uint32_t SocketClient::getServerTime() const { return m_heartBit ? m_heartBit->getServerTime() : 0; }

// ---------------------------------------------------------------- client tier

void SocketClient::registerResponseObject(int number, engine::SEL_CallFuncND handler, engine::Ref* owner) {
    if (m_destroyed) return;
    // A second registration of the same number and living owner is refused, and the first handler
    // stays.
    if (!SocketConnection::get().addRegistration(static_cast<uint16_t>(number), handler, owner))
        engine::log("already registed proto:%d", number);
}

void SocketClient::unregisterResponseObject(int number, engine::Ref* owner) {
    if (m_destroyed) return;
    // Also discards responses already queued for this owner and number, so the handler is not
    // called for them later.
    SocketConnection::get().removeRegistration(static_cast<uint16_t>(number), owner);
}

void SocketClient::unregisterAllResponseObjectForTarget(engine::Ref* owner) {
    if (m_destroyed) return;
    SocketConnection::get().removeRegistrationsOf(owner);
}

void SocketClient::clearResponseObjects() {
    if (m_destroyed) return;
    // Responses already queued carry their own owner and handler, so they are still dispatched
    // after this.
    SocketConnection::get().clearRegistrations();
    if (SocketManager::exists()) SocketManager::getInstance()->clearResponseObjects();
}

void SocketClient::dispatchResponseCallbacks(float) {
    if (m_destroyed) return;
    SocketConnection& conn = SocketConnection::get();
    engine::Clock* clock = engine::Clock::get();
    retain();  // a handler may destroy the client
    // One stamp for the tick: the budget covers taking, handling and freeing each response.
    const double start = clock->now();
    SocketBudget budget(start, kFrameBudget);
    double now = start;
    bool more;
    do {
        // Taking a response passes the queue's reference to this loop, which releases it below
        // even when no handler could be called.
        if (SocketResponse* response = conn.takeResponse()) {
            SocketRequest* request = response->getRequest();
            engine::Ref* owner = request ? request->getOwner() : nullptr;
            if (owner && request->getFunc()) {
                response->getBuffer()->SetReadPos(0);
                double from = clock->now();
                (owner->*request->getFunc())(dispatcherNode(), response);
                budget.handlerRan(from, clock->now());
            }
            response->release();
        }
        now = clock->now();
        // The body runs before the first budget test, so each tick takes at least one response if
        // one waits. With 0.2 ms as the longest stretch outside handlers, 4 ms elapsed counts as
        // 4.4 and goes on, while 5.2 ms counts as 5.6 and stops, the budget being about 5.56.
        more = conn.hasResponses();
    } while (!m_destroyed && more && budget.roomForAnother(now));
    double total = budget.elapsed(now);
    if (total > kSlowTick) engine::log("dispaching event cost too much time:%f", total);
    // A message queued right after this check is not stranded: its notice runs later on the main
    // thread and resumes the dispatch.
    if (!m_destroyed && !conn.hasResponses()) pauseDispatch();
    // May free this object, so no member may be used afterwards.
    release();
}

void SocketClient::pauseDispatch() {
    m_dispatchPaused = true;
    scheduler()->pauseTarget(this);
}

void SocketClient::resumeDispatch() {
    m_dispatchPaused = false;
    resumeTimer(this, schedule_selector(SocketClient::dispatchResponseCallbacks));
}

void SocketClient::resumeTimer(engine::Ref* target, engine::SEL_SCHEDULE timer) {
    if (!scheduler()->isScheduled(timer, target))
        scheduler()->scheduleSelector(timer, target, 0.0f, false);
    else
        scheduler()->resumeTarget(target);
}

engine::Node* SocketClient::dispatcherNode() { return this; }

void SocketClient::onMessagesQueued() {
    // The notice can arrive after the client was destroyed; it must not bring a new one into
    // being, hence no getInstance.
    if (s_instance) s_instance->resumeDispatch();
}

void SocketClient::onSendThreadEnded() {
    if (s_instance && s_instance->m_heartBit) s_instance->m_heartBit->clearReconnecting();
}
