// The first-login screen's game-server replies (12302 version check, 10002 account login) with
// random bodies, in random sequences, through its one dispatch entry on a running scene.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "Common/QZ_SDKFactory.h"
#include "Common/SocketClient.h"
#include "Common/SocketConnection.h"
#include "FuzzSupport.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_ServerList.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// Both the writable path and the resource root lie under a fresh temp folder, so the screen's file
// access stays apart from real data.
void setUp() {
    engine::setConsoleLogging(false);
    std::string folder = fuzzsupport::makeTempFolder("qz_fuzz_login_");
    engine::FileUtils::getInstance()->setWritablePath(folder);
    engine::FileUtils::getInstance()->setResourceRoot(folder + "res/");
    SocketConnection::get().setSendHook([](SocketRequest*) {});  // requests go nowhere
    QZ_SDKFactory::getInstance()->getSDKPlatform()->setPlatformType(PLATFORM_OWN);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUp(), true);
    (void)ready;
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = fuzzsupport::runScene(false);
    // The list is filled before the screen is made, so the screen and its replies find a server
    // entry in the store.
    QZ_ServerList::getInstance()->initList("", "2,A,1,127.0.0.1,1", "t");
    // If the screen cannot be made the replies are skipped, but the teardown below still runs.
    if (QZ_LayerFirstLogin* screen = QZ_LayerFirstLogin::create()) {
        scene->addChild(screen);
        static const uint16_t kNumbers[] = {12302, 10002};
        fuzzsupport::forEachResponse(data, size, kNumbers, [&](uint16_t, SocketResponse* r) {
            screen->onServerMsgRecv(nullptr, r);
        });
    }
    // The scene goes first, while the client and the server list still exist for the screen's
    // cleanup. The pool is cleared last, to drop what the earlier steps left in it.
    director->reset();
    SocketClient::destroyInstance();
    QZ_ServerList::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
