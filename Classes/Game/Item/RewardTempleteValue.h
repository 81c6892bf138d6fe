// A reward value in memory: an item (currencies included) or a general, by type id, with a count.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

// Type 1 an item (the currency items 21100 to 21104 included), 2 a general. Its maker sets the
// fields before use.
// TODO: stand-in; the items subsystem owns the class.
class RewardTempleteValue : public engine::Ref {
public:
    static RewardTempleteValue* create() { return engine::autoreleased(new RewardTempleteValue()); }

    uint8_t getType() const { return m_type; }
    void setType(uint8_t type) { m_type = type; }
    uint16_t getValueID() const { return m_valueId; }
    void setValueID(uint16_t id) { m_valueId = id; }
    uint32_t getNumber() const { return m_number; }
    void setNumber(uint32_t number) { m_number = number; }

private:
    uint8_t m_type = 0;
    uint16_t m_valueId = 0;
    uint32_t m_number = 0;
};
