// Random bodies for every reply and push handler of the generals' data managers: the first byte
// picks the message, the rest is its body, handed to the manager as the registry would.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/General/EvolutionManager.h"
#include "Game/General/QZ_CallGeneralData.h"
#include "Game/General/QZ_DataShowPic.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/General/QZ_TalentData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/WarningManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace {

struct Target {
    uint16_t number;
    void (*deliver)(SocketResponse*);
};

template <class Manager>
void deliverTo(Manager* manager, SocketResponse* response) {
    manager->onServerMsgRecv(nullptr, response);
}

std::vector<Target> targets() {
    std::vector<Target> out;
    for (uint16_t n : QZ_GerManager::replyNumbers())
        out.push_back({n, [](SocketResponse* r) { deliverTo(QZ_GerManager::getInstance(), r); }});
    for (uint16_t n : QZ_StarGerManager::replyNumbers())
        out.push_back({n, [](SocketResponse* r) { deliverTo(QZ_StarGerManager::getInstance(), r); }});
    for (uint16_t n : QZ_CallGeneralData::replyNumbers())
        out.push_back({n, [](SocketResponse* r) { deliverTo(QZ_CallGeneralData::getInstance(), r); }});
    for (uint16_t n : QZ_TalentData::replyNumbers())
        out.push_back({n, [](SocketResponse* r) { deliverTo(QZ_TalentData::getInstance(), r); }});
    for (uint16_t n : {11602, 11603})
        out.push_back({n, [](SocketResponse* r) { deliverTo(QZ_DataShowPic::getInstance(), r); }});
    for (uint16_t n : {10479, 10638})
        out.push_back({n, [](SocketResponse* r) { deliverTo(EvolutionManager::getInstance(), r); }});
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<Target> kTargets = [] {
        engine::setConsoleLogging(false);
        return targets();
    }();
    if (size < 1 || size > 60000) return 0;
    // Several messages per input, so that state left by one reaches the next: each is a byte
    // choosing the target, a 16-bit body length and the body.
    size_t at = 0;
    for (int messages = 0; messages < 16 && at < size; ++messages) {
        const Target& t = kTargets[data[at++] % kTargets.size()];
        size_t length = 0;
        if (at + 2 <= size) length = (static_cast<size_t>(data[at]) << 8) | data[at + 1];
        at += 2;
        if (at > size) at = size;
        if (length > size - at) length = size - at;
        SocketResponse* response = new SocketResponse(nullptr);
        SerBuffer* b = response->getBuffer();
        b->WriteUINT16(static_cast<uint16_t>(5 + length));
        b->WriteUINT8(0);
        b->WriteUINT16(t.number);
        for (size_t i = 0; i < length; ++i) b->WriteUINT8(data[at + i]);
        at += length;
        t.deliver(response);
        response->release();
    }
    QZ_GerManager::destroyInstance();
    QZ_StarGerManager::destroyInstance();
    QZ_CallGeneralData::destroyInstance();
    QZ_TalentData::destroyInstance();
    QZ_DataShowPic::destroyInstance();
    EvolutionManager::destoryInstance();
    ItemManager::destroyInstance();
    QZ_TeamData::destroyInstance();
    QZ_DataWanted::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    WarningManager::destroyInstance();
    QZ_Message::sharedQZ_Message()->clearCalls();
    SocketManager::getInstance()->flush();  // drops the cleared registrations
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
