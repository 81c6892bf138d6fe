// A general's template row: the pictures, name, star and camp the fight cards show.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// TODO: stand-in of the generals' template; the table reader and the other columns come with the
// generals subsystem. Only the getters the fight cards and replay heads read are here.
class GerTemplete : public engine::Ref {
public:
    GerTemplete() = default;

    uint16_t getGerTypeID() const { return m_typeID; }
    void setGerTypeID(uint16_t id) { m_typeID = id; }
    const std::string& getGerCard() const { return m_card; }
    void setGerCard(const std::string& path) { m_card = path; }
    const std::string& getGerFace() const { return m_face; }
    void setGerFace(const std::string& path) { m_face = path; }
    const std::string& getGerName() const { return m_name; }
    void setGerName(const std::string& name) { m_name = name; }
    uint8_t getGerStar() const { return m_star; }
    void setGerStar(uint8_t star) { m_star = star; }
    // The camp number, counted from 1.
    uint8_t getGerKingdom() const { return m_kingdom; }
    void setGerKingdom(uint8_t kingdom) { m_kingdom = kingdom; }
    // The i-th destiny id (0 to 4); 0 outside.
    int getDestinyByIndex(int i) const { return i >= 0 && i < 5 ? m_destiny[i] : 0; }
    void setDestinyByIndex(int i, int id) {
        if (i >= 0 && i < 5) m_destiny[i] = id;
    }

private:
    uint16_t m_typeID = 0;
    std::string m_card, m_face, m_name;
    uint8_t m_star = 0;
    uint8_t m_kingdom = 1;
    int m_destiny[5] = {};
};
