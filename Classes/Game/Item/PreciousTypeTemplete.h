// One gem template row: its item template id, gem kind, level and attribute text.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "engine/Ref.h"

// "xml/precious/precious.xml", element "pru": "id", "type", "lv", "doc" in that order.
class PreciousTypeTemplete : public engine::Ref {
public:
    QZ_PROPERTY(uint64_t, itemID, ItemID)
    QZ_PROPERTY(int32_t, preciousType, PreciousType)  // gem kind 1 to 14
    QZ_PROPERTY(int32_t, level, Level)
    QZ_PROPERTY(std::string, intro, Intro)

public:
    void readRow(const xmlNode* row) {
        QZ_XmlAttrCursor c(row);
        c.take("id", itemID);
        c.take("type", preciousType);
        c.take("lv", level);
        c.take("doc", intro);
    }
};
