// Random bodies for the extreme challenge's replies and pushes (its manager's sixteen numbers),
// then its look-ups; an input whose first byte is odd is read as the two tables instead.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/QZ_XmlReader.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

void setUp() {
    engine::setConsoleLogging(false);
    engine::FileUtils::getInstance()->setWritablePath(fuzzsupport::makeTempFolder("qz_fuzz_extreme_"));
    engine::FileUtils::getInstance()->setResourceRoot(fuzzsupport::shippedResources());
    SocketConnection::get().setSendHook([](SocketRequest*) {});  // requests go nowhere
    QZ_GameLoaders::registerAll();
}

void tables(const uint8_t* data, size_t size) {
    QZ_XmlDoc doc(QZ_XmlReader::parseMemory(reinterpret_cast<const char*>(data), size));
    if (!doc) return;
    const xmlNode* root = QZ_XmlReader::root(doc);
    for (const ExtremeInfoTemplete& row : QZ_DataExtreme::readExtremeInfo(root)) (void)row.Title.size();
    for (const WinBoxTemplete& row : QZ_DataExtreme::readWinBoxInfo(root)) (void)row.Name.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUp(), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    if (data[0] & 1) {
        tables(data + 1, size - 1);
        return 0;
    }
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    QZ_DataExtreme* extreme = QZ_DataExtreme::getInstance();
    if (data[0] & 2) extreme->cs_extreme_boxWin_unLock(data[0] >> 4);
    const std::vector<uint16_t> numbers = extreme->getReplyNumbers();
    fuzzsupport::forEachMessage(data + 1, size - 1, numbers.size(), [&](size_t index, const uint8_t* body, size_t length) {
        SocketResponse* response = fuzzsupport::response(numbers[index], body, length);
        extreme->onServerMsgRecv(nullptr, response);
        response->release();
    });
    for (int32_t pos = 0; pos <= 5; ++pos) extreme->getBoxWinInfoByPos(pos);
    extreme->checkPosWinBoxOpening();
    extreme->getTitleByScore(extreme->getScore());
    extreme->getHuiZhangByScore(extreme->getScore());
    extreme->divisionIndex(extreme->getScore());
    engine::Director::getInstance()->reset();
    QZ_DataExtreme::destroyInstance();
    QZ_Message::sharedQZ_Message()->clearCalls();
    SocketManager::getInstance()->flush();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
