// Stands for an empty item slot of a general when the notice service is asked for a red dot.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

// Slot kind 1-6 (weapon, armour, horse, treasure 1 to 3); for kinds 4-6 the owner general's uid
// and the treasure position (equal to the kind) are set.
class NoticeObject : public engine::Ref {
public:
    NoticeObject() = default;
    NoticeObject(int type, uint64_t gerID, uint8_t treasurePos) : m_type(type), m_gerID(gerID), m_treasurePos(treasurePos) {}
    ~NoticeObject() override = default;

    static NoticeObject* create(int type, uint64_t gerID = 0, uint8_t treasurePos = 0) {
        return engine::autoreleased(new NoticeObject(type, gerID, treasurePos));
    }

    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    uint64_t getGerID() const { return m_gerID; }
    void setGerID(uint64_t id) { m_gerID = id; }
    uint8_t getTreasurePos() const { return m_treasurePos; }
    void setTreasurePos(uint8_t pos) { m_treasurePos = pos; }

private:
    int m_type = 0;
    uint64_t m_gerID = 0;
    uint8_t m_treasurePos = 0;
};
