/*
 * Builds messages, folders, scenes and windows for fuzz targets, and clears shared state between
 * inputs. A target first calls one of the set-ups, which point the file and socket singletons at a
 * temp folder and an empty send hook. Each input then feeds responses in, directly or through the
 * registry, and may open screens on a running scene. The destroy and end functions come last,
 * because the singletons outlive an input and would carry its state into the next.
 */
#include "FuzzSupport.h"

#include <stdlib.h>

#include <cstdio>

#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/QZ_UnionScienceData.h"
#include "Game/Guild/QZ_UnionShopData.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PlaceholderWindow.h"
#include "engine/AutoreleasePool.h"
#include "engine/Scene.h"

namespace fuzzsupport {

SocketResponse* response(uint16_t number, const uint8_t* body, size_t length) {
    SocketResponse* r = new SocketResponse(nullptr);
    SerBuffer* b = r->getBuffer();
    // The length covers the whole message: two bytes for itself, one zero byte, two for the
    // number, then the body. A 3-byte body gives 8.
    b->WriteUINT16(static_cast<uint16_t>(5 + length));
    b->WriteUINT8(0);
    b->WriteUINT16(number);
    for (size_t i = 0; i < length; ++i) b->WriteUINT8(body[i]);
    return r;
}

void throughRegistry(uint16_t number, const uint8_t* body, size_t length) {
    SocketResponse* r = response(number, body, length);
    // The response is queued first. The loop below then dispatches until the queue is empty, so
    // responses that a handler adds on the way are handled too.
    SocketManager::getInstance()->Receiver(nullptr, r);
    r->release();
    while (SocketManager::getInstance()->queuedResponses() > 0) SocketManager::getInstance()->dispatchResponseCallbacks(0);
    engine::Director::getInstance()->mainLoop();
}

void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop();
}

std::string makeTempFolder(const char* prefix) {
    std::string pattern = std::string("/tmp/") + prefix + "XXXXXX";
    // mkdtemp replaces the six X characters in place, which is why it gets the string's own
    // buffer. A failure aborts, since no target can work without its folder.
    if (!mkdtemp(&pattern[0])) abort();
    return pattern + "/";
}

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) abort();
    // With no data the file is still made, or cut to empty, by the open above.
    if (size) fwrite(data, 1, size, f);
    fclose(f);
}

void writeText(const std::string& root, const std::string& name, const char* text) {
    std::string path = root + name;
    size_t slash = path.rfind('/');
    // Only the part before the last slash is a folder; the rest is the file's name.
    if (slash != std::string::npos) engine::FileUtils::createDirectories(path.substr(0, slash));
    writeFile(path, reinterpret_cast<const uint8_t*>(text), std::char_traits<char>::length(text));
}

std::string tableRoot(const char* prefix, const std::string& subfolder) {
    engine::setConsoleLogging(false);
    std::string folder = makeTempFolder(prefix);
    std::string res = folder + "res/";
    // Made before the resource root is set, so the folder is there for the first lookup.
    engine::FileUtils::createDirectories(res + subfolder);
    engine::FileUtils::getInstance()->setWritablePath(folder);
    engine::FileUtils::getInstance()->setResourceRoot(res);
    SocketConnection::get().setSendHook([](SocketRequest*) {});
    return res;
}

std::string shippedResources() { return std::string(QZ_RESOURCES_DIR) + "/"; }

std::string shippedScreens(const char* prefix) {
    engine::setConsoleLogging(false);
    std::string folder = makeTempFolder(prefix);
    engine::FileUtils::getInstance()->setWritablePath(folder);
    engine::FileUtils::getInstance()->setResourceRoot(shippedResources());
    SocketConnection::get().setSendHook([](SocketRequest*) {});  // requests go nowhere
    QZ_GameLoaders::registerAll();
    return folder;
}

engine::Scene* runScene(bool frame) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    if (frame) engine::Director::getInstance()->mainLoop();
    return scene;
}

QZ_LayerWindow* hostWindow() {
    QZ_LayerWindow* host = QZ_LayerWindow::create();
    // Needs a running scene, so runScene must have been called before.
    engine::Director::getInstance()->getRunningScene()->addChild(host);
    return host;
}

void open(QZ_LayerWindow* host, QZ_LayerWindow* window) {
    if (window) host->pushLayer(window, false);
}

// The stores are singletons, so whatever an input put in them would otherwise still be there for
// the next one.
void destroyPlayerStores() {
    ItemManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_RoleData::destroyInstance();
}

void destroyGuildStores() {
    QZ_GuildPillageData::destroyInstance();
    QZ_UnionStorageData::destoryInstance();
    QZ_UnionShopData::destoryInstance();
    QZ_UnionScienceData::destoryInstance();
    QZ_UnionBossData::destoryInstance();
    QZ_UnionWarDataManager::destroyInstance();
    QZ_GuildDataManager::destroyInstance();
}

void endInput() {
    QZ_Message::sharedQZ_Message()->clearCalls();
    SocketManager::getInstance()->flush();
    // The pool is cleared last, so that objects autoreleased by the two steps before it go as
    // well.
    engine::AutoreleasePool::getInstance()->clear();
}

void endScreenInput() {
    // Purges the message service, where endInput only clears its recorded calls.
    QZ_Message::purge();
    QZ_PlaceholderWindow::clearOpened();
    SocketManager::getInstance()->flush();
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace fuzzsupport
