// Shared set-up of the city battle tests: the screen fixture with the battle's texts, the manager
// made first (as the loading makes it), and writers of the wire records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/CityWar/QZ_CityBattleData.h"
#include "support/GameScreenFixture.h"
#include "support/WireFrame.h"

namespace citytest {

constexpr uint32_t kNow = 1700000000;
constexpr uint32_t kOwnID = 10001;

struct City {
    uint32_t id = 0;
    uint32_t owner = 0;
    std::string ownerName;
    uint32_t maxPrice = 0;
    uint32_t server = 1;
    bool fighting = false;
    uint32_t defenders = 0;
};
// A city without owner or bid.
inline City city(uint32_t id) {
    City c;
    c.id = id;
    return c;
}

class CityBattleTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override;

    static QZ_CityBattleData* data() { return QZ_CityBattleData::getInstance(); }
    void serverTime(uint32_t seconds);
    // Writes the city table from "city" element lines and makes the manager again.
    void cityTable(const std::string& rows);
    // 15206 with result 0, the guild, the phase and the cities.
    void cityInfo(uint32_t guild, uint8_t phase, uint32_t end, const std::vector<City>& cities);
    static void writeCity(testsupport::WireFrame& f, const City& c);
    // The numbers sent since the last clear, heartbeats left out.
    std::vector<uint16_t> sentNumbers() const;
};

}  // namespace citytest
