// A discount tier: from `number` (things done on the server) on, the price shown with `discount`.
#pragma once

#include <cstdint>

#include "Common/ReplyReader.h"
#include "engine/Array.h"
#include "engine/Ref.h"

class p_discount : public engine::Ref {
public:
    // Wire form: u32 number, u8 discount.
    static constexpr uint32_t kWireBytes = 5;

    static p_discount* create(uint32_t number, uint8_t discount) {
        p_discount* d = new p_discount();
        d->number = number;
        d->discount = discount;
        d->autorelease();
        return d;
    }
    // Appends count tiers read from the reply to the array, each only when read whole; a count
    // beyond the bytes left spends the reader after the tiers that fit.
    static void readList(ReplyReader& r, uint16_t count, engine::Array* tiers) {
        for (uint32_t i : r.entries(count, kWireBytes)) {
            (void)i;
            uint32_t number = 0;
            uint8_t discount = 0;
            r.u32(number);
            if (!r.u8(discount)) break;
            tiers->addObject(create(number, discount));
        }
    }

    uint32_t number = 0;
    uint8_t discount = 0;
};
