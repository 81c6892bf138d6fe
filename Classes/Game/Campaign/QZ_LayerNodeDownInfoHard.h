// The dungeon popup of a hard chapter.
#pragma once

#include "Game/Campaign/QZ_DungeonPopup.h"

// The hard set's chapters (type 13); fights with 10216. A popup of another type asks the explorer
// manager for the pass reward.
class QZ_LayerNodeDownInfoHard : public QZ_DungeonPopup {
public:
    static QZ_LayerNodeDownInfoHard* create(QZ_ChapterData* chapter, uint8_t type);
    void getReward(engine::Ref* sender) override;

private:
    QZ_LayerNodeDownInfoHard();
};
