// Random bodies for the sharing and rebirth replies: the binding reward (11811) to the microblog
// manager, the share reward (11813) to an open share popup, the rebirth result (16602) to the
// rebirth screen, in random sequences; then the frame that run what the replies scheduled.
#include <cstddef>
#include <cstdint>

#include "Common/SocketManager.h"
#include "Game/Role/QZ_LayerRebornMain.h"
#include "Game/Role/QZ_RoleTypes.h"
#include "Game/UI/QZ_Message.h"
#include "SinaWeibo/QZ_LayerWeiboShare.h"
#include "SinaWeibo/WeiboIds.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "FuzzSupport.h"

namespace {

void setUp() {
    fuzzsupport::tableRoot("qz_fuzz_share_", "xml");
    WeiboManager::getInstance();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUp(), true);
    (void)ready;
    // The screens are made for each input, so nothing they gather outlives it.
    QZ_LayerWeiboShare* share = QZ_LayerWeiboShare::create();
    QZ_LayerRebornMain* reborn = QZ_LayerRebornMain::create();
    static const uint16_t kNumbers[] = {weibo_ids::kBindReply, weibo_ids::kShareReply, RoleMsg::kReincarnationReply};
    fuzzsupport::forEachMessage(data, size, 3, [share, reborn](size_t target, const uint8_t* body, size_t length) {
        SocketResponse* r = fuzzsupport::response(kNumbers[target], body, length);
        if (target == 0) WeiboManager::getInstance()->onServerMsgRecv(nullptr, r);
        if (target == 1 && share) share->onServerMsgRecv(nullptr, r);
        if (target == 2 && reborn) reborn->onServerMsgRecv(nullptr, r);
        r->release();
    });
    engine::Director::getInstance()->getScheduler()->update(1.0f / 60);
    QZ_Message::sharedQZ_Message()->clearCalls();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
