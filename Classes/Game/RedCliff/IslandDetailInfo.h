// The one island detail the red cliff manager keeps: output, next fight and both sides' ships.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// Owns its two MemberTemplete lists; the manager empties them before each island entry it reads.
class IslandDetailInfo : public engine::Ref {
public:
    static IslandDetailInfo* create() { return engine::autoreleased(new IslandDetailInfo()); }
    ~IslandDetailInfo() override {
        engine::safeRelease(m_attackerList);
        engine::safeRelease(m_defenderList);
    }

    QZ_PROPERTY(uint16_t, IslandId)
    QZ_PROPERTY(uint16_t, Produce)
    QZ_PROPERTY(uint64_t, NextFightTime)  // server time

public:
    engine::Array* getAttackerList() const { return m_attackerList; }
    engine::Array* getDefenderList() const { return m_defenderList; }

private:
    IslandDetailInfo() : m_attackerList(engine::Array::create()), m_defenderList(engine::Array::create()) {
        m_attackerList->retain();
        m_defenderList->retain();
    }
    engine::Array* m_attackerList;
    engine::Array* m_defenderList;
};
