/*
 * Attaches a printer to the game connection and starts it with a heartbeat. setUp checks the
 * address and only queues the connecting work for the main thread; after that, answers reach
 * Printer through the socket manager and connection lines reach onLog through the engine's log.
 * The printer and the log listener live in globals until tearDown runs at exit.
 */
#include "GameLink.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Common/SocketManager.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace {

// Prints what the game connection does, one line each, on standard output.
class Printer : public engine::Ref {
public:
    void onMsg(engine::Node*, void* data) {
        uint16_t number = 0;
        // startReading sets number and returns the buffer at the payload, which is read by that
        // number: four bytes of time for the heartbeat answer, one byte of reason for the kick.
        SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
        if (number == SocketHeartBit::kHeartAnswer) {
            uint32_t time = 0;
            b->ReadUINT32(time);
            std::printf("game <- %u heartbeat answer: server time %u\n", number, time);
        } else if (number == SocketHeartBit::kKickNotice) {
            uint8_t reason = 0;
            b->ReadUINT8(reason);
            std::printf("game <- %u kick notice: reason %u\n", number, reason);
        }
        std::fflush(stdout);
    }
};

Printer* g_printer = nullptr;
int g_listener = 0;

// Lines of the socket layer worth following (logged from any thread).
void onLog(const engine::LogRecord& r) {
    // Only the record and standard output are touched here, no global of this file, because the
    // caller may be any thread.
    const std::string& t = r.text;
    if (t == "Send proto:10013")
        std::printf("game -> 10013 heartbeat\n");
    else if (t.rfind("Client connect OK", 0) == 0 || t == "socket is connect : 0" || t.rfind("failed to create socket", 0) == 0)
        std::printf("game: %s\n", t.c_str());
    else
        return;
    std::fflush(stdout);
}

// The printer is unregistered before it is released, so the manager keeps no pointer to it. The
// log listener outlives the client, so lines logged while the client closes are still heard.
void tearDown() {
    if (!g_printer) return;
    // Asking exists() first keeps getInstance from creating a manager at exit just to unregister
    // from it.
    if (SocketManager::exists()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(g_printer);
    SocketClient::destroyInstance();
    engine::removeLogListener(g_listener);
    g_printer->release();
    g_printer = nullptr;
}

}  // namespace

bool GameLink::setUp(int& argc, char** argv) {
    std::string address;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc) {
            address = argv[++i];
            continue;
        }
        // Closes the gaps in place: "prog --game h:1 --x" leaves "prog --x" with argc 2. A --game
        // without a value is kept as an unknown argument, and of several the last one wins.
        argv[kept++] = argv[i];
    }
    argc = kept;
    if (address.empty()) return true;
    // The last colon splits the text, so a host may hold colons itself. "h:70x" stops strtol at
    // the x and "h:" gives port 0; both are refused below.
    size_t colon = address.rfind(':');
    char* end = nullptr;
    long port = colon == std::string::npos ? 0 : std::strtol(address.c_str() + colon + 1, &end, 10);
    if (colon == std::string::npos || colon == 0 || !end || *end != '\0' || port <= 0 || port > 65535) {
        std::fprintf(stderr, "qzclient: --game wants HOST:PORT, got %s\n", address.c_str());
        return false;
    }
    g_printer = new Printer();
    g_listener = engine::addLogListener(onLog);
    std::atexit(tearDown);
    // In the first frame, once the runner has set the engine up; a new client starts without a
    // server, so the address follows it.
    std::string host = address.substr(0, colon);
    // Captured by value, since setUp has returned by the time this runs. The handlers are
    // registered before the heartbeat goes out, so its first answer already finds them.
    engine::MainThreadQueue::getInstance()->post([address, host, port] {
        SocketClient::getInstance();
        SocketClient::setServerIP(host);
        SocketClient::setServerPort(static_cast<int>(port));
        SocketManager* registry = SocketManager::getInstance();
        registry->registerResponseObject(SocketHeartBit::kHeartAnswer, callfuncND_selector(Printer::onMsg), g_printer);
        registry->registerResponseObject(SocketHeartBit::kKickNotice, callfuncND_selector(Printer::onMsg), g_printer);
        std::printf("game: connecting to %s\n", address.c_str());
        SocketClient::getInstance()->getHeartBit()->cs_account_heart();
    });
    return true;
}
