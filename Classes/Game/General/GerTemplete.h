// One row of the generals' table.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// TODO: stand-in row; the generals subsystem reads the table. Only the fields the toolkit shows are here.
class GerTemplete : public engine::Ref {
public:
    static GerTemplete* create() { return engine::autoreleased(new GerTemplete()); }

    uint16_t getGerTypeID() const { return m_typeId; }
    void setGerTypeID(uint16_t id) { m_typeId = id; }
    const std::string& getGerName() const { return m_name; }
    void setGerName(const std::string& name) { m_name = name; }
    // The star, the key of the general's quality colour.
    uint8_t getGerStar() const { return m_star; }
    void setGerStar(uint8_t star) { m_star = star; }

private:
    uint16_t m_typeId = 0;
    std::string m_name;
    uint8_t m_star = 0;
};
