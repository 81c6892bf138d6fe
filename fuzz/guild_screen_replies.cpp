// Random bodies for the replies the guild's screens read, in random sequences: each input opens
// the guild list with a row, the hub (its buttons pressed, so it waits for their replies), the
// member screen, the request screen, both management popups, the notice, contribution and the
// log over one running scene, then hands every message to the registry, which gives it to the
// guild managers first and then to the screens, as the server's replies and pushes would come.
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
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_GuildTemplete.h"
#include "Game/Guild/QZ_LayerGuild.h"
#include "Game/Guild/QZ_LayerGuildAgreeList.h"
#include "Game/Guild/QZ_LayerGuildContribution.h"
#include "Game/Guild/QZ_LayerGuildDeclaration.h"
#include "Game/Guild/QZ_LayerGuildLog.h"
#include "Game/Guild/QZ_LayerGuildMain.h"
#include "Game/Guild/QZ_LayerGuildManager.h"
#include "Game/Guild/QZ_LayerGuildMember.h"
#include "Game/Guild/QZ_LayerGuildMemberManager.h"
#include "Game/Guild/QZ_NodeGuildAskNumber.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/QZ_UnionScienceData.h"
#include "Game/Guild/QZ_UnionShopData.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// The numbers the managers and the screens read.
std::vector<uint16_t> numbers() {
    std::vector<uint16_t> out = QZ_GuildDataManager::getInstance()->getReplyNumbers();
    for (uint16_t n : {uint16_t(10102), UnionShopMsg::kBuyNumReply, UnionShopMsg::kBuyReply, UnionShopMsg::kInfoReply,
                       UnionWarMsg::kFightInfoReply, UnionWarMsg::kFighterInfoReply, UnionWarMsg::kResultReply,
                       UnionScienceMsg::kInfoReply, UnionBossMsg::kBaseInfoReply, UnionStorageMsg::kInfoReply,
                       GuildMsg::kFightRankerListReply})
        out.push_back(n);
    return out;
}

void openScreens() {
    QZ_RoleData::getInstance()->setUID(1);
    QZ_RoleData::getInstance()->setClan(1);
    auto* g = new QZ_GuildTemplete();
    g->setGuildID(5);
    QZ_GuildDataManager::getInstance()->getGuildListArray()->addObject(g);
    g->release();
    QZ_LayerWindow* host = fuzzsupport::hostWindow();
    fuzzsupport::open(host, QZ_LayerGuild::create(kmGuildPageList));
    QZ_NodeGuildAskNumber* row = QZ_NodeGuildAskNumber::create(g, true);
    fuzzsupport::open(host, row);
    QZ_RoleData::getInstance()->setClan(0);
    row->onJoinClick(nullptr, 0);
    row->onCancelJoinClick(nullptr, 0);
    QZ_RoleData::getInstance()->setClan(1);
    QZ_LayerGuildMain* hub = QZ_LayerGuildMain::create();
    fuzzsupport::open(host, hub);
    hub->onMemberlicked(nullptr);
    hub->onRankClicked(nullptr);
    hub->onStorageClicked(nullptr, 0);
    hub->onTechnologyClicked(nullptr, 0);
    hub->onSecretShopClicked(nullptr, 0);
    QZ_UnionStorageData::getInstance()->setStorageMaxLen(1);
    hub->onTranscriptClicked(nullptr, 0);
    fuzzsupport::open(host, QZ_LayerGuildMember::create(kmGuildPageActivity));
    fuzzsupport::open(host, QZ_LayerGuildAgreeList::create());
    fuzzsupport::open(host, QZ_LayerGuildMemberManager::create("a", 2));
    fuzzsupport::open(host, QZ_LayerGuildManager::create());
    fuzzsupport::open(host, QZ_LayerGuildDeclaration::create());
    fuzzsupport::open(host, QZ_LayerGuildContribution::create());
    fuzzsupport::open(host, QZ_LayerGuildLog::create());
}

void teardown() {
    engine::Director::getInstance()->reset();
    fuzzsupport::destroyGuildStores();
    QZ_UnrivaledManager::DestoryInstance();
    QZ_MoneyEevntManager::destroyInstance();
    QZ_ChatDataManager::destroyInstance();
    QZ_TeamData::destroyInstance();
    fuzzsupport::destroyPlayerStores();
    fuzzsupport::endScreenInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint16_t> kNumbers = fuzzsupport::screenSetUp("qz_fuzz_guild_screens_", numbers, teardown);
    if (size < 1 || size > 60000) return 0;
    fuzzsupport::runScene(true);
    openScreens();
    fuzzsupport::forEachThroughRegistry(data, size, kNumbers);  // redraws, closes and pushes take effect
    teardown();
    return 0;
}
