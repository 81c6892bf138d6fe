// One row of the wanted mission table "xml/wanted_mission.xml".
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Carries one mission row as plain properties without any logic or checks; create returns it
// autoreleased, so whoever keeps a row beyond the current pool has to hold a reference to it.
class WantedInfoTemplete : public engine::Ref {
    QZ_PROPERTY(int, TaskId)
    QZ_PROPERTY(std::string, TaskName)
    QZ_PROPERTY(int, Star)
    QZ_PROPERTY(int, SuccessRate)
    QZ_PROPERTY(int, GerNeed1)
    QZ_PROPERTY(int, GerNeed2)
    QZ_PROPERTY(int, GerNeed3)
    QZ_PROPERTY(int, GerNeed4)
    QZ_PROPERTY(uint32_t, AccelerateNeedID)
    QZ_PROPERTY(uint32_t, AccelerateNeedNum)
    QZ_PROPERTY(uint32_t, MiniAcceTime)

public:
    static WantedInfoTemplete* create() { return engine::autoreleased(new WantedInfoTemplete()); }
};
