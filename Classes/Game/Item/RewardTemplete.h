// One row of a reward table: an id and its reward values.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Game/Item/RewardTempleteValue.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// TODO: stand-in; the items subsystem reads the reward tables (daily, level, title, guild). The
// id is the row's template id (the level for the level and guild tables).
class RewardTemplete : public engine::Ref {
    QZ_PROPERTY(uint8_t, ID)

public:
    RewardTemplete() : m_rewards(engine::Array::create()) { m_rewards->retain(); }
    ~RewardTemplete() override { m_rewards->release(); }
    static RewardTemplete* create(uint8_t id) {
        auto* row = new RewardTemplete();
        row->m_ID = id;
        return engine::autoreleased(row);
    }
    // The values (RewardTempleteValue) in table order.
    engine::Array* getRewardArray() const { return m_rewards; }
    RewardTemplete* add(uint8_t type, uint16_t valueID, uint32_t number) {
        m_rewards->addObject(RewardTempleteValue::create()->setType(type)->setValueID(valueID)->setNumber(number));
        return this;
    }

private:
    engine::Array* m_rewards;
};
