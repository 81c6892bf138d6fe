// The price of composing five gems of one level into one of the next.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "engine/Ref.h"

// "xml/precious/compose_cost.xml", element "cost": "propid", "propnum", "moneyid", "moneynum",
// "needid", "neednum", "composerate", "lv" in that order.
class ComposeCostTemplete : public engine::Ref {
public:
    QZ_PROPERTY(int32_t, propId, PropId)
    QZ_PROPERTY(int32_t, propNum, PropNum)
    QZ_PROPERTY(int32_t, moneyId, MoneyId)
    QZ_PROPERTY(int32_t, moneyNum, MoneyNum)
    QZ_PROPERTY(int32_t, preciousLv, PreciousLv)
    QZ_PROPERTY(int32_t, costItemID, CostItemID)
    QZ_PROPERTY(int32_t, costItemNum, CostItemNum)
    QZ_PROPERTY(int32_t, composeRate, ComposeRate)

public:
    void readRow(const xmlNode* row) {
        QZ_XmlAttrCursor c(row);
        c.take("propid", propId);
        c.take("propnum", propNum);
        c.take("moneyid", moneyId);
        c.take("moneynum", moneyNum);
        c.take("needid", costItemID);
        c.take("neednum", costItemNum);
        c.take("composerate", composeRate);
        c.take("lv", preciousLv);
    }
};
