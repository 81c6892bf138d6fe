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
    QZ_PROPERTY(int32_t, costId, CostId)  // item template id paid
    QZ_PROPERTY(int32_t, costNum, CostNum)
    QZ_PROPERTY(int32_t, costType, CostType)
    QZ_PROPERTY(int32_t, holePos, HolePos)  // 1 to 5

public:
    void readRow(const xmlNode* row) {
        QZ_XmlAttrCursor c(row);
        c.take("id", costId);
        c.take("num", costNum);
        c.take("type", costType);
        c.take("holepos", holePos);
    }
};
