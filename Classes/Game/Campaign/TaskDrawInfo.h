// The result of the last wanted reward draw.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Array.h"
#include "engine/Ref.h"

class TaskDrawInfo : public engine::Ref {
    QZ_PROPERTY(bool, IsDoule)
    QZ_PROPERTY(uint8_t, IsSucess)  // the draw's result code

public:
    static TaskDrawInfo* create() { return engine::autoreleased(new TaskDrawInfo()); }
    ~TaskDrawInfo() override { m_rewards->release(); }
    // RewardTempleteValue of the first reward block.
    engine::Array* getRewardList() const { return m_rewards; }

private:
    TaskDrawInfo() : m_rewards(engine::Array::create()) { m_rewards->retain(); }
    engine::Array* m_rewards;
};
