// The price of re-rolling the hole types of one piece of equipment with some holes locked.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "engine/Ref.h"

// "xml/precious/recast_cost.xml", element "cost": "propid", "propnum", "moneyid", "moneynum",
// "locknum" in that order.
class RecastCostTemplete : public engine::Ref {
public:
    QZ_PROPERTY(int32_t, PropId)
    QZ_PROPERTY(int32_t, PropNum)
    QZ_PROPERTY(int32_t, MoneyId)
    QZ_PROPERTY(int32_t, MoneyNum)
    QZ_PROPERTY(int32_t, LockNum)

public:
    void readRow(const xmlNode* row) {
        QZ_XmlAttrCursor c(row);
        c.take("propid", m_PropId);
        c.take("propnum", m_PropNum);
        c.take("moneyid", m_MoneyId);
        c.take("moneynum", m_MoneyNum);
        c.take("locknum", m_LockNum);
    }
};
