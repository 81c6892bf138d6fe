// A general's template row of the generals table.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// TODO: stand-in of the general template with the fields the reward views and the banner read; the
// generals' subsystem's row has every column of the generals table.
class GerTemplete : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(GerTemplete)
    bool init() { return true; }

    uint16_t getGerID() const { return m_gerID; }
    void setGerID(uint16_t id) { m_gerID = id; }
    const std::string& getGerName() const { return m_gerName; }
    void setGerName(const std::string& name) { m_gerName = name; }
    // The star: the key of the general's colour in "quality.xml".
    uint8_t getGerStar() const { return m_gerStar; }
    void setGerStar(uint8_t star) { m_gerStar = star; }
    // The face picture's path.
    const std::string& getGerFace() const { return m_gerFace; }
    void setGerFace(const std::string& path) { m_gerFace = path; }

private:
    uint16_t m_gerID = 0;
    std::string m_gerName;
    uint8_t m_gerStar = 0;
    std::string m_gerFace;
};
