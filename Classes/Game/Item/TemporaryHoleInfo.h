// One hole of an equipment as the last gem message reported it.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class TemporaryHoleInfo : public engine::Ref {
public:
    QZ_PROPERTY(uint8_t, HolePosition)
    QZ_PROPERTY(uint16_t, HoleType)
    QZ_PROPERTY(uint64_t, InlayPreUid)  // 0 for an empty hole
};
