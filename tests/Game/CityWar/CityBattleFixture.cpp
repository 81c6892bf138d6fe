/*
 * Puts the city battle manager into a known state before each test and writes the frames that fill
 * it. Set-up loads the texts, the clock and the player's id, then makes a new manager and clears
 * the recorded traffic. The table helper has to repeat the remaking, because the manager reads its
 * table when it is made.
 */
#include "CityBattleFixture.h"

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Role/QZ_RoleData.h"

namespace citytest {

namespace {
std::string texts() {
    std::string lines;
    auto keys = [&lines](int from, int to) {
        for (int k = from; k <= to; ++k) lines += std::to_string(k) + "=" + std::to_string(k) + "\n";
    };
    keys(30000600, 30001000);
    keys(70000100, 70000300);
    // Added after the ranges, so these two templates replace the plain key texts.
    lines += "30000814=W[%s]\n30000845=N%d\n";
    return lines;
}
}  // namespace

void CityBattleTest::SetUp() {
    GameScreenFixture::SetUp();
    loadTexts(texts());
    serverTime(kNow);
    role()->setUID(static_cast<int>(kOwnID));
    // Drops the singleton, so no state leaks in from an earlier test.
    QZ_CityBattleData::destroyInstance();
    data();
    wire().clearSent();
    clearPrompts();
}

void CityBattleTest::serverTime(uint32_t seconds) {
    SocketClient::getInstance()->getHeartBit()->setServerTime(seconds);
}

void CityBattleTest::cityTable(const std::string& rows) {
    writeTable(QZ_CityBattleData::kCityTable, "<root>" + rows + "</root>");
    QZ_CityBattleData::destroyInstance();
    data();
}

void CityBattleTest::writeCity(testsupport::WireFrame& f, const City& c) {
    f.u32(c.id).u32(c.owner).str(c.ownerName).u32(c.maxPrice).u32(c.server).u8(c.fighting ? 1 : 0).u32(c.defenders);
}

void CityBattleTest::cityInfo(uint32_t guild, uint8_t phase, uint32_t end, const std::vector<City>& cities) {
    testsupport::WireFrame f = wire().reply(15206);
    f.u8(0).str("Wei").u32(guild).u32(5000).u8(phase).u32(end).u16(static_cast<uint16_t>(cities.size()));
    for (const City& c : cities) writeCity(f, c);
    f.push();
    step();
}

std::vector<uint16_t> CityBattleTest::sentNumbers() const {
    std::vector<uint16_t> out;
    // wire() is not const, hence the cast; the requests are only read.
    for (const testsupport::WireRequest& r : const_cast<CityBattleTest*>(this)->wire().sent())
        if (r.number != 10013) out.push_back(r.number);
    return out;
}

}  // namespace citytest
