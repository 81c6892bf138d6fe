// Random bodies for every reply and push handler of the generals' data managers: the first byte
// picks the message, the rest is its body, handed to the manager as the registry would.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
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

// Builds a table pairing each message number with a function that hands a response to its manager,
// then plays the input through it. The functions capture nothing and call getInstance() only on
// delivery, so the table, built once, stays valid although the managers are destroyed after every
// input. State therefore builds up between the messages of one input but not from one input to the
// next.
struct Target {
    uint16_t number;
    void (*deliver)(SocketResponse*);
};

// A template, so the managers need no common base, only an onServerMsgRecv that accepts these
// arguments.
template <class Manager>
void deliverTo(Manager* manager, SocketResponse* response) {
    manager->onServerMsgRecv(nullptr, response);
}

// Adds one row per number and manager, without merging: a number listed by two managers gets two
// rows, each delivering to its own.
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
    // An empty input has no byte to pick a message with; 60000 bytes are still accepted.
    if (size < 1 || size > 60000) return 0;
    fuzzsupport::forEachResponse(data, size, kTargets, [](const Target& t, SocketResponse* response) {
        t.deliver(response);
    });
    QZ_GerManager::destroyInstance();
    QZ_StarGerManager::destroyInstance();
    QZ_CallGeneralData::destroyInstance();
    QZ_TalentData::destroyInstance();
    QZ_DataShowPic::destroyInstance();
    EvolutionManager::destoryInstance();
    // The stores from here to WarningManager have no rows in targets(), but are dropped too so
    // that nothing a handler left in them reaches the next input.
    ItemManager::destroyInstance();
    QZ_TeamData::destroyInstance();
    QZ_DataWanted::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    WarningManager::destroyInstance();
    QZ_Message::sharedQZ_Message()->clearCalls();
    // Has to follow the destroyInstance() calls, or registrations cleared by them would stay until
    // a later flush.
    SocketManager::getInstance()->flush();  // drops the cleared registrations
    // Comes last so that objects autoreleased by the handlers or by the cleanup above are let go
    // within this input.
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
