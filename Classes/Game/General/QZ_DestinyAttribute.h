// An attribute bonus: kind, amount and display name; the row of destinies and general talents.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// The type is an attribute kind of the description table "general_atrribute.xml", which names it.
class QZ_DestinyAttribute : public engine::Ref {
    QZ_PROPERTY(int32_t, Type)
    QZ_PROPERTY(float, Value)

public:
    static QZ_DestinyAttribute* create(int32_t type, float value) {
        QZ_DestinyAttribute* a = new QZ_DestinyAttribute();
        a->m_Type = type;
        a->m_Value = value;
        return engine::autoreleased(a);
    }
    const char* getName() const { return m_name.c_str(); }
    void setName(const std::string& name) { m_name = name; }

private:
    std::string m_name;
};
