// One open activity of the anniversary event and its page position.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class ActivityTemplete : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(ActivityTemplete)
    bool init() { return true; }

    QZ_PROPERTY(int, ActivityType)  // kAnniversaryType
    QZ_PROPERTY(int32_t, Pos)       // its index in the open list, from 0
};
