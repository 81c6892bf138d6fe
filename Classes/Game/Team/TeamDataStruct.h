// One line-up position: the general standing there and the items it wears by item position.
#pragma once

#include "engine/Ref.h"

class GerData;
class ItemData;

// Holds a counted reference on the general and on every item it points to. Item positions 1 to
// 3 are equipment, 4 to 6 treasures, 7 to 11 further positions.
// TODO: stand-in of the line-up record (the line-up subsystem owns its final form).
class TeamDataStruct {
public:
    static constexpr int kItemSlots = 11;

    TeamDataStruct() = default;
    ~TeamDataStruct() { clear(); }
    TeamDataStruct(const TeamDataStruct&) = delete;
    TeamDataStruct& operator=(const TeamDataStruct&) = delete;

    GerData* getGer() const { return m_ger; }
    void setGer(GerData* ger);
    // The item at position 1 to 11, or null.
    ItemData* getItem(int pos) const { return pos >= 1 && pos <= kItemSlots ? m_items[pos] : nullptr; }
    void setItem(int pos, ItemData* item);
    void clear();

private:
    GerData* m_ger = nullptr;
    ItemData* m_items[kItemSlots + 1] = {};
};
