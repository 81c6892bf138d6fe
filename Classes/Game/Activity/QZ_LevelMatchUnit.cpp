/*
 * Reads one ranking row from a reply: the experience first, then readRest() for the remainder.
 */
#include "Game/Activity/QZ_LevelMatchUnit.h"

#include "Common/ReplyReader.h"

QZ_LevelMatchUnit* QZ_LevelMatchUnit::create(ReplyReader& r) {
    QZ_LevelMatchUnit* unit = new QZ_LevelMatchUnit();
    unit->autorelease();
    r.u64(unit->m_RoleExp);
    return unit->readRest(r) ? unit : nullptr;
}
