// One activity of the money events' list.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

// TODO: stand-in; the activities subsystem fills it from 11902 with its texts, times and units.
class QZ_MoneyEevntData : public engine::Ref {
public:
    static QZ_MoneyEevntData* create(uint16_t id) {
        auto* data = new QZ_MoneyEevntData();
        data->m_activityID = id;
        return engine::autoreleased(data);
    }
    virtual uint16_t getActivityID() const { return m_activityID; }
    virtual void setActivityID(uint16_t v) { m_activityID = v; }

private:
    uint16_t m_activityID = 0;
};
