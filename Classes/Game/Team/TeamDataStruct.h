// One line-up position: the general standing there and the items it wears.
#pragma once

#include "Game/Team/TeamIds.h"

class GerData;
class ItemData;

// Holds one counted reference on every object it points to; a position without a general or an
// item slot without an item holds none. Item positions are 1-11 (1-3 equipment, 4-6 treasures,
// 7-11 slots only another player's team fills). Not copyable: records are swapped or freed whole.
class TeamDataStruct {
public:
    static constexpr int kItemSlots = team_ids::kItemSlots;

    TeamDataStruct() = default;
    ~TeamDataStruct() { clear(); }
    TeamDataStruct(const TeamDataStruct&) = delete;
    TeamDataStruct& operator=(const TeamDataStruct&) = delete;

    GerData* getGer() const { return m_ger; }
    void setGer(GerData* ger);
    // The item at position 1-11; none for any other position.
    ItemData* getItem(int itemPos) const;
    // False (and nothing stored) for a position outside 1-11.
    bool setItem(int itemPos, ItemData* item);
    // Drops the general and every item.
    void clear();
    // Exchanges the whole contents (general and items) with another record.
    void swap(TeamDataStruct& other);

private:
    GerData* m_ger = nullptr;
    ItemData* m_items[team_ids::kItemSlots] = {};
};
