// Random bodies for every message the role reads, in random sequences, through its one dispatch
// entry; afterwards the accessors and texts that depend on what was stored.
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/SocketConnection.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

void setUp() {
    engine::setConsoleLogging(false);
    char folder[] = "/tmp/qz_fuzz_role_XXXXXX";
    if (!mkdtemp(folder)) abort();
    engine::FileUtils::getInstance()->setWritablePath(std::string(folder) + "/");
    engine::FileUtils::getInstance()->setResourceRoot(std::string(folder) + "/res/");
    SocketConnection::get().setSendHook([](SocketRequest*) {});  // requests go nowhere
}

// One message as the receive thread stores it: count, flag, number, fields.
void deliver(QZ_RoleData* role, uint16_t number, const uint8_t* body, size_t size) {
    SocketResponse* response = new SocketResponse(nullptr);
    SerBuffer* b = response->getBuffer();
    b->WriteUINT16(static_cast<uint16_t>(size + 5));
    b->WriteUINT8(0);
    b->WriteUINT16(number);
    b->Write(body, static_cast<uint32_t>(size));
    role->onServerMsgRecv(nullptr, response);
    response->release();
}

}  // namespace

// The input is a sequence of (message index, body length, body) triples.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUp(), true);
    (void)ready;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    const std::vector<uint16_t>& numbers = QZ_RoleData::registeredNumbers();
    size_t at = 0;
    while (at + 2 <= size) {
        uint16_t number = numbers[data[at] % numbers.size()];
        size_t length = std::min<size_t>(data[at + 1], size - at - 2);
        deliver(role, number, data + at + 2, length);
        at += 2 + length;
    }
    role->getNumChangeShow(role->getCoin());
    role->showVipMessage(true);
    role->getVipLevelUpPay();
    role->getNowBuyLimit(kBuyTimesCoin);
    role->getRebornUpTemByNum();
    QZ_Message::sharedQZ_Message()->clearCalls();
    if (size && data[0] == 0xFF) {
        QZ_RoleData::destroyInstance();
        SocketManager::getInstance()->flush();  // what the next frame would do
    }
    return 0;
}
