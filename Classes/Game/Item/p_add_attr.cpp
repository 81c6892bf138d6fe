#include "Game/Item/p_add_attr.h"

#include "Common/SerBuffer.h"

bool p_add_attr::read(SerBuffer* b) {
    uint16_t* shorts[] = {&gerCritic, &gerCriticReduce, &gerDoom,  &gerMiss,    &value5, &value6,  &gerReel,
                          &gerReelReduce, &phyDefBite, &phyDef, &magDefBite, &magDef, &value13, &value14};
    bool ok = true;
    for (uint16_t* v : shorts) ok = b->ReadUINT16(*v) && ok;
    ok = b->ReadUINT32(atk) && ok;
    ok = b->ReadUINT32(hpmax) && ok;
    return ok;
}
