// The dungeon popup of an elite chapter.
#pragma once

#include "Game/Campaign/QZ_DungeonPopup.h"

// The elite set's chapters (type 12); fights with 10213.
class QZ_LayerNodeDownInfoAdvance : public QZ_DungeonPopup {
public:
    static QZ_LayerNodeDownInfoAdvance* create(QZ_ChapterData* chapter, uint8_t type);

private:
    QZ_LayerNodeDownInfoAdvance();
};
