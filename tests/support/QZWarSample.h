// The kingdom war's replies built field by field for tests and screen rows: the battlefield
// (16308) and an entered city (16314), with a sample round on the shipped six-city map.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/WireFrame.h"

namespace testsupport {

struct QZWarBoss {
    uint32_t camp = 0, type = 0;
    uint64_t hp = 0, maxHp = 0;
    uint32_t score = 0;
    uint8_t level = 0;
    uint32_t time = 0;
};

struct QZWarField {
    uint8_t alliance = 1;
    uint32_t point = 100, local = 2;
    std::vector<std::vector<uint32_t>> cities;  // camp, owner, explored
    uint8_t state = 1;
    uint32_t stateEnd = 0, marchTotal = 0, marchTime = 0;
    uint8_t dead = 0;
    uint32_t rebornTime = 0;
    uint16_t rebornNeed = 20, round = 1, group = 7;
    std::vector<QZWarBoss> bosses;
    uint32_t target = 0;
};

struct QZWarMember {
    std::string name;
    uint64_t power = 0;
    uint16_t gerType = 1001;
    uint32_t role = 0;
    uint8_t quality = 1;
};

struct QZWarMarch {
    uint32_t to = 0;
    std::vector<QZWarMember> members;
};

// On the shipped map: Wei holds 1 and 2 (the own city, explored), Shu 3 and 5, Wu 6; the boss of
// type 1 at camp 4 has 50 of 200 hit points; preparation (state 1), no target yet.
QZWarField sampleField();
// Result 1 and the fields of 16308.
void writeBattleField(WireFrame& frame, const QZWarField& field);
// Result 1 and the fields of 16314: camp, marches, the unused field, teleports used and allowed.
void writeCamp(WireFrame& frame, uint32_t camp, const std::vector<QZWarMarch>& marches, uint8_t tpCount = 0,
               uint8_t tpMax = 3);
// Hands a reply to the war data's own handler (no registry).
void deliverToWar(const WireFrame& frame);

}  // namespace testsupport
