// Random bodies for the city battle manager's fifteen numbers in random sequences, and for the
// records the screens read; an input whose first byte is odd is read as the city table instead.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/ReplyReader.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CB_FightInfomation.h"
#include "Game/CityWar/CB_GuildMemberInfo.h"
#include "Game/CityWar/CB_RankInfo.h"
#include "Game/CityWar/CB_Replay.h"
#include "Game/CityWar/CityBattleLists.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

std::string g_writable;

std::string shippedResources() {
    std::string file = __FILE__;
    return file.substr(0, file.rfind('/')) + "/../resources/";
}

void setUp() {
    engine::setConsoleLogging(false);
    g_writable = fuzzsupport::makeTempFolder("qz_fuzz_citybattle_");
    mkdir((g_writable + "xml").c_str(), 0700);
    engine::FileUtils::getInstance()->setWritablePath(g_writable);
    engine::FileUtils::getInstance()->setResourceRoot(shippedResources());
    SocketConnection::get().setSendHook([](SocketRequest*) {});  // requests go nowhere
    QZ_GameLoaders::registerAll();
}

// The city table from the input (read from the writable folder first), then its look-ups.
void table(const uint8_t* data, size_t size) {
    fuzzsupport::writeFile(g_writable + "xml/citybattle_name.xml", data, size);
    QZ_CityBattleData* battle = QZ_CityBattleData::getInstance();
    for (uint32_t id : battle->getCityIDList()) {
        if (CB_BuffInfo* info = battle->getCityInfoByID(id)) info->isArround(id);
        battle->getCityNameByLevel(id);
        battle->getAttackByBuffLevel(id);
    }
    QZ_CityBattleData::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
}

// The screens' records and lists on one body.
void records(const uint8_t* data, size_t size) {
    SerBuffer buffer;
    buffer.Write(data, static_cast<uint32_t>(size));
    buffer.SetReadPos(2);
    ReplyReader r(buffer);
    CB_CityDetail::create()->query(r);
    CB_FightInfomation::create()->query(r);
    engine::Array* list = engine::Array::create();
    CityBattleLists::read<CB_RankInfo>(r, list, true);
    CityBattleLists::read<CB_GuildMemberInfo>(r, list, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUp(), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    if (data[0] & 1) {
        table(data + 1, size - 1);
        return 0;
    }
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    QZ_CityBattleData* battle = QZ_CityBattleData::getInstance();
    if (data[0] & 2) {
        CB_Replay* replay = CB_Replay::create();
        replay->setRecordUID(data[0]);
        battle->cs_family_city_fight_replay(replay);
    }
    if (data[0] & 4) records(data + 1, size - 1);
    const std::vector<uint16_t> numbers = battle->getReplyNumbers();
    fuzzsupport::forEachMessage(data + 1, size - 1, numbers.size(), [&](size_t index, const uint8_t* body, size_t length) {
        SocketResponse* response = fuzzsupport::response(numbers[index], body, length);
        battle->onServerMsgRecv(nullptr, response);
        response->release();
    });
    engine::Director::getInstance()->reset();
    QZ_CityBattleData::destroyInstance();
    QZ_Message::sharedQZ_Message()->clearCalls();
    SocketManager::getInstance()->flush();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
