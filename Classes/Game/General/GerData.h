// One general: the player's own, or another player's shown by other screens.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// Filled from the server's general records (QZ_GerManager). The fight power is written only
// through setGerFightPower, which also counts the line-up power achievement. The attribute list
// (QZ_DestinyAttribute) caches what the detail popup last received; empty means not loaded.
class GerData : public engine::Ref {
    QZ_PROPERTY(uint64_t, GerID)
    QZ_PROPERTY(uint16_t, GerTypeID)
    QZ_PROPERTY(uint16_t, GerQuallity)
    QZ_PROPERTY(uint16_t, GerLevel)
    QZ_PROPERTY(uint32_t, GerAttack)
    QZ_PROPERTY(int64_t, GerHpMax)
    QZ_PROPERTY(uint64_t, GerExp)
    QZ_PROPERTY(bool, ReadyForSold)
    QZ_PROPERTY(uint16_t, GerLetterLevel)
    QZ_PROPERTY(uint32_t, RoleId)

public:
    GerData();
    ~GerData() override;
    static GerData* create();

    void setGerFightPower(unsigned long long power);
    uint64_t getGerFightPower() const { return m_fightPower; }

    // The detail cache: attribute records as the detail popup received them.
    engine::Array* getGerAttributeArray() const { return m_attributes; }
    void clearGerAttribute() { m_attributes->removeAllObjects(); }
    // The uid without the virtual call, for the manager's scans over thousands of generals.
    uint64_t uid() const { return m_GerID; }

private:
    engine::Array* m_attributes;
    uint64_t m_fightPower = 0;
};
