// One lieutenant of another player's detailed team: its general type.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class Lieu_ViewData : public engine::Ref {
    QZ_PROPERTY(uint16_t, GerType)

public:
    static Lieu_ViewData* create() { return engine::autoreleased(new Lieu_ViewData()); }
};
