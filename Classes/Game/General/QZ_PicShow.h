// One entry of the gallery: a general or item template id.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class QZ_PicShow : public engine::Ref {
    QZ_PROPERTY(uint16_t, ID)
};
