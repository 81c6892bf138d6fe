/*
 * Copies the rank entries of QZ_FireCrackerManager into the row type of the base list and leaves
 * the placing to placeRows.
 */
#include "Game/Activity/QZ_LayerFireCrackerRankList.h"

#include "Game/Activity/QZ_FireCrackerManager.h"
#include "Game/Activity/p_firecracker_rank.h"

QZ_LayerFireCrackerRankList* QZ_LayerFireCrackerRankList::create() {
    auto* list = new QZ_LayerFireCrackerRankList();
    return engine::autoreleasedIfInit(list, list->init());
}

bool QZ_LayerFireCrackerRankList::initByEventManager() {
    QZ_FireCrackerManager* fire = QZ_FireCrackerManager::getInstance();
    std::vector<p_treaHouse_ranker> rows;
    for (unsigned i = 0; i < fire->getRankCount(); ++i) {
        p_firecracker_rank* entry = fire->getRankArrayItem(i);
        // Empty entries are skipped, so there may be fewer rows than getRankCount says.
        if (!entry) continue;
        p_treaHouse_ranker row;
        row.rank = entry->rank;
        row.mark = entry->number;
        row.name = entry->name;
        if (QZ_RewardData* reward = entry->getReward()) {
            // Adds a reference for the pointer the row keeps beside the entry's own.
            reward->retain();
            row.reward = reward;
        }
        rows.push_back(row);
    }
    return placeRows(rows);
}
