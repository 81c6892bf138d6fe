// Random bodies for the replies the charts screen, the head-picture popup and the gallery read, in
// random sequences: each input opens the charts screen over one running scene and hands every
// message to the registry (the managers first, then the screen); afterwards the screen walks every
// tab, and the head-picture popup and every gallery page are built from what the talent and
// gallery replies left.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/General/QZ_DataShowPic.h"
#include "Game/General/QZ_TalentData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_ChartsManager.h"
#include "Game/Social/QZ_LayerChangePic.h"
#include "Game/Social/QZ_LayerCharts.h"
#include "Game/Social/QZ_LayerShowPic.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_ChartsManager::destroyInstance();
    QZ_TalentData::destroyInstance();
    QZ_DataShowPic::destroyInstance();
    QZ_TeamData::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endScreenInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint16_t> kNumbers = [] {
        fuzzsupport::shippedScreens("qz_fuzz_charts_screens_");
        return std::vector<uint16_t>{15103, 15106, 15108, 15111, 17402, 11602, 11603};
    }();
    if (size < 1 || size > 60000) return 0;
    engine::Director* director = engine::Director::getInstance();
    fuzzsupport::runScene(true);
    QZ_ChartsManager::getInstance();
    QZ_TalentData::getInstance();
    QZ_DataShowPic::getInstance();
    engine::Scene* scene = director->getRunningScene();
    QZ_LayerCharts* charts = QZ_LayerCharts::create();
    scene->addChild(charts);
    fuzzsupport::forEachThroughRegistry(data, size, kNumbers);  // redraws and the claimed reward's popup take effect
    charts->onPowerClick(nullptr);
    director->mainLoop();
    charts->onCampClick(nullptr);
    director->mainLoop();
    scene->addChild(QZ_LayerChangePic::create());
    QZ_LayerShowPic* gallery = QZ_LayerShowPic::create();
    scene->addChild(gallery);
    using Tab = void (QZ_LayerShowPic::*)(engine::Ref*, unsigned int);
    const Tab tabs[] = {&QZ_LayerShowPic::onShuClicked,     &QZ_LayerShowPic::onWuClicked,
                        &QZ_LayerShowPic::onQunClicked,     &QZ_LayerShowPic::onEquipClicked,
                        &QZ_LayerShowPic::onDefenceClicked, &QZ_LayerShowPic::onHorseClicked,
                        &QZ_LayerShowPic::onTreasureClicked};
    for (Tab tab : tabs) {
        (gallery->*tab)(nullptr, 0);
        director->mainLoop();
    }
    teardown();
    return 0;
}
