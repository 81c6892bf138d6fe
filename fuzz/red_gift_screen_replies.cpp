// Random bodies for the red-packet manager's replies and pushes, fed to its open screens: the
// hub's gifting page (its presses registered again after each message, so friend lists and logs
// push the send, received and log screens), the rules popup, and the reward popups that opened
// packets push on the hub, all redrawn and the count-down ticked after each message. The first
// byte of each message picks the number, the rest is its body.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerEventGift.h"
#include "Game/Activity/QZ_LayerGiftRules.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_EventGiftData::destoryInstance();
    QZ_RoleData::destroyInstance();
    QZ_Message::sharedQZ_Message()->clearCalls();
    SocketManager::getInstance()->flush();
    engine::AutoreleasePool::getInstance()->clear();
}

// Every window among the node's children, redrawn (the lists reload and make their cells).
void redrawWindows(engine::Node* node) {
    if (!node || !node->getChildren()) return;
    std::vector<QZ_LayerWindow*> windows;
    for (engine::Ref* o : *node->getChildren())
        if (auto* w = dynamic_cast<QZ_LayerWindow*>(o)) windows.push_back(w);
    for (QZ_LayerWindow* w : windows) w->onResetWnd();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<fuzzsupport::ReplyTarget> kTargets = [] {
        fuzzsupport::tableRoot("qz_fuzz_red_gift_screen_replies_", "xml");
        std::vector<fuzzsupport::ReplyTarget> t;
        fuzzsupport::addReplyTargets<QZ_EventGiftData>(t);
        teardown();
        return t;
    }();
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    QZ_LayerAllEvent* hub = QZ_LayerAllEvent::create();
    QZ_LayerEventGift* page = QZ_LayerEventGift::create();
    if (hub) scene->addChild(hub);
    if (hub && page) hub->addChild(page);
    if (page) page->onDetailClick(nullptr);
    fuzzsupport::forEachMessage(data, size, kTargets.size(), [&](size_t index, const uint8_t* body, size_t length) {
        if (page) {
            page->OnSendClick(nullptr);
            page->OnRecordClick(nullptr);
            page->OnOpenedClick(nullptr);
        }
        SocketResponse* r = fuzzsupport::response(kTargets[index].number, body, length);
        kTargets[index].manager()->onServerMsgRecv(nullptr, r);
        r->release();
        if (page) {
            page->tick(0.2f);
            page->onResetWnd();
            redrawWindows(page);
        }
        redrawWindows(hub);
    });
    teardown();
    return 0;
}
