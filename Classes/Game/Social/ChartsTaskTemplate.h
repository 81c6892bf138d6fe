// One row of the charts task table "xml/chartstask.xml".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/QZ_Property.h"

class RewardTempleteValue;

class ChartsTaskTemplate {
    // Filled from the row's "tasktype"; ChartsId takes "taskid", which is also the row's key in
    // QZ_ChartsManager.
    QZ_PROPERTY(uint8_t, ChartsType)
    QZ_PROPERTY(uint16_t, ChartsId)

public:
    ChartsTaskTemplate() = default;
    // Copying is barred because two copies would hold the same raw pointers and release each
    // reward twice.
    ChartsTaskTemplate(const ChartsTaskTemplate&) = delete;
    ChartsTaskTemplate& operator=(const ChartsTaskTemplate&) = delete;
    virtual ~ChartsTaskTemplate();

    std::string taskDec;  // "taskdec"
    std::string taskExt;  // "taskext"
    // The row's rewards, retained.
    const std::vector<RewardTempleteValue*>& getRewards() const { return m_rewards; }
    // Appends, so getRewards() keeps the order of the calls.
    void addReward(RewardTempleteValue* value);

private:
    std::vector<RewardTempleteValue*> m_rewards;
};
