// The returning-player page's header: the count-down to the event's stop, its description and the
// pay amount and VIP level reached since the return.
#pragma once

#include <cstdint>

#include "Game/Activity/QZ_NodeActivityDescribe.h"

class QZ_NodeOldUserReturnDescribe : public QZ_NodeActivityDescribe {
public:
    static QZ_NodeOldUserReturnDescribe* create();
    bool init() override;

    int32_t getEndTime() const { return m_endTime; }
    void setEndTime(int32_t endTime) { m_endTime = endTime; }
    // The time left to the end time; once it has passed, zeros and the tick stops.
    void TimeTick(float dt);

private:
    QZ_NodeOldUserReturnDescribe() = default;

    int32_t m_endTime = 0;  // server time
};
