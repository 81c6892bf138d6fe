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
    QZ_PROPERTY(int32_t, propId, PropId)
    QZ_PROPERTY(int32_t, propNum, PropNum)
    QZ_PROPERTY(int32_t, moneyId, MoneyId)
    QZ_PROPERTY(int32_t, moneyNum, MoneyNum)
    QZ_PROPERTY(int32_t, lockNum, LockNum)

public:
    void readRow(const xmlNode* row) {
        QZ_XmlAttrCursor c(row);
        c.take("propid", propId);
        c.take("propnum", propNum);
        c.take("moneyid", moneyId);
        c.take("moneynum", moneyNum);
        c.take("locknum", lockNum);
    }
};
