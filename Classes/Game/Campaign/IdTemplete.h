// A general of a wanted mission: its type (needed generals) or its id (working generals).
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class IdTemplete : public engine::Ref {
    QZ_PROPERTY(uint16_t, GerTypeId)
    QZ_PROPERTY(uint64_t, GerId)

public:
    static IdTemplete* create() { return engine::autoreleased(new IdTemplete()); }
};
