// Random bodies for the month-card page's replies (information, buy, claim, bag), the page
// redrawn after each. The first byte of each message picks the number, the rest is its body.
#include <cstddef>
#include <cstdint>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_LayerEventMonthCard.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {
constexpr uint16_t kNumbers[] = {13302, 13304, 13306, 13308, 13310};

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endInput();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool kReady = [] {
        fuzzsupport::tableRoot("qz_fuzz_month_card_replies_", "xml");
        return true;
    }();
    (void)kReady;
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = fuzzsupport::runScene(false);
    QZ_LayerEventMonthCard* page = QZ_LayerEventMonthCard::create();
    if (page) scene->addChild(page);
    fuzzsupport::forEachResponse(data, size, kNumbers, [&](uint16_t, SocketResponse* r) {
        if (page) page->onServerMsgRecv(nullptr, r);
        if (page) page->onResetWnd();
    });
    teardown();
    return 0;
}
