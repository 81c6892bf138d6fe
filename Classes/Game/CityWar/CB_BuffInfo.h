// One row of the city table: a city's bonuses per buff level, its name and its neighbours.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class CB_BuffInfo : public engine::Ref {
public:
    static CB_BuffInfo* create() { return engine::autoreleased(new CB_BuffInfo()); }

    QZ_PROPERTY(uint32_t, Type)  // city id
    QZ_PROPERTY(uint32_t, LifeBuff)
    QZ_PROPERTY(uint32_t, AttackBuff)

public:
    const std::string& getName() const { return m_name; }
    void setName(const std::string& v) { m_name = v; }
    const std::vector<uint32_t>& getArround() const { return m_arround; }
    void addArround(uint32_t id) { m_arround.push_back(id); }
    bool isArround(uint32_t id) const { return std::find(m_arround.begin(), m_arround.end(), id) != m_arround.end(); }

private:
    std::string m_name;
    std::vector<uint32_t> m_arround;
};
