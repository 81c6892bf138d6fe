/*
 * Reads a bonus record of fourteen shorts and two 32-bit values, 28 + 8 = 36 bytes.
 */
#include "Game/Item/p_add_attr.h"

#include "Common/ReplyReader.h"

bool p_add_attr::read(SerBuffer* b) {
    ReplyReader r(b);
    return read(r);
}

bool p_add_attr::read(ReplyReader& r) {
    // This order is the wire order; swapping two entries would swap their values.
    uint16_t* shorts[] = {&gerCritic, &gerCriticReduce, &gerDoom,  &gerMiss,    &value5, &value6,  &gerReel,
                          &gerReelReduce, &phyDefBite, &phyDef, &magDefBite, &magDef, &value13, &value14};
    for (uint16_t* v : shorts) r.read(*v);
    r.read(atk);
    r.read(hpmax);
    return r.ok();
}
