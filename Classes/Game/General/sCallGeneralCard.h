// One card of a draw: a general or an item (the currency items included) and a count.
#pragma once

#include <cstdint>

// TODO: stand-in with the fields the banner reads; the draw screens of the generals' subsystem
// own the record.
struct sCallGeneralCard {
    static constexpr uint8_t kTypeGer = 1;
    static constexpr uint8_t kTypeItem = 2;

    uint8_t type = 0;   // 1 a general, 2 an item
    uint16_t id = 0;    // general or item type id
    uint32_t num = 0;

    uint8_t getType() const { return type; }
    uint16_t getID() const { return id; }
    uint32_t getNum() const { return num; }
};
