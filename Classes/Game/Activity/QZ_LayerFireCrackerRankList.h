// The firecracker's top list: the treasure house's rank rows over the firecracker's rank rows.
#pragma once

#include "Game/Activity/QZ_LayerKingHouseRankList.h"

// A rank row's rank, number, name and reward become the row's rank, score, name and reward.
class QZ_LayerFireCrackerRankList : public QZ_LayerKingHouseRankList {
public:
    static QZ_LayerFireCrackerRankList* create();

protected:
    QZ_LayerFireCrackerRankList() = default;
    bool initByEventManager() override;
};
