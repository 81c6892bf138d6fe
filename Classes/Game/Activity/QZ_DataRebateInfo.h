// One rebate line: a percentage of an amount in coin, gold or reputation.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class QZ_DataRebateInfo : public engine::Ref {
    QZ_PROPERTY(uint8_t, Type)  // 1 coin, 2 gold, 3 reputation
    QZ_PROPERTY(uint8_t, Ratio)  // percent
    QZ_PROPERTY(uint32_t, Amount)

public:
    // Wire form: u8 type, u8 ratio, u32 amount.
    static constexpr uint32_t kWireBytes = 6;
    // Ratio x amount / 100; the product is taken in 64 bits so that large amounts do not wrap.
    uint64_t getRebate() const { return uint64_t(m_Ratio) * m_Amount / 100; }
};
