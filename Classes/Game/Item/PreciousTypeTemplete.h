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
    QZ_PROPERTY(uint64_t, ItemID)
    QZ_PROPERTY(int32_t, PreciousType)  // gem kind 1 to 14
    QZ_PROPERTY(int32_t, Level)
    QZ_PROPERTY(std::string, Intro)

public:
    void readRow(const xmlNode* row) {
        QZ_XmlAttrCursor c(row);
        c.take("id", m_ItemID);
        c.take("type", m_PreciousType);
        c.take("lv", m_Level);
        c.take("doc", m_Intro);
    }
};
