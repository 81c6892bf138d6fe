// One of the three daily energy hand-out windows of the money events.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Open from StartTime up to (not including) EnTime; the amount handed out is Energy times
// Multiple. IsGet 0 not yet taken, 2 taken; ID -1 until the server fills the window.
class QZ_MoneyEventEnergy : public engine::Ref {
public:
    QZ_MoneyEventEnergy() { m_ID = -1; }

    QZ_PROPERTY(int32_t, StartTime)
    QZ_PROPERTY(int32_t, EnTime)
    QZ_PROPERTY(uint8_t, Energy)
    QZ_PROPERTY(uint8_t, IsGet)
    QZ_PROPERTY(uint8_t, Multiple)
    QZ_PROPERTY(int32_t, ID)
};
