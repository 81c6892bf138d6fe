// One god dungeon of the challenge-god mode: a row of "xml/chapter/chapter_10000.xml".
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class QZ_GodData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_GodData)
    bool init() { return true; }

    QZ_PROPERTY(uint16_t, DungeonID)
    QZ_PROPERTY(uint16_t, DropItem1)
    QZ_PROPERTY(uint16_t, DropItem2)
    // The general template whose face stands for the dungeon.
    QZ_PROPERTY(uint16_t, DungeonIcon)

public:
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    // Stored as read; no screen reads it.
    const std::string& getBossPostion() const { return m_bossPostion; }
    void setBossPostion(const std::string& text) { m_bossPostion = text; }

private:
    std::string m_name;
    std::string m_bossPostion;
};
