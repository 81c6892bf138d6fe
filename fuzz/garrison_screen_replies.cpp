// Random bodies for the garrison's replies and push in random sequences, heard by its screens:
// each input opens the main screen (with its map), the boss screen, the damage ranking, the
// chapter screen, the ranks and a rob confirmation over one running scene, then hands every
// message to the registry, which gives it to the store first and then to the screens' delegates
// and registrations (the rob, boss and chapter fights, pushes and rewards among them).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Guild/PillageMessages.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_LayerPillageBackground.h"
#include "Game/Guild/QZ_LayerPillageBossDamage.h"
#include "Game/Guild/QZ_LayerPillageDungeon.h"
#include "Game/Guild/QZ_LayerPillageRank.h"
#include "Game/Guild/QZ_NodePillageBoss.h"
#include "Game/Guild/QZ_NodePillageConfirm.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

void openScreens() {
    QZ_RoleData::getInstance()->setUID(1);
    QZ_RoleData::getInstance()->setClan(1);
    QZ_GuildPillageData* store = QZ_GuildPillageData::getInstance();
    store->setstage(PillageMsg::kBattleStage);
    QZ_LayerWindow* host = fuzzsupport::hostWindow();
    QZ_LayerPillageBackground* main = QZ_LayerPillageBackground::create();
    fuzzsupport::open(host, main);
    if (main) {
        fuzzsupport::open(main, QZ_NodePillageBoss::create());
        fuzzsupport::open(main, QZ_LayerPillageDungeon::create(store->getChapterTemplateById(1), QZ_LayerPillageDungeon::kType));
    }
    fuzzsupport::open(host, QZ_LayerPillageBossDamage::create());
    fuzzsupport::open(host, QZ_LayerPillageRank::create());
    QZ_NodePillageConfirm::m_sNodeCount = 0;
    fuzzsupport::open(host, QZ_NodePillageConfirm::create(1));
}

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_GuildPillageData::destroyInstance();
    QZ_UnionBossData::destoryInstance();
    QZ_GuildDataManager::destroyInstance();
    QZ_UnrivaledManager::DestoryInstance();
    QZ_MoneyEevntManager::destroyInstance();
    QZ_ChatDataManager::destroyInstance();
    QZ_TeamData::destroyInstance();
    fuzzsupport::destroyPlayerStores();
    fuzzsupport::endScreenInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint16_t> kNumbers =
        fuzzsupport::screenSetUp("qz_fuzz_garrison_screens_",
            [] { return QZ_GuildPillageData::getInstance()->getReplyNumbers(); }, teardown);
    if (size < 1 || size > 60000) return 0;
    fuzzsupport::runScene(true);
    openScreens();
    fuzzsupport::forEachThroughRegistry(data, size, kNumbers);
    teardown();
    return 0;
}
