// Random bodies for the rebate replies (11952, 11956), read by the gift-money manager and then by
// the rebate page and a row that claimed, open on the running scene over the shipped layouts. The
// first byte picks the message, a 16-bit length the body's size; several messages per input, so
// a refresh may bring ids the page has no row for, and each input ends with drawn frames (the
// list's countdown).
#include <cstddef>
#include <cstdint>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_GiftMoneyActivityUint.h"
#include "Game/Activity/QZ_GiftMoneyManager.h"
#include "Game/Activity/QZ_MainLayerGiftMoney.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

const uint16_t kNumbers[] = {11952, 11956};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzzsupport::shippedScreens("qz_fuzz_giftmoney_"), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = fuzzsupport::runScene(false);
    QZ_GiftMoneyManager* manager = QZ_GiftMoneyManager::getInstance();
    QZ_LayerWindow* base = QZ_LayerWindow::create();
    scene->addChild(base);
    QZ_MainLayerGiftMoney* page = nullptr;
    QZ_GiftMoneyActivityUint* row = QZ_GiftMoneyActivityUint::create();
    if (row) {
        row->retain();
        base->pushLayer(row, false);
        row->onClickCollect(nullptr);
    }
    fuzzsupport::forEachResponse(data, size, kNumbers, [&](uint16_t, SocketResponse* response) {
        manager->onServerMsgRecv(nullptr, response);
        if (page) page->onServerMsgRecv(nullptr, response);
        if (row) row->onServerMsgRecv(nullptr, response);
        if (!page && (page = QZ_MainLayerGiftMoney::create())) {  // made on the first reply's list
            page->retain();
            base->pushLayer(page, false);
        }
        if (row) row->setActivityID(static_cast<uint8_t>(row->getActivityID() + 1));
    });
    fuzzsupport::frames(4);
    engine::safeRelease(page);
    engine::safeRelease(row);
    engine::Director::getInstance()->reset();
    QZ_GiftMoneyManager::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
