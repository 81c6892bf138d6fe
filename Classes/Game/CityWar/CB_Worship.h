// A city's worship state.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Common/ReplyReader.h"
#include "engine/Ref.h"

class CB_Worship : public engine::Ref {
public:
    // The fewest bytes one entry takes on the wire.
    static constexpr uint32_t kWireBytes = 12;
    static CB_Worship* create() { return engine::autoreleased(new CB_Worship()); }

    QZ_PROPERTY(uint32_t, WorshipNum)  // worship count
    QZ_PROPERTY(uint32_t, AllWorshipTimes)  // all worship times
    QZ_PROPERTY(uint32_t, CoolTime)  // cool-down

public:

    // Wire order: u32 worship count, u32 all worship times, u32 cool-down. True when every field was read.
    bool query(ReplyReader& r) {
        r.u32(m_WorshipNum);
        r.u32(m_AllWorshipTimes);
        r.u32(m_CoolTime);
        return r.ok();
    }

};
