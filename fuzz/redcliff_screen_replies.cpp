// Random bodies for the replies and pushes the red cliff battle map, its chooser and its island
// detail read, in random sequences: each input opens the three over one running scene on the
// shipped layouts, then hands every message to the registry, which gives it to the data manager
// first and then to the screens, as the server's messages would come (ships redrawn and sailed,
// panels opened and closed by the answers).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_LayerRedChiffMain.h"
#include "Game/RedCliff/QZ_NodeChooseShip.h"
#include "Game/RedCliff/QZ_NodeIslandDetail.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint16_t> kNumbers = [] {
        fuzzsupport::shippedScreens("qz_fuzz_redcliff_screens_");
        return std::vector<uint16_t>{16418, 16427, 16428, 16434, 16437, 16441, 16445, 16447, 16448,
                                     16449, 16455, 16469, 16473, 16476, 16480, 16482, 16423, 16432};
    }();
    if (size < 1 || size > 60000) return 0;
    engine::Director* director = engine::Director::getInstance();
    fuzzsupport::runScene(true);
    QZ_DataRedCliff::getInstance();
    QZ_RoleData::getInstance()->setUID(data[0]);
    engine::Scene* scene = director->getRunningScene();
    QZ_LayerRedChiffMain* map = QZ_LayerRedChiffMain::create();
    scene->addChild(map);
    map->pushLayer(QZ_NodeChooseShip::create(), false);
    map->pushLayer(QZ_NodeIslandDetail::create(10002, data[0] & 1), false);
    fuzzsupport::forEachThroughRegistry(data + 1, size - 1, kNumbers);
    director->reset();
    QZ_DataRedCliff::destroyInstance();
    QZ_GuildDataManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endScreenInput();
    return 0;
}
