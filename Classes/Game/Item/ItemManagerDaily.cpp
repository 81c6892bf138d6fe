// ItemManager: the daily rewards' list and tables that the main scene and main layer read.
#include "Game/Item/ItemManager.h"

RewardTemplete* ItemManager::findRewardTemplete(const std::vector<RewardTemplete*>& rows, int id) {
    for (RewardTemplete* row : rows)
        if (row->getID() == id) return row;
    return nullptr;
}

void ItemManager::addRewardRow(std::vector<RewardTemplete*>& table, RewardTemplete* row) {
    if (!row) return;
    row->retain();
    table.push_back(row);
}
