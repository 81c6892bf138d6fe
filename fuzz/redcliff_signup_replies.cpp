// Random bodies for the replies and pushes the red cliff sign-up screens read, in random
// sequences: each input opens the begin screen in the PvP container with the first-win popup and
// the score list on it, and a preparation screen beside it, on the shipped layouts; every message
// goes to the registry, which gives it to the data manager first and then to the screens (the
// begin screen waiting, going idle, opening score lists, giving way to the preparation screen,
// which may give way to the battle map).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/SocketManager.h"
#include "FuzzSupport.h"
#include "Game/Arena/QZ_LayerPVP.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_LayerEntry.h"
#include "Game/RedCliff/QZ_LayerRankList.h"
#include "Game/RedCliff/QZ_NodeFirstWin.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint16_t> kNumbers = [] {
        fuzzsupport::shippedScreens("qz_fuzz_redcliff_signup_");
        return std::vector<uint16_t>{16411, 16413, 16415, 16416, 16418, 16441, 16442, 16460, 16463, 16464, 16468};
    }();
    if (size < 1 || size > 60000) return 0;
    engine::Director* director = engine::Director::getInstance();
    fuzzsupport::runScene(true);
    QZ_DataRedCliff::getInstance();
    QZ_RoleData::getInstance()->setUID(data[0]);
    engine::Scene* scene = director->getRunningScene();
    QZ_LayerPVP* container = QZ_LayerPVP::create(44, false);
    scene->addChild(container);
    if (QZ_LayerWindow* begin = container->getSubLayer()) {
        begin->pushLayer(QZ_NodeFirstWin::create(), false);
        begin->pushLayer(QZ_LayerRankList::create(), false);
    }
    QZ_LayerPVP* side = QZ_LayerPVP::create(45, false);
    scene->addChild(side);
    fuzzsupport::forEachThroughRegistry(data + 1, size - 1, kNumbers);
    director->reset();
    QZ_DataRedCliff::destroyInstance();
    QZ_GuildDataManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endScreenInput();
    return 0;
}
