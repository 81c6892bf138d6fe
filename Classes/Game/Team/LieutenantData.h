// One lieutenant slot: its general, three pieces of equipment and three attribute boxes.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class GerData;
class ItemData;

// The boxes (special, attack, HP) are ids of LiBoxTemlete rows; a lock of 1 keeps its box out of
// refreshes. IsUlock 1: the slot is open. Reputation and LockLevel are what opening it costs and
// needs ("xml/item/ger_assistant.xml"). The general and equipment are counted references.
class LieutenantData : public engine::Ref {
    QZ_PROPERTY(uint16_t, SpecialID)
    QZ_PROPERTY(uint16_t, AtkID)
    QZ_PROPERTY(uint16_t, HP)
    QZ_PROPERTY(uint8_t, Lock1)
    QZ_PROPERTY(uint8_t, Lock2)
    QZ_PROPERTY(uint8_t, Lock3)
    QZ_PROPERTY(uint8_t, IsUlock)
    QZ_PROPERTY(int32_t, Reputation)
    QZ_PROPERTY(uint8_t, LockLevel)

public:
    LieutenantData() = default;
    ~LieutenantData() override;
    static LieutenantData* create();

    GerData* getGer() const { return m_ger; }
    void setGer(GerData* ger);
    ItemData* getEquip1() const { return m_equips[0]; }
    ItemData* getEquip2() const { return m_equips[1]; }
    ItemData* getEquip3() const { return m_equips[2]; }
    void setEquip1(ItemData* item);
    void setEquip2(ItemData* item);
    void setEquip3(ItemData* item);
    // Equipment 1-3 by number; none (and nothing stored) for another number.
    ItemData* getEquip(int n) const { return n >= 1 && n <= 3 ? m_equips[n - 1] : nullptr; }
    void setEquip(int n, ItemData* item);

    bool isActive() const;
    int32_t getFighterChange() const;

private:
    GerData* m_ger = nullptr;
    ItemData* m_equips[3] = {};
};
