// Random bodies for the cross-server contest's replies and pushes (the manager's numbers, the
// sign-up screen's pushes, the bracket screen's history and price list, the support result); an
// input whose first byte is odd is read as the support cost table instead.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/QZ_XmlReader.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Arena/QZ_LayerOnesFight.h"
#include "Game/Arena/QZ_LayerOnesJonin.h"
#include "Game/Arena/QZ_LayerOnesSupport.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

void setUp() {
    engine::setConsoleLogging(false);
    engine::FileUtils::getInstance()->setWritablePath(fuzzsupport::makeTempFolder("qz_fuzz_ones_"));
    engine::FileUtils::getInstance()->setResourceRoot(fuzzsupport::shippedResources());
    SocketConnection::get().setSendHook([](SocketRequest*) {});  // requests go nowhere
    QZ_GameLoaders::registerAll();
}

void costTable(const uint8_t* data, size_t size) {
    QZ_XmlDoc doc(QZ_XmlReader::parseMemory(reinterpret_cast<const char*>(data), size));
    if (!doc) return;
    uint64_t sky = 0, earth = 0;
    for (int64_t level : {0, 45, 200}) QZ_OnesData::readSupportCosts(QZ_XmlReader::root(doc), level, sky, earth);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUp(), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    if (data[0] & 1) {
        costTable(data + 1, size - 1);
        return 0;
    }
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    QZ_OnesData* ones = QZ_OnesData::getInstance();
    QZ_LayerOnesJonin* signUp = QZ_LayerOnesJonin::create();
    if (signUp) scene->addChild(signUp);
    QZ_LayerOnesFight* bracket = QZ_LayerOnesFight::create();
    if (bracket) scene->addChild(bracket);
    QZ_LayerOnesSupport* support = QZ_LayerOnesSupport::create();
    if (support) scene->addChild(support);
    std::vector<uint16_t> targets = ones->getReplyNumbers();
    for (uint16_t n : {12907, 12904, 12933}) targets.push_back(n);
    fuzzsupport::forEachMessage(data + 1, size - 1, targets.size(), [&](size_t index, const uint8_t* body, size_t length) {
        uint16_t number = targets[index];
        SocketResponse* response = fuzzsupport::response(number, body, length);
        if (number != 12907 && number != 12904 && number != 12933) ones->onServerMsgRecv(nullptr, response);
        if (signUp) {
            signUp->onServerMsgRecv(nullptr, response);
            signUp->onResetWnd();
        }
        if (bracket) {
            bracket->onServerMsgRecv(nullptr, response);
            bracket->onResetWnd();
        }
        if (support) support->onServerMsgRecv(nullptr, response);
        response->release();
    });
    engine::Director::getInstance()->reset();
    QZ_OnesData::destroyInstance();
    QZ_Message::sharedQZ_Message()->clearCalls();
    SocketManager::getInstance()->flush();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
