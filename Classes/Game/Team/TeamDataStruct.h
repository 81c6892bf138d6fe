// One line-up position: the general standing there and the items it wears.
#pragma once

#include "Game/General/GerData.h"
#include "Game/Item/ItemData.h"

// TODO: stand-in record of the line-up work. The general (none when empty) and item references by
// item position 1 to 11 (1 to 3 equipment, 4 to 6 treasures); every reference is counted.
struct TeamDataStruct {
    static constexpr int kItemPositions = 12;  // index 0 unused

    TeamDataStruct() = default;
    TeamDataStruct(const TeamDataStruct&) = delete;
    TeamDataStruct& operator=(const TeamDataStruct&) = delete;
    ~TeamDataStruct() {
        setGer(nullptr);
        for (int i = 0; i < kItemPositions; ++i) setItem(i, nullptr);
    }

    GerData* getGer() const { return m_pGer; }
    void setGer(GerData* ger) {
        engine::safeRetain(ger);
        engine::safeRelease(m_pGer);
        m_pGer = ger;
    }
    // The item at position 1 to 11, or none.
    ItemData* getItem(int itemPos) const { return itemPos > 0 && itemPos < kItemPositions ? m_pItem[itemPos] : nullptr; }
    void setItem(int itemPos, ItemData* item) {
        if (itemPos < 0 || itemPos >= kItemPositions) return;
        engine::safeRetain(item);
        engine::safeRelease(m_pItem[itemPos]);
        m_pItem[itemPos] = item;
    }

    GerData* m_pGer = nullptr;
    ItemData* m_pItem[kItemPositions] = {};
};
