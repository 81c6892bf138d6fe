// One dungeon of the Changban chain: a campaign dungeon row and the number of generals it allows.
#pragma once

#include <cstdint>

#include "Game/Campaign/QZ_DungeonData.h"

// Read from "xml/changbanpo_dungeon.xml" into the event manager's Changban list.
class QZ_CBDungeonData : public QZ_DungeonData {
public:
    ENGINE_CREATE_FUNC(QZ_CBDungeonData)

    // Generals allowed on the field; a line-up with more must protect the surplus.
    QZ_PROPERTY(uint8_t, CanUpNum)
};
