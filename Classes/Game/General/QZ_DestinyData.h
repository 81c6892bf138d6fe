// One destiny (bond): the generals or items it needs and the bonuses it grants.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Game/General/QZ_DestinyAttribute.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// Destiny type 1: the needs are general type ids; any other type: item type ids. A need of 0
// names nothing. The attribute array (QZ_DestinyAttribute) is owned.
class QZ_DestinyData : public engine::Ref {
    QZ_PROPERTY(int32_t, DestinyID)
    QZ_PROPERTY(int32_t, DestinyType)
    QZ_PROPERTY(int32_t, DestinyNeed1)
    QZ_PROPERTY(int32_t, DestinyNeed2)
    QZ_PROPERTY(int32_t, DestinyNeed3)
    QZ_PROPERTY(int32_t, DestinyNeed4)
    QZ_PROPERTY(int32_t, destinyNeedlist1)
    QZ_PROPERTY(int32_t, destinyNeedlist2)
    QZ_PROPERTY(int32_t, destinyNeedlist3)
    QZ_PROPERTY(int32_t, destinyNeedlist4)

public:
    QZ_DestinyData() : m_attributes(engine::Array::create()) { m_attributes->retain(); }
    ~QZ_DestinyData() override { m_attributes->release(); }

    const char* getDestinyName() const { return m_destinyName.c_str(); }
    void setDestinyName(const std::string& name) { m_destinyName = name; }
    engine::Array* getDestinyAttributeArray() const { return m_attributes; }

private:
    std::string m_destinyName;
    engine::Array* m_attributes;
};
