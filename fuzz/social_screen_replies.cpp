// Random bodies for the replies the friend and invitation screens read, in random sequences: each
// input opens the friend list, the add screen and the invitation screen over one running scene,
// then hands every message to the registry, which gives it to the friend manager and the role
// first and then to the screens, as the server's replies and pushes would come.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/QZ_WeChatManager.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/FriendIds.h"
#include "Game/Social/InviteIds.h"
#include "Game/Social/QZ_FriendManager.h"
#include "Game/Social/QZ_LayerFriend.h"
#include "Game/Social/QZ_LayerFriendAdd.h"
#include "Game/Social/QZ_LayerInviteHelp.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "SinaWeibo/WeiboManager.h"

namespace {

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_FriendManager::destroyInstance();
    QZ_MoneyEevntManager::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_TeamData::destroyInstance();
    QZ_WeChatManager::destroyInstance();
    WeiboManager::destroy();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endScreenInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace FriendIds;
    static const std::vector<uint16_t> kNumbers = [] {
        fuzzsupport::shippedScreens("qz_fuzz_social_screens_");
        return std::vector<uint16_t>{kListReply,  kAddListReply, kAddReply,   kExploreReply, kDeleteReply, kNew,
                                     InviteIds::kInfoReply, InviteIds::kInputCodeReply, InviteIds::kListReply};
    }();
    if (size < 1 || size > 60000) return 0;
    engine::Director* director = engine::Director::getInstance();
    fuzzsupport::runScene(true);
    QZ_FriendManager::getInstance();
    QZ_RoleData::getInstance()->setLevel(30);
    engine::Scene* scene = director->getRunningScene();
    scene->addChild(QZ_LayerFriend::create());
    scene->addChild(QZ_LayerFriendAdd::create());
    scene->addChild(QZ_LayerInviteHelp::create());
    fuzzsupport::forEachThroughRegistry(data, size, kNumbers);  // redraws and pushes take effect
    teardown();
    return 0;
}
