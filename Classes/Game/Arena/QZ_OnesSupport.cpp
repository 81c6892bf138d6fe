/*
 * Builds a supportable contestant by reading the fields in wire order, since each read starts
 * where the one before it stopped.
 */
#include "Game/Arena/QZ_OnesSupport.h"

#include "Common/ReplyReader.h"

QZ_OnesSupport* QZ_OnesSupport::create(ReplyReader& r) {
    QZ_OnesSupport* s = create();
    s->m_roleID = r.get<uint32_t>();
    r.str(s->m_name);
    s->m_isMale = r.get<uint8_t>() == 1;
    s->m_level = r.get<uint16_t>();
    s->m_fightPower = r.get<uint64_t>();
    s->m_price = r.get<uint64_t>();
    s->m_title = r.get<uint8_t>();
    s->m_serverId = r.get<uint16_t>();
    return s;
}
