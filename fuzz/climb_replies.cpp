// Random bodies for every reply the floor climb hears: the event manager's numbers and those of
// the lobby, the floor screen, the one-key dialog and the floor-pass popup, dispatched through the socket manager (so
// the manager reads first, as in the game) over the shipped layouts. Each message is followed by
// a frame, so redraws, replaced windows, pushed fight scenes and popups take effect before the
// next. Every screen and manager goes with the teardown.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_LayerHuaRong.h"
#include "Game/Dungeon/QZ_LayerHuarongQuick.h"
#include "Game/Dungeon/QZ_LayerHuarongReward.h"
#include "Game/Dungeon/QZ_NodeHuaRong.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

std::vector<uint16_t> numbers() {
    std::vector<uint16_t> out = QZ_EventManager::getInstence()->getReplyNumbers();
    for (uint16_t n : {11306, 11332, 11352, 11374, 11376}) out.push_back(n);
    return out;
}

void teardown() {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::getInstance()->clear();
    QZ_EventManager::destroyInstance();
    QZ_TeamData::destroyInstance();
    QZ_GerManager::destroyInstance();
    fuzzsupport::destroyPlayerStores();
    fuzzsupport::endScreenInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint16_t> kNumbers = fuzzsupport::screenSetUp("qz_fuzz_climb_replies_", numbers, teardown);
    if (size < 1 || size > 60000) return 0;
    engine::Director* director = engine::Director::getInstance();
    fuzzsupport::runScene(true);
    QZ_EventManager::getInstence();
    QZ_RoleData::getInstance()->setLevel(30);
    QZ_RoleData::getInstance()->setRoleIsMonthCard(data[0] & 1);
    fuzzsupport::open(fuzzsupport::hostWindow(), QZ_LayerHuaRong::create());
    QZ_NodeHuaRong* floor = QZ_NodeHuaRong::create();
    if (floor) {
        floor->setQuickFight(data[0] & 2);
        director->getRunningScene()->addChild(floor);
        floor->pushLayer(QZ_LayerHuarongQuick::create(), false);
    }
    QZ_LayerHuarongReward::showOnce(4);
    director->mainLoop();
    fuzzsupport::forEachThroughRegistry(data + 1, size - 1, kNumbers);
    teardown();
    return 0;
}
