// A separator row of a contest's fight list: a stage header or the winner line.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// Type 2 a stage header, 3 the line naming the final's winner; the creator sets it.
class QZ_KingFightUnitDescrible : public engine::Ref {
public:
    static QZ_KingFightUnitDescrible* create() { return engine::autoreleased(new QZ_KingFightUnitDescrible()); }

    virtual uint8_t getType() const { return m_type; }
    virtual void setType(uint8_t type) { m_type = type; }
    const std::string& getDescrible() const { return m_text; }
    void setDescrible(const char* text) { m_text = text ? text : ""; }

private:
    QZ_KingFightUnitDescrible() = default;
    uint8_t m_type = 0;
    std::string m_text;
};
