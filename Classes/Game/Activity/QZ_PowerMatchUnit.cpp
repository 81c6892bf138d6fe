/*
 * Reads the fight power before calling readRest, because it leads the row on the wire.
 */
#include "Game/Activity/QZ_PowerMatchUnit.h"

#include "Common/ReplyReader.h"

QZ_PowerMatchUnit* QZ_PowerMatchUnit::create(ReplyReader& r) {
    QZ_PowerMatchUnit* unit = new QZ_PowerMatchUnit();
    unit->autorelease();
    r.u64(unit->m_RoleFightPower);
    return unit->readRest(r) ? unit : nullptr;
}
