// One player of the emperor contest's bracket.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// Stage reached: 1 the first stage, 2 the second, 3 or 4 the final.
class QZ_EmperorData : public engine::Ref {
public:
    // The new object is autoreleased, so a caller that wants to keep it must retain it or hand it
    // to a container, as the enter reply does by adding it to the bracket.
    static QZ_EmperorData* create() { return engine::autoreleased(new QZ_EmperorData()); }

    virtual uint32_t getRoleID() const { return m_roleID; }
    virtual void setRoleID(uint32_t id) { m_roleID = id; }
    virtual uint8_t getRoundNum() const { return m_roundNum; }
    virtual void setRoundNum(uint8_t n) { m_roundNum = n; }
    // Title and rebirth count share one byte of the enter reply, split there by % 10 and / 10: 37
    // gives title 7 and rebirth 3, so a title set from it is 0 to 9.
    virtual uint8_t getTitle() const { return m_title; }
    virtual void setTitle(uint8_t t) { m_title = t; }
    virtual uint8_t getSex() const { return m_sex; }
    virtual void setSex(uint8_t s) { m_sex = s; }
    virtual uint8_t getRebornNum() const { return m_rebornNum; }
    virtual void setRebornNum(uint8_t n) { m_rebornNum = n; }

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

private:
    QZ_EmperorData() = default;
    uint32_t m_roleID = 0;
    uint8_t m_roundNum = 0;
    uint8_t m_title = 0;
    uint8_t m_sex = 0;
    uint8_t m_rebornNum = 0;
    std::string m_name;
};
