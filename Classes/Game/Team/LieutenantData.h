// One lieutenant slot of the line-up.
#pragma once

#include "Game/General/GerData.h"
#include "Game/Item/ItemData.h"
#include "engine/Ref.h"

// TODO: stand-in of the lieutenant record; the line-up work adds the attribute boxes, locks and
// prices. Here the general and the three pieces of equipment (counted references).
class LieutenantData : public engine::Ref {
public:
    ~LieutenantData() override {
        setGer(nullptr);
        for (int i = 1; i <= 3; ++i) setEquip(i, nullptr);
    }
    GerData* getGer() const { return m_ger; }
    void setGer(GerData* ger) { hold(m_ger, ger); }
    ItemData* getEquip1() const { return m_equip[0]; }
    ItemData* getEquip2() const { return m_equip[1]; }
    ItemData* getEquip3() const { return m_equip[2]; }
    void setEquip1(ItemData* item) { setEquip(1, item); }
    void setEquip2(ItemData* item) { setEquip(2, item); }
    void setEquip3(ItemData* item) { setEquip(3, item); }
    // Equipment slot 1 to 3.
    void setEquip(int slot, ItemData* item) {
        if (slot >= 1 && slot <= 3) hold(m_equip[slot - 1], item);
    }

private:
    template <class T>
    static void hold(T*& field, T* value) {
        engine::safeRetain(value);
        engine::safeRelease(field);
        field = value;
    }
    GerData* m_ger = nullptr;
    ItemData* m_equip[3] = {};
};
