// Red cliff data for the tests of its screens: the main info reply as the server writes it,
// handed to the data manager.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/WireFrame.h"

namespace testsupport {

// One ship entry of 16418.
struct CliffShip {
    uint32_t roleId = 0;
    uint8_t camp = 3;
    uint8_t state = 1;
    uint16_t start = 3001;
    uint16_t destination = 0;
    uint64_t startTime = 0;
    uint64_t deadTime = 0;
    uint16_t home = 3001;
    uint16_t shipType = 1;
    uint64_t leftCD = 0;
    uint8_t blow = 0;
    std::string name = "S";
};

// The battle's main info fields that tests vary.
struct CliffMain {
    uint16_t wei = 10, shu = 20, winNum = 150, leaveCost = 30;
    uint64_t endTime = 0, beginTime = 0;
    std::vector<std::pair<uint16_t, uint8_t>> islands = {{10001, 2}, {10002, 1}, {10003, 3}};
    std::vector<CliffShip> ships;
    uint8_t wind = 0, accePercent = 50;
};

void writeCliffShip(WireFrame& f, const CliffShip& s);
void writeCliffMain(WireFrame& f, const CliffMain& m);
// 16418 handed to the red cliff manager alone.
void deliverCliffMain(const CliffMain& m);
// A reply handed to the red cliff manager alone.
void deliverToCliff(const WireFrame& reply);

}  // namespace testsupport
