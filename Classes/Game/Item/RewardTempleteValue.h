// One reward value in memory: an item (the currency items included) or a general, and a count.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

// Type 1 an item (the currencies are the items 21100 to 21104), type 2 a general. Its maker sets
// the fields before use.
class RewardTempleteValue : public engine::Ref {
public:
    static constexpr uint8_t kTypeItem = 1;
    static constexpr uint8_t kTypeGer = 2;

    ENGINE_CREATE_FUNC(RewardTempleteValue)
    // A new autoreleased value with its three fields.
    static RewardTempleteValue* create(uint8_t type, uint16_t valueID, uint32_t number);
    bool init() { return true; }

    virtual uint8_t getType() const { return m_type; }
    virtual void setType(uint8_t type) { m_type = type; }
    virtual uint16_t getValueID() const { return m_valueID; }
    virtual void setValueID(uint16_t id) { m_valueID = id; }
    virtual uint32_t getNumber() const { return m_number; }
    virtual void setNumber(uint32_t number) { m_number = number; }

private:
    uint8_t m_type = 0;
    uint16_t m_valueID = 0;
    uint32_t m_number = 0;
};
