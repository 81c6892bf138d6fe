/*
 * Fills one star record field by field in wire order; only the closing attribute block decides the
 * result.
 */
#include "Game/General/QZ_GerStarDel.h"

#include "Common/ReplyReader.h"

bool QZ_GerStarDel::read(ReplyReader& r) {
    r.read(m_OpenID);
    r.read(m_OpenCostCoin);
    r.read(m_OpenCostRepu);
    r.read(m_OpenNeedItem);
    r.read(m_OpenNeedItemNum);
    r.read(m_IsActive);
    r.read(m_StarPos);
    return Util::read_p_add_attr(r, m_attrs, m_AddAttack, m_AddHp);
}
