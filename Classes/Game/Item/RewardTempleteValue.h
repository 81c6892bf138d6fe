// One reward value: an item or a general and a number.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

// Type 1 an item (value id an item template id or a currency id 21100 ...), type 2 a general.
// TODO: stand-in; the items subsystem owns this record. The setters return the record so that
// they chain.
class RewardTempleteValue : public engine::Ref {
public:
    static RewardTempleteValue* create() { return engine::autoreleased(new RewardTempleteValue()); }

    virtual uint8_t getType() const { return m_type; }
    virtual RewardTempleteValue* setType(uint8_t v) {
        m_type = v;
        return this;
    }
    virtual uint16_t getValueID() const { return m_valueID; }
    virtual RewardTempleteValue* setValueID(uint16_t v) {
        m_valueID = v;
        return this;
    }
    virtual uint32_t getNumber() const { return m_number; }
    virtual RewardTempleteValue* setNumber(uint32_t v) {
        m_number = v;
        return this;
    }

private:
    uint8_t m_type = 0;
    uint16_t m_valueID = 0;
    uint32_t m_number = 0;
};
