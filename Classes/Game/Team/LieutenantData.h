// One lieutenant slot of the line-up: its general and three pieces of equipment.
#pragma once

#include "engine/Ref.h"

class GerData;
class ItemData;

// Each setter releases the old object and retains the new one.
// TODO: stand-in; the line-up subsystem adds the attribute boxes, locks and opening state.
class LieutenantData : public engine::Ref {
public:
    ~LieutenantData() override;

    GerData* getGer() const { return m_ger; }
    void setGer(GerData* ger);
    ItemData* getEquip1() const { return m_equip[0]; }
    ItemData* getEquip2() const { return m_equip[1]; }
    ItemData* getEquip3() const { return m_equip[2]; }
    void setEquip1(ItemData* item) { setEquip(0, item); }
    void setEquip2(ItemData* item) { setEquip(1, item); }
    void setEquip3(ItemData* item) { setEquip(2, item); }

private:
    void setEquip(int i, ItemData* item);

    GerData* m_ger = nullptr;
    ItemData* m_equip[3] = {};
};
