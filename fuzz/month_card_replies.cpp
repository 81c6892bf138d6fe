// Random bodies for the month-card page's replies (information, buy, claim, bag), the page
// redrawn after each. The first byte of each message picks the number, the rest is its body.
#include <cstddef>
#include <cstdint>

#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_LayerEventMonthCard.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {
constexpr uint16_t kNumbers[] = {13302, 13304, 13306, 13308, 13310};

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_RoleData::destroyInstance();
    QZ_Message::sharedQZ_Message()->clearCalls();
    SocketManager::getInstance()->flush();
    engine::AutoreleasePool::getInstance()->clear();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool kReady = [] {
        fuzzsupport::tableRoot("qz_fuzz_month_card_replies_", "xml");
        return true;
    }();
    (void)kReady;
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    QZ_LayerEventMonthCard* page = QZ_LayerEventMonthCard::create();
    if (page) scene->addChild(page);
    fuzzsupport::forEachMessage(data, size, sizeof kNumbers / sizeof kNumbers[0],
                                [&](size_t index, const uint8_t* body, size_t length) {
                                    SocketResponse* r = fuzzsupport::response(kNumbers[index], body, length);
                                    if (page) page->onServerMsgRecv(nullptr, r);
                                    r->release();
                                    if (page) page->onResetWnd();
                                });
    teardown();
    return 0;
}
