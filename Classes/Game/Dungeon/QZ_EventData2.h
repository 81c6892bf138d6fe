// The floor-climbing dungeon's record of the event dungeons.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in; the floor-climbing subsystem adds its floors, rewards and ranks. Here only what
// the campaign hub reads: the last fight's result and whether a success reward waits.
class QZ_EventData2 : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_EventData2)
    bool init() { return true; }

    QZ_PROPERTY(uint8_t, LastFightResult)
    QZ_PROPERTY(bool, IsHaveSyccReward)
};
