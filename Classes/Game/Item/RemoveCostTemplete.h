// The price of taking a gem of one level out of its hole.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "engine/Ref.h"

// "xml/precious/precious_tear.xml", element "tears": "lv", "id", "num" in that order.
class RemoveCostTemplete : public engine::Ref {
public:
    QZ_PROPERTY(int32_t, CostId)
    QZ_PROPERTY(int32_t, CostNum)
    QZ_PROPERTY(int32_t, Level)

public:
    void readRow(const xmlNode* row) {
        QZ_XmlAttrCursor c(row);
        c.take("lv", m_Level);
        c.take("id", m_CostId);
        c.take("num", m_CostNum);
    }
};
