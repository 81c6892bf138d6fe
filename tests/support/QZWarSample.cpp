/*
 * Builds kingdom war replies field by field and passes them straight to the war data's handler. A
 * test starts from the sample field or its own, writes it into a frame and delivers that frame;
 * the write order is the wire layout.
 */
#include "support/QZWarSample.h"

#include "Common/SocketResponse.h"
#include "Game/CityWar/QZ_QZWarData.h"

namespace testsupport {

QZWarField sampleField() {
    QZWarField f;
    f.cities = {{1, 1, 1}, {2, 1, 1}, {3, 2, 0}, {5, 2, 1}, {6, 3, 1}};
    // In field order: camp 4, type 1, 50 of 200 hit points, score 300, level 10, time 0.
    f.bosses = {{4, 1, 50, 200, 300, 10, 0}};
    return f;
}

void writeBattleField(WireFrame& w, const QZWarField& f) {
    w.u8(1).u8(f.alliance).u32(f.point).u32(f.local).u16(static_cast<uint16_t>(f.cities.size()));
    // Each city entry must hold at least three values, since they are indexed without a size
    // check.
    for (const auto& c : f.cities) w.u32(c[0]).u8(static_cast<uint8_t>(c[1])).u8(static_cast<uint8_t>(c[2]));
    w.u8(f.state).u32(f.stateEnd).u32(f.marchTotal).u32(f.marchTime).u8(f.dead).u32(f.rebornTime);
    w.u16(f.rebornNeed).u16(f.round).u16(f.group).u16(static_cast<uint16_t>(f.bosses.size()));
    for (const QZWarBoss& b : f.bosses) w.u32(b.camp).u32(b.type).u64(b.hp).u64(b.maxHp).u32(b.score).u8(b.level).u32(b.time);
    w.u32(f.target);
}

void writeCamp(WireFrame& w, uint32_t camp, const std::vector<QZWarMarch>& marches, uint8_t tpCount, uint8_t tpMax) {
    w.u8(1).u32(camp).u16(static_cast<uint16_t>(marches.size()));
    for (const QZWarMarch& m : marches) {
        w.u32(m.to).u16(static_cast<uint16_t>(m.members.size()));
        for (const QZWarMember& p : m.members) w.str(p.name).u64(p.power).u16(p.gerType).u32(p.role).u8(p.quality);
    }
    w.u32(0).u8(tpCount).u8(tpMax);
}

void deliverToWar(const WireFrame& frame) {
    SocketResponse* response = new SocketResponse(nullptr);
    SerBuffer* b = response->getBuffer();
    // The response's own buffer is filled before the handler runs, and the response is released
    // only after the handler has returned.
    for (uint8_t byte : frame.bytes()) b->WriteUINT8(byte);
    QZ_QZWarData::getInstance()->onServerMsgRecv(nullptr, response);
    response->release();
}

}  // namespace testsupport
