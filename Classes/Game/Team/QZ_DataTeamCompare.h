// One team as the compare scene shows it: the owner's id, name, level, power, peri and generals.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// The generals (GerData) are retained by the record's array.
class QZ_DataTeamCompare : public engine::Ref {
    QZ_PROPERTY(uint32_t, RoleID)
    QZ_PROPERTY(uint16_t, RoleLevel)
    QZ_PROPERTY(uint64_t, RoleFightPower)
    QZ_PROPERTY(uint32_t, PeriId)
    QZ_PROPERTY(uint32_t, PeriLv)

public:
    QZ_DataTeamCompare() : m_gers(engine::Array::create()) { m_gers->retain(); }
    ~QZ_DataTeamCompare() override { m_gers->release(); }
    static QZ_DataTeamCompare* create() { return engine::autoreleased(new QZ_DataTeamCompare()); }

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    engine::Array* getGerArray() const { return m_gers; }

private:
    std::string m_name;
    engine::Array* m_gers;
};
