// Random bodies for the unrivaled mode's and the wanted tasks' replies in random sequences, heard
// by their screens: each input opens the map with the dungeon popup and the line-up over it, and
// the wanted main screen with a start popup, then hands every message to the registry, which
// gives it to the managers first and then to the screens (the fight hand-over of 15711 and the
// reward preview of 17613 among them).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Arena/QZ_LayerUnrivaledChapter.h"
#include "Game/Arena/QZ_LayerUnrivaledPrepare.h"
#include "Game/Arena/QZ_LayerWantedMain.h"
#include "Game/Arena/QZ_NodeChapterFight.h"
#include "Game/Arena/QZ_NodeWantedIntro.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/Campaign/WantedServerInfo.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

void openScreens(uint8_t dungeon) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    QZ_LayerWindow* host = QZ_LayerWindow::create();
    scene->addChild(host);
    QZ_NodeChapterFight::m_nLayerOrder = 0;
    if (QZ_LayerUnrivaledChapter* map = QZ_LayerUnrivaledChapter::create()) {
        host->pushLayer(map, false);
        if (QZ_NodeChapterFight* popup = QZ_NodeChapterFight::create(1 + dungeon % 7)) {
            map->pushLayer(popup, false);
            popup->onFightClick(nullptr, 0);
        }
    }
    QZ_LayerWindow* other = QZ_LayerWindow::create();
    scene->addChild(other);
    if (QZ_LayerWantedMain* wanted = QZ_LayerWantedMain::create()) {
        other->pushLayer(wanted, false);
        WantedServerInfo* task = WantedServerInfo::create();
        task->setTaskId(1);
        if (QZ_NodeWantedIntro* intro = QZ_NodeWantedIntro::create()) {
            intro->setInfo(task);
            wanted->pushLayer(intro, false);
        }
    }
}

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_UnrivaledManager::DestoryInstance();
    QZ_DataWanted::destroyInstance();
    QZ_GerManager::destroyInstance();
    QZ_TeamData::destroyInstance();
    ItemManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endScreenInput();
    QZ_NodeChapterFight::m_nLayerOrder = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint16_t> kNumbers = [] {
        fuzzsupport::shippedScreens("qz_fuzz_unrivaled_screens_");
        std::vector<uint16_t> n = QZ_UnrivaledManager::getInstance()->getReplyNumbers();
        for (uint16_t w : QZ_DataWanted::getInstance()->getReplyNumbers()) n.push_back(w);
        teardown();
        return n;
    }();
    if (size < 2 || size > 60000) return 0;
    fuzzsupport::runScene(true);
    QZ_UnrivaledManager::getInstance();  // registered before the screens, as the loading makes them
    QZ_DataWanted::getInstance();
    openScreens(data[0]);
    fuzzsupport::forEachThroughRegistry(data + 1, size - 1, kNumbers);
    teardown();
    return 0;
}
