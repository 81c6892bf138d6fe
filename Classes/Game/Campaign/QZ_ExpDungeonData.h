// A dungeon of an explore encounter: a campaign dungeon with the encounter's state.
#pragma once

#include "Game/Campaign/QZ_DungeonData.h"

class QZ_ExpDungeonData : public QZ_DungeonData {
public:
    ENGINE_CREATE_FUNC(QZ_ExpDungeonData)

    // The encounter's state, 100 when new; its row shows 100 - State percent.
    QZ_PROPERTY(int8_t, State)

public:
    QZ_ExpDungeonData() { m_State = 100; }
};
