// One lucky-draw box of the box shop, as 12008 lists it, with the day's draw counts.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Cost1 and Cost10 are the prices of one and of ten draws while the discount runs (until EndTime,
// 0 for none); OldValue the normal price of one draw. OneTime and TenTime count today's draws.
class QZ_ShopBoxTemplete : public engine::Ref {
public:
    static QZ_ShopBoxTemplete* create() { return engine::autoreleased(new QZ_ShopBoxTemplete()); }

    QZ_PROPERTY(uint16_t, ID)
    QZ_PROPERTY(int32_t, Cost1)
    QZ_PROPERTY(int32_t, Cost10)
    QZ_PROPERTY(int32_t, OldValue)
    QZ_PROPERTY(int32_t, EndTime)
    QZ_PROPERTY(uint16_t, OneTime)
    QZ_PROPERTY(uint16_t, TenTime)
};
