// Random bodies for the public notice reply 10303 and the gift-code reply 12202: the first byte
// picks the message, the rest is its body, handed to its reader as the registry would.
#include <cstddef>
#include <cstdint>

#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Login/QZ_LayerSettingMain.h"
#include "Game/Login/QZ_PublicNoticeData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool kQuiet = [] {
        engine::setConsoleLogging(false);
        return true;
    }();
    (void)kQuiet;
    if (size < 1 || size > 60000) return 0;
    const uint8_t* body = data + 1;
    size_t length = size - 1;
    switch (data[0] % 3) {
    case 0: {
        // Twice, so that the second reply meets the notices of the first.
        for (int round = 0; round < 2; ++round) {
            SocketResponse* response = fuzzsupport::response(10303, body, length);
            QZ_PublicNoticeData::getInstance()->onServerMsgRecv(nullptr, response);
            response->release();
        }
        QZ_PublicNoticeData* store = QZ_PublicNoticeData::getInstance();
        (void)store->getTopNotice();
        (void)store->getContentNotice();
        (void)store->getMaxNoticeId();
        QZ_PublicNoticeData::destroyInstance();
        break;
    }
    case 1: {
        SocketResponse* response = fuzzsupport::response(12202, body, length);
        uint16_t number = 0;
        engine::Array* rewards = QZ_LayerSettingMain::readGiftRewards(response->startReading(number));
        if (rewards->count() > 5 + length / 6 * 2) __builtin_trap();  // more entries than the bytes hold
        response->release();
        break;
    }
    default: {
        SocketResponse* response = fuzzsupport::response(12202, body, length);
        uint16_t number = 0;
        static QZ_LayerSettingMain* screen = [] {
            auto* made = new QZ_LayerSettingMain();
            made->init();
            return made;
        }();
        screen->sc_gift_request(response->startReading(number));
        screen->removeAllChildren();  // the reward popup it pushed
        response->release();
        break;
    }
    }
    QZ_Message::sharedQZ_Message()->clearCalls();
    SocketManager::getInstance()->flush();  // drops the cleared registrations
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
