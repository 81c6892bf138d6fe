/*
 * Serialises red cliff ships and main info into a reply frame and hands it to the data manager,
 * with the write order as the wire layout.
 */
#include "support/RedCliffSample.h"

#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "support/GuildSample.h"

namespace testsupport {

// The order is not that of the struct: name and ship type follow the role id directly, and a zero
// 16-bit value closes the entry.
void writeCliffShip(WireFrame& f, const CliffShip& s) {
    f.u32(s.roleId).str(s.name).u16(s.shipType).u8(s.camp).u8(s.state).u16(s.start).u16(s.destination).u64(s.startTime)
        .u64(s.deadTime).u16(s.home).u64(s.leftCD).u8(s.blow).u16(0);
}

void writeCliffMain(WireFrame& f, const CliffMain& m) {
    f.u16(m.wei).u16(m.shu).u16(m.winNum).u16(m.leaveCost).u64(m.endTime).u64(m.beginTime);
    f.u16(static_cast<uint16_t>(m.islands.size()));
    for (const auto& i : m.islands) f.u16(i.first).u8(i.second);
    f.u16(static_cast<uint16_t>(m.ships.size()));
    for (const CliffShip& s : m.ships) writeCliffShip(f, s);
    // These two come after both lists, so any change to a ship entry's length moves them.
    f.u8(m.wind).u8(m.accePercent);
}

void deliverCliffMain(const CliffMain& m) {
    WireFrame f(16418);
    writeCliffMain(f, m);
    deliverToCliff(f);
}

void deliverToCliff(const WireFrame& reply) { deliverTo(QZ_DataRedCliff::getInstance(), reply); }

}  // namespace testsupport
