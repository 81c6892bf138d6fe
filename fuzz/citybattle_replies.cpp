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
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/CityBattleLists.h"
#include "Game/CityWar/QZ_LayerCityBattleFightInfomation.h"
#include "Game/CityWar/QZ_LayerCityBattleFighte.h"
#include "Game/CityWar/QZ_LayerCityBattleMain.h"
#include "Game/CityWar/QZ_LayerCityBattleMap.h"
#include "Game/CityWar/QZ_LayerCityBattleRankList.h"
#include "Game/CityWar/QZ_LayerCityBattleRecord.h"
#include "Game/CityWar/QZ_LayerCityBattleResult.h"
#include "Game/CityWar/QZ_LayerCityBattleResultBuild.h"
#include "Game/CityWar/QZ_LayerCityBattleResultBuy.h"
#include "Game/CityWar/QZ_LayerCityBattleResultCompare.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// Exercises the city battle through four readers picked by the low bits of the first byte. Bit 0
// sends the rest to table() and ends there. Otherwise a scene is opened, bit 1 first gives the
// manager a replay, and bit 2 runs records() over the body. Bit 3 then hands the same body to the
// ten screens; without it the manager reads the body as its own replies. The folder kept here is
// set once by setUp(), before table() needs it.
std::string g_writable;

void setUp() {
    g_writable = fuzzsupport::shippedScreens("qz_fuzz_citybattle_");
    // The result isn't checked, so a folder that already exists is no obstacle.
    mkdir((g_writable + "xml").c_str(), 0700);
}

// The city table from the input (read from the writable folder first), then its look-ups.
void table(const uint8_t* data, size_t size) {
    // The file has to be in place before getInstance() below; table() also destroys the manager
    // when done, so each table meets a new one.
    fuzzsupport::writeFile(g_writable + "xml/citybattle_name.xml", data, size);
    QZ_CityBattleData* battle = QZ_CityBattleData::getInstance();
    // The ids come from the manager's own list, yet the info for an id may still be null and is
    // tested.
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
    // Reading starts at the third byte of the body, past its first two.
    buffer.SetReadPos(2);
    // One reader serves all the calls below, so each starts where the one before it stopped, and
    // changing their order changes which bytes each gets.
    ReplyReader r(buffer);
    CB_CityDetail::create()->query(r);
    CB_FightInfomation::create()->query(r);
    // Both list reads and the guard prices are given this same array, so the later ones meet what
    // the earlier ones left in it.
    engine::Array* list = engine::Array::create();
    CityBattleLists::read<CB_RankInfo>(r, list, true);
    CityBattleLists::read<CB_GuildMemberInfo>(r, list, false);
    CityBattleKit::readDetail(r);
    CityBattleKit::readGuardPrices(r, list);
    CityBattleKit::readSchedulePush(r, CB_FightInfomation::create());
}

// The module's numbers as the screens receive them.
const uint16_t kScreenNumbers[] = {15206, 15212, 15214, 15216, 15220, 15222, 15224, 15226, 15228,
                                   15230, 15232, 15233, 15234, 15235, 15238, 15239, 15242, 15244};

// Every screen of the battle on one window, each handed the messages its numbers bring.
void screens(const uint8_t* data, size_t size, engine::Scene* scene) {
    QZ_LayerWindow* holder = QZ_LayerWindow::create();
    scene->addChild(holder);
    // Six of the screens are given this one detail and two share the info below, while the rank
    // list gets null and the map takes nothing.
    CB_CityDetail* detail = CB_CityDetail::create();
    detail->setCityID(10001);
    CB_FightInfomation* info = CB_FightInfomation::create();
    // Each screen keeps its own lists: the compare screen holds fighters, the build screen prices.
    engine::Array* attackers = engine::Array::create();
    engine::Array* defenders = engine::Array::create();
    engine::Array* prices = engine::Array::create();
    auto* map = QZ_LayerCityBattleMap::create();
    auto* main = QZ_LayerCityBattleMain::create(detail, "");
    auto* fight = QZ_LayerCityBattleFighte::create(detail);
    auto* result = QZ_LayerCityBattleResult::create(detail);
    auto* buy = QZ_LayerCityBattleResultBuy::create(detail);
    auto* compare = QZ_LayerCityBattleResultCompare::create(attackers, defenders, detail);
    auto* build = QZ_LayerCityBattleResultBuild::create(detail, prices, 0);
    auto* ranks = QZ_LayerCityBattleRankList::create(nullptr);
    auto* schedule = QZ_LayerCityBattleFightInfomation::create(info);
    auto* record = QZ_LayerCityBattleRecord::create(info);
    // Being children of the holder keeps all ten alive while the callback below uses their plain
    // pointers.
    for (QZ_LayerWindow* w : std::initializer_list<QZ_LayerWindow*>{map, main, fight, result, buy, compare, build, ranks,
                                                                    schedule, record})
        holder->addChild(w);
    // The number is ignored: every message goes to all ten screens in this fixed order, whichever
    // of them it concerns.
    fuzzsupport::forEachResponse(data, size, kScreenNumbers, [&](uint16_t, SocketResponse* response) {
        map->onServerMsgRecv(nullptr, response);
        main->onServerMsgRecv(nullptr, response);
        fight->onServerMsgRecv(nullptr, response);
        result->onServerMsgRecv(nullptr, response);
        buy->onServerMsgRecv(nullptr, response);
        compare->onServerMsgRecv(nullptr, response);
        build->onServerMsgRecv(nullptr, response);
        ranks->onServerMsgRecv(nullptr, response);
        schedule->onServerMsgRecv(nullptr, response);
        record->onServerMsgRecv(nullptr, response);
    });
    fuzzsupport::frames(3);
    // The screens go only after the frames above have run, so work they put off until a frame is
    // done while they still exist.
    holder->removeFromParentAndCleanup(true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUp(), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    // A first byte of 1 or 15 ends here, since this bit outranks the others. The scene isn't
    // opened for a table.
    if (data[0] & 1) {
        table(data + 1, size - 1);
        return 0;
    }
    engine::Scene* scene = fuzzsupport::runScene(false);
    QZ_CityBattleData* battle = QZ_CityBattleData::getInstance();
    // These bits add up: 6 gives a replay, then the records, then the manager's replies, while 14
    // ends with the screens instead.
    if (data[0] & 2) {
        CB_Replay* replay = CB_Replay::create();
        // With bit 0 clear and bit 1 set, the record id is one of 2, 6, 10 and so on up to 254.
        replay->setRecordUID(data[0]);
        battle->cs_family_city_fight_replay(replay);
    }
    if (data[0] & 4) records(data + 1, size - 1);
    // This branch does its own clean-up and returns, so the body isn't read again as the manager's
    // replies.
    if (data[0] & 8) {
        screens(data + 1, size - 1, scene);
        engine::Director::getInstance()->reset();
        QZ_CityBattleData::destroyInstance();
        QZ_Message::sharedQZ_Message()->clearCalls();
        SocketManager::getInstance()->flush();
        engine::AutoreleasePool::getInstance()->clear();
        return 0;
    }
    fuzzsupport::forEachOwnReply(battle, data + 1, size - 1);
    engine::Director::getInstance()->reset();
    QZ_CityBattleData::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
