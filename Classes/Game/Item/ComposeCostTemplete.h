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
    QZ_PROPERTY(int32_t, PropId)
    QZ_PROPERTY(int32_t, PropNum)
    QZ_PROPERTY(int32_t, MoneyId)
    QZ_PROPERTY(int32_t, MoneyNum)
    QZ_PROPERTY(int32_t, PreciousLv)
    QZ_PROPERTY(int32_t, CostItemID)
    QZ_PROPERTY(int32_t, CostItemNum)
    QZ_PROPERTY(int32_t, ComposeRate)

public:
    void readRow(const xmlNode* row) {
        QZ_XmlAttrCursor c(row);
        c.take("propid", m_PropId);
        c.take("propnum", m_PropNum);
        c.take("moneyid", m_MoneyId);
        c.take("moneynum", m_MoneyNum);
        c.take("needid", m_CostItemID);
        c.take("neednum", m_CostItemNum);
        c.take("composerate", m_ComposeRate);
        c.take("lv", m_PreciousLv);
    }
};
