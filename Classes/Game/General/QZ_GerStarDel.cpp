#include "Game/General/QZ_GerStarDel.h"

#include "Common/SerBuffer.h"

bool QZ_GerStarDel::read(SerBuffer* b) {
    bool ok = b->ReadUINT32(m_OpenID);
    ok = ok && b->ReadUINT32(m_OpenCostCoin);
    ok = ok && b->ReadUINT32(m_OpenCostRepu);
    ok = ok && b->ReadUINT16(m_OpenNeedItem);
    ok = ok && b->ReadUINT16(m_OpenNeedItemNum);
    ok = ok && b->ReadUINT8(m_IsActive);
    ok = ok && b->ReadUINT8(m_StarPos);
    return ok && Util::read_p_add_attr(b, m_attrs, m_AddAttack, m_AddHp);
}
