// Random bodies for the buy-back and offline-reward replies (15502, 15506, 15508) over a small
// buy-back table: the first byte picks the message, a 16-bit length the body's size; several
// messages per input, so one reply's order and flags reach the next.
#include <cstddef>
#include <cstdint>

#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/ExploreManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"

namespace {

const uint16_t kNumbers[] = {15502, 15506, 15508};

void writeTables(const std::string& res) {
    const uint8_t table[] =
        "<root><inquire><inquireid>1</inquireid><inquiredec>a</inquiredec><inquireicon>a.png</inquireicon></inquire>"
        "<inquire></inquire><inquire><inquireid>2</inquireid></inquire>"
        "<inquire><inquireid>3</inquireid><inquiredec>c</inquiredec></inquire></root>";
    fuzzsupport::writeFile(res + "xml/explore.xml", table, sizeof(table) - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        writeTables(fuzzsupport::tableRoot("qz_fuzz_buyback_", "xml"));
        return true;
    }();
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    ExploreManager* manager = ExploreManager::getInstance();
    const size_t kCount = sizeof(kNumbers) / sizeof(kNumbers[0]);
    fuzzsupport::forEachMessage(data, size, kCount, [&](size_t index, const uint8_t* body, size_t length) {
        SocketResponse* response = fuzzsupport::response(kNumbers[index], body, length);
        manager->onServerMsgRecv(nullptr, response);
        response->release();
        // What the screens read after each reply.
        for (uint16_t i = 0; i < manager->getDataLength(); ++i)
            if (!manager->getDataByIndex(i) || !manager->getDataByIndex(i)->isBuyable()) __builtin_trap();
    });
    ExploreManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    QZ_Message::sharedQZ_Message()->clearCalls();
    SocketManager::getInstance()->flush();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
