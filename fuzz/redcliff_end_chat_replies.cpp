// Random bodies for the replies and pushes the red cliff kill list, end screen, chat list and
// phrase picker read, in random sequences over one main scene on the shipped layouts: each message
// goes through the registry (the data manager first, then the screens), then a new end screen is
// made from what the manager holds and the lists redraw, as the battle would show them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_LayerRedCliffChatMain.h"
#include "Game/RedCliff/QZ_LayerRedCliffChatSend.h"
#include "Game/RedCliff/QZ_NodeKillList.h"
#include "Game/RedCliff/QZ_NodeRedCliffEnd.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint16_t> kNumbers = [] {
        fuzzsupport::shippedScreens("qz_fuzz_redcliff_end_");
        return std::vector<uint16_t>{16411, 16418, 16432, 16441, 16471, 16473};
    }();
    if (size < 1 || size > 60000) return 0;
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(QZ_SceneMain::scene());
    director->mainLoop();
    QZ_DataRedCliff::getInstance();
    QZ_RoleData::getInstance()->setUID(data[0]);
    engine::Scene* scene = director->getRunningScene();
    auto* chat = QZ_LayerRedCliffChatMain::create();
    scene->addChild(chat);
    chat->pushLayer(QZ_LayerRedCliffChatSend::create(), false);
    scene->addChild(QZ_NodeKillList::create());
    engine::WeakRef<QZ_NodeRedCliffEnd> end(QZ_NodeRedCliffEnd::create());
    scene->addChild(end.get());
    fuzzsupport::forEachMessage(data + 1, size - 1, kNumbers.size(), [&](size_t index, const uint8_t* body, size_t length) {
        fuzzsupport::throughRegistry(kNumbers[index], body, length);
        if (QZ_NodeRedCliffEnd* old = end.get()) old->removeFromParentAndCleanup(true);
        end = QZ_NodeRedCliffEnd::create();
        if (end) director->getRunningScene()->addChild(end.get());
        director->mainLoop();
    });
    director->reset();
    QZ_DataRedCliff::destroyInstance();
    QZ_GuildDataManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endScreenInput();
    return 0;
}
