// What several fuzz targets share: messages cut from an input and handed to handlers or to the
// registry, the set-up of table and screen targets, screens opened and held over a running scene,
// and what an input leaves cleared at its end.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Common/SerBuffer.h"
#include "Common/SocketConnection.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Ref.h"

class QZ_LayerWindow;

namespace fuzzsupport {

// A response of that number and body (one reference, the caller's).
SocketResponse* response(uint16_t number, const uint8_t* body, size_t length);

// Hands the message to the registry as the socket thread would, runs every handler registered for
// it (managers first, then screens) and one frame.
void throughRegistry(uint16_t number, const uint8_t* body, size_t length);

// Several messages per input, so that state left by one reaches the next: each is a byte choosing
// one of `targets`, a 16-bit body length (cut to what is left) and the body; at most 16 of them.
// deliver(target index, body, length) is called for each.
template <class Deliver>
void forEachMessage(const uint8_t* data, size_t size, size_t targets, Deliver deliver) {
    size_t at = 0;
    for (int messages = 0; messages < 16 && at < size && targets; ++messages) {
        size_t target = data[at++] % targets;
        size_t length = 0;
        if (at + 2 <= size) length = (static_cast<size_t>(data[at]) << 8) | data[at + 1];
        at += 2;
        if (at > size) at = size;
        if (length > size - at) length = size - at;
        deliver(target, data + at, length);
        at += length;
    }
}

// The number of a target: a bare number, or a record with a `number`.
inline uint16_t numberOf(uint16_t number) { return number; }
template <class T>
uint16_t numberOf(const T& target) {
    return target.number;
}

// forEachMessage over a table of targets (an array or a vector): each message becomes a response of
// its target's number, heard by hear(target, response) and released after.
template <class Targets, class Hear>
void forEachResponse(const uint8_t* data, size_t size, const Targets& targets, Hear hear) {
    forEachMessage(data, size, std::size(targets), [&](size_t index, const uint8_t* body, size_t length) {
        SocketResponse* r = response(numberOf(targets[index]), body, length);
        hear(targets[index], r);
        r->release();
    });
}

// forEachMessage through the registry (throughRegistry) over an array or a vector of numbers,
// then(target index) after each.
template <class Numbers, class Then>
void forEachThroughRegistry(const uint8_t* data, size_t size, const Numbers& numbers, Then then) {
    forEachMessage(data, size, std::size(numbers), [&](size_t index, const uint8_t* body, size_t length) {
        throughRegistry(numbers[index], body, length);
        then(index);
    });
}
template <class Numbers>
void forEachThroughRegistry(const uint8_t* data, size_t size, const Numbers& numbers) {
    forEachThroughRegistry(data, size, numbers, [](size_t) {});
}

// Runs n frames.
void frames(int n);

// One body of that number heard by the handler's onServerMsgRecv (a manager or a screen).
template <class Handler>
void hear(Handler* handler, uint16_t number, const uint8_t* body, size_t length) {
    SocketResponse* r = response(number, body, length);
    handler->onServerMsgRecv(nullptr, r);
    r->release();
}

// forEachResponse over the manager's own reply numbers, each heard by the manager, then() after.
template <class M, class Then>
void forEachOwnReply(M* manager, const uint8_t* data, size_t size, Then then) {
    const std::vector<uint16_t> numbers = manager->getReplyNumbers();
    forEachResponse(data, size, numbers, [&](uint16_t, SocketResponse* r) {
        manager->onServerMsgRecv(nullptr, r);
        then();
    });
}
template <class M>
void forEachOwnReply(M* manager, const uint8_t* data, size_t size) {
    forEachOwnReply(manager, data, size, [] {});
}

// A registered reply number and the manager that handles it (made on first use).
struct ReplyTarget {
    uint16_t number;
    QZ_ReplyManager* (*manager)();
    void hear(SocketResponse* r) const { manager()->onServerMsgRecv(nullptr, r); }
};

template <class M>
QZ_ReplyManager* managerOf() {
    return M::getInstance();
}

// Appends every reply number the manager registers.
template <class M>
void addReplyTargets(std::vector<ReplyTarget>& out) {
    for (uint16_t n : M::getInstance()->getReplyNumbers()) out.push_back({n, &managerOf<M>});
}

// A new folder under /tmp named from the prefix, with a trailing "/".
std::string makeTempFolder(const char* prefix);

void writeFile(const std::string& path, const uint8_t* data, size_t size);

// A text file at root + name, its folders made first.
void writeText(const std::string& root, const std::string& name, const char* text);

// A table read from the input: the first byte picks one of the files, the rest is written to it;
// read() runs, and the file goes after. Nothing without a byte.
template <class Read>
void tableFromInput(const std::vector<std::string>& files, const uint8_t* data, size_t size, Read read) {
    if (size < 1 || files.empty()) return;
    const std::string& file = files[data[0] % files.size()];
    writeFile(file, data + 1, size - 1);
    read();
    engine::FileUtils::removeFile(file);
}

// The set-up of a table target: the console muted, a temp folder whose "res/" (with the given
// sub-folder) is the resource root and whose top is the writable folder, and requests swallowed.
// Returns the resource root, with a trailing "/".
std::string tableRoot(const char* prefix, const std::string& subfolder);

// The shipped resources, with a trailing "/": the build's absolute path (__FILE__ may be relative
// to the build folder under a compiler cache, and the fuzzers run elsewhere).
std::string shippedResources();

// The set-up of a screen target: the console muted, the shipped resources as the resource root, a
// temp writable folder (returned, with a trailing "/"; it is searched first, so a target's own
// tables written there win), requests swallowed, the game's loaders.
std::string shippedScreens(const char* prefix);

// The set-up of a screen or table target whose message list comes from its managers: the set-up,
// the list (which may make managers), then the teardown, so that the first input starts from none.
template <class List, class Teardown>
auto screenSetUp(const char* prefix, List list, Teardown teardown) {
    shippedScreens(prefix);
    auto out = list();
    teardown();
    return out;
}
template <class List, class Teardown>
auto tableSetUp(const char* prefix, const std::string& subfolder, List list, Teardown teardown) {
    tableRoot(prefix, subfolder);
    auto out = list();
    teardown();
    return out;
}

// A new scene run by the director, with one frame after it when asked.
engine::Scene* runScene(bool frame);

// An empty window on the running scene that the screens of an input are pushed on.
QZ_LayerWindow* hostWindow();

// Pushes the window (when made) on the host.
void open(QZ_LayerWindow* host, QZ_LayerWindow* window);

// Screens held by one reference each until the input ends, so that what is pressed or heard after
// a close reaches live objects.
class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        for (engine::Ref* r : m_held) r->release();
    }
    template <class T>
    T* operator()(T* screen) {
        if (screen) {
            screen->retain();
            m_held.push_back(screen);
        }
        return screen;
    }

private:
    std::vector<engine::Ref*> m_held;
};

// The player's stores an input may have made: the bag, tasks, achievements and the role.
void destroyPlayerStores();

// The guild's stores: the garrison, storage, shop, science, boss, war and the guild itself.
void destroyGuildStores();

// What every input leaves: the recorded prompts, the queued messages and the autoreleased objects.
void endInput();

// The same for screen targets, whose prompts and placeholder windows go too.
void endScreenInput();

}  // namespace fuzzsupport
