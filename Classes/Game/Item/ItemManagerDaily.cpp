// ItemManager: the daily rewards' list and table look-ups.
#include "Game/Item/ItemManager.h"

#include "Game/Item/DailyRewardValue.h"

// Both look-ups scan in stored order and hand back the first match or null; sc_daily_draw
// re-appends a claimed kind, so positions in m_daily do not stay fixed.
RewardTemplete* ItemManager::findRewardTemplete(const std::vector<RewardTemplete*>& rows, int id) {
    for (RewardTemplete* row : rows)
        if (row->getID() == id) return row;
    return nullptr;
}

DailyRewardValue* ItemManager::getDailyRewardByKind(uint8_t kind) const {
    for (engine::Ref* ref : *m_daily)
        if (static_cast<DailyRewardValue*>(ref)->getType() == kind) return static_cast<DailyRewardValue*>(ref);
    return nullptr;
}
