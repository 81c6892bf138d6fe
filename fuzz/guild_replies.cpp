// Random bodies for every reply and push handler of the guild managers (the guild and its
// shipyard, the guild war, boss, science, shop and storage, the garrison and force store): the first byte of each message
// picks the number, the rest is its body, handed over as the registry would. Several messages an
// input, so what one leaves (members, fighters, entries) reaches the next; each input starts with
// new managers over a running scene, and everything they made goes with the teardown.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/QZ_UnionScienceData.h"
#include "Game/Guild/QZ_UnionShopData.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

std::vector<fuzzsupport::ReplyTarget> targets() {
    std::vector<fuzzsupport::ReplyTarget> out;
    fuzzsupport::addReplyTargets<QZ_GuildDataManager>(out);
    fuzzsupport::addReplyTargets<QZ_UnionWarDataManager>(out);
    fuzzsupport::addReplyTargets<QZ_UnionBossData>(out);
    fuzzsupport::addReplyTargets<QZ_UnionScienceData>(out);
    fuzzsupport::addReplyTargets<QZ_UnionShopData>(out);
    fuzzsupport::addReplyTargets<QZ_UnionStorageData>(out);
    fuzzsupport::addReplyTargets<QZ_GuildPillageData>(out);
    return out;
}

void teardown() {
    engine::Director::getInstance()->reset();
    fuzzsupport::destroyGuildStores();
    QZ_ChatDataManager::destroyInstance();
    fuzzsupport::destroyPlayerStores();
    fuzzsupport::endInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<fuzzsupport::ReplyTarget> kTargets =
        fuzzsupport::tableSetUp("qz_fuzz_guild_replies_", "xml", targets, teardown);
    if (size < 1 || size > 60000) return 0;
    fuzzsupport::runScene(false);
    QZ_RoleData::getInstance()->setUID(1);
    fuzzsupport::forEachResponse(data, size, kTargets, [](const fuzzsupport::ReplyTarget& t, SocketResponse* r) {
        t.hear(r);
    });
    QZ_GuildDataManager* guild = QZ_GuildDataManager::getInstance();
    guild->reorderGuildMember();
    guild->checkArray();
    QZ_UnionStorageData::getInstance()->sortItemList();
    teardown();
    return 0;
}
