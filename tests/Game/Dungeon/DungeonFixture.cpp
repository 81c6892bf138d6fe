/*
 * Gives the dungeon tests a known start and short ways to feed and inspect the game. Each test
 * begins with self-naming texts, server id 7 and a server clock of 1000; after that, replies go
 * through deliver, which also steps a frame, and the Changban table is written to file before the
 * manager that reads it is dropped. Events and bosses are fetched from the singleton on each call,
 * so they follow such a remake.
 */
#include "DungeonFixture.h"

#include <sstream>

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/Login/QZ_ServerList.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace dungeontest {

std::string dungeonTexts() {
    static const char* const kKeys[] = {"10000003", "10000014", "10000030", "10000112", "10000162", "10000270", "10000279", "10000287", "10000781", "10000784", "10000785", "10000786", "10000787", "10000788", "10000789", "10000790", "10000791", "10000792", "10000793", "10000794", "10000795", "10000796", "10000821", "10000826", "10000829", "30000010", "30000176", "30000178", "30000179", "30000181", "30000182", "30000183", "30000184", "30000185", "30000186", "30000187", "30000509", "30000588", "30000589", "30000615", "30000670", "30000779", "30000780", "50000058", "50000141", "50000143", "60000010", "60000011", "60000018", "70000089", "80000199"};
    std::string out;
    for (const char* k : kKeys) out += std::string(k) + "=" + k + "\n";
    // The doubled percent sign prints one, so the text a with 12.5 comes out as a|12.50%.
    return out + "70000146=%s|%.2f%%\n70000151=%s|%.2f%%\n30000614=R%d\n10000782=N%d\n70000149=K%s|%d|%d\n"
           "70000150=K%s|%d|%d\n10000816=B%d\n10000817=A%d\n10000818=%d:%d\n30000175=G%d\n30000177=P%d\n"
           "80000198=V%d|L%d\n70000148=%d万\n70000147=%d亿\n10000581=%.2f亿\n";
}

void DungeonTest::SetUp() {
    GameScreenFixture::SetUp();
    loadTexts(dungeonTexts());
    // The report file's name and its serverid attribute carry this id; the event manager tests
    // spell the 7 out in both.
    QZ_ServerList::setNowServerID(7);
    serverTime(1000);
}

void DungeonTest::TearDown() { GameScreenFixture::TearDown(); }

QZ_EventManager* DungeonTest::events() { return QZ_EventManager::getInstence(); }

QZ_EventData* DungeonTest::boss(int index) { return events()->getBoss(index); }

void DungeonTest::serverTime(uint32_t seconds) { SocketClient::getInstance()->getHeartBit()->setServerTime(seconds); }

void DungeonTest::runFor(float seconds) { frames().runFor(seconds); }

void DungeonTest::deliver(testsupport::WireFrame frame) {
    frame.push();
    step();
}

void DungeonTest::runningRound(int record, uint64_t maxHp, uint64_t curHp, uint32_t rebornTime) {
    // Record 2 talks in block 12400 and the others in 11200, so its two replies are 12402 and
    // 12403 instead of 11202 and 11203.
    uint16_t block = record == 2 ? 12400 : 11200;
    deliver(wire().reply(block + 2).u8(1).u64(maxHp).u16(7).u8(0).u16(10).u8(0).u32(0));
    deliver(wire().reply(block + 3).u64(curHp).u64(0).u32(1).u32(rebornTime));
}

void DungeonTest::gerTemplete(uint16_t id, const std::string& name, uint8_t star) { generalRow(id, name, star); }

void DungeonTest::itemTemplete(uint16_t id, const std::string& name, uint8_t star) { itemRow(id, name, star); }

GerData* DungeonTest::lineUp(int index, uint64_t id, uint16_t type) { return lineUpGeneral(index, id, type, 1, 0); }

void DungeonTest::changbanTable(const std::vector<std::pair<uint16_t, int>>& rows) {
    std::ostringstream out;
    out << "<root>";
    for (const auto& r : rows)
        out << "<Dungeon ID=\"" << r.first << "\" Number=\"1\" Name=\"C" << r.first
            << "\" activeneedpass=\"0\" costenergy=\"0\" maxtimes=\"1\" coin=\"1\" exprole=\"1\" expgeneral=\"1\" "
               "dropitem1=\"30001\" dropitem2=\"30002\" boss_postion=\"000100\" addMorale=\"0\" dungeon_icon=\"1\" "
               "dungeon_level=\"12\" canupnum=\""
            << r.second << "\"/>";
    out << "</root>";
    writeTable("xml/changbanpo_dungeon.xml", out.str());
    // The rows are read while a manager is built, so the old one has to go; pointers obtained from
    // it must be fetched again.
    QZ_EventManager::destroyInstance();
}

engine::Node* DungeonTest::member(engine::Node* root, const std::string& name) { return testsupport::findMember(root, name); }

std::string DungeonTest::textOf(engine::Node* label) {
    auto* l = dynamic_cast<engine::LabelTTF*>(label);
    // A null node and a node that is not a label both end here, so a failed lookup shows up as a
    // text mismatch rather than a crash.
    return l ? l->getString() : "(no label)";
}

bool DungeonTest::press(engine::Node* root, const std::string& selector) {
    engine::Node* button = testsupport::findSelector(root, selector);
    if (!button) return false;
    tap(button);
    return true;
}

}  // namespace dungeontest
