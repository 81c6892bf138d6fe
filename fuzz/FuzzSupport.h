// What several fuzz targets share: messages cut from an input, responses framed as the registry
// hands them over, and files written into a temp resource folder.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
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

namespace fuzzsupport {

// A response of that number and body (one reference, the caller's).
inline SocketResponse* response(uint16_t number, const uint8_t* body, size_t length) {
    SocketResponse* r = new SocketResponse(nullptr);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT16(static_cast<uint16_t>(5 + length));
    b->WriteUINT8(0);
    b->WriteUINT16(number);
    for (size_t i = 0; i < length; ++i) b->WriteUINT8(body[i]);
    return r;
}

// Hands the message to the registry as the socket thread would, runs every handler registered for
// it (managers first, then screens) and one frame.
inline void throughRegistry(uint16_t number, const uint8_t* body, size_t length) {
    SocketResponse* r = response(number, body, length);
    SocketManager::getInstance()->Receiver(nullptr, r);
    r->release();
    while (SocketManager::getInstance()->queuedResponses() > 0) SocketManager::getInstance()->dispatchResponseCallbacks(0);
    engine::Director::getInstance()->mainLoop();
}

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

// A registered reply number and the manager that handles it (made on first use).
struct ReplyTarget {
    uint16_t number;
    QZ_ReplyManager* (*manager)();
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
inline std::string makeTempFolder(const char* prefix) {
    std::string pattern = std::string("/tmp/") + prefix + "XXXXXX";
    if (!mkdtemp(&pattern[0])) abort();
    return pattern + "/";
}

inline void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) abort();
    if (size) fwrite(data, 1, size, f);
    fclose(f);
}

// The set-up of a table target: the console muted, a temp folder whose "res/" (with the given
// sub-folder) is the resource root and whose top is the writable folder, and requests swallowed.
// Returns the resource root, with a trailing "/".
inline std::string tableRoot(const char* prefix, const std::string& subfolder) {
    engine::setConsoleLogging(false);
    std::string folder = makeTempFolder(prefix);
    std::string res = folder + "res/";
    engine::FileUtils::createDirectories(res + subfolder);
    engine::FileUtils::getInstance()->setWritablePath(folder);
    engine::FileUtils::getInstance()->setResourceRoot(res);
    SocketConnection::get().setSendHook([](SocketRequest*) {});
    return res;
}

// The shipped resources, with a trailing "/": the build's absolute path (__FILE__ may be relative
// to the build folder under a compiler cache, and the fuzzers run elsewhere).
inline std::string shippedResources() { return std::string(QZ_RESOURCES_DIR) + "/"; }

// The set-up of a screen target: the console muted, the shipped resources as the resource root, a
// temp writable folder, requests swallowed, the game's loaders.
inline void shippedScreens(const char* prefix) {
    engine::setConsoleLogging(false);
    engine::FileUtils::getInstance()->setWritablePath(makeTempFolder(prefix));
    engine::FileUtils::getInstance()->setResourceRoot(shippedResources());
    SocketConnection::get().setSendHook([](SocketRequest*) {});  // requests go nowhere
    QZ_GameLoaders::registerAll();
}

}  // namespace fuzzsupport
