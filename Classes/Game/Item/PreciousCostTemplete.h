// The price of opening a gem hole at one position for one cost kind.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "engine/Ref.h"

// "xml/precious/precious_cost.xml", element "cost": "id", "num", "type", "holepos" in that order
// (a row written "id", "type", "num", "holepos" gives only costId and costType).
class PreciousCostTemplete : public engine::Ref {
public:
    QZ_PROPERTY(int32_t, CostId)  // item template id paid
    QZ_PROPERTY(int32_t, CostNum)
    QZ_PROPERTY(int32_t, CostType)
    QZ_PROPERTY(int32_t, HolePos)  // 1 to 5

public:
    void readRow(const xmlNode* row) {
        QZ_XmlAttrCursor c(row);
        c.take("id", m_CostId);
        c.take("num", m_CostNum);
        c.take("type", m_CostType);
        c.take("holepos", m_HolePos);
    }
};
