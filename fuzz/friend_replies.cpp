// Random bodies for the friend replies and the new-friend push (11702, 11707, 11709, 11721,
// 11731, 11740), in random sequences, so that lists left by one reach the next.
#include <cstddef>
#include <cstdint>

#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Social/FriendIds.h"
#include "Game/Social/QZ_FriendManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzzsupport::tableRoot("qz_fuzz_friend_", "xml"), true);
    (void)ready;
    using namespace FriendIds;
    static const uint16_t kNumbers[] = {kListReply, kAddListReply, kAddReply, kExploreReply, kDeleteReply, kNew};
    QZ_FriendManager* friends = QZ_FriendManager::getInstance();
    fuzzsupport::forEachResponse(data, size, kNumbers, [friends](uint16_t, SocketResponse* r) {
        friends->onServerMsgRecv(nullptr, r);
    });
    QZ_FriendManager::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_Message::sharedQZ_Message()->clearCalls();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
