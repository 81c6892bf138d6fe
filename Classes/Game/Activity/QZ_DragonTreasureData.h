// The dragon treasure event.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "engine/Array.h"

// TODO: stand-in; its own subsystem reads the replies (14702, 14704, 14706, 14708) into the state
// below and shows their notices. Until then callers set the state and the area lists.
class QZ_DragonTreasureData : public QZ_ManagerSingleton<QZ_DragonTreasureData> {
public:
    static QZ_DragonTreasureData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    QZ_PROPERTY(uint8_t, ActivityState)
    // The server time at which the event ends.
    QZ_PROPERTY(int32_t, ActivityCountDown)
    // 1-based number of the area searched.
    QZ_PROPERTY(uint8_t, CurrentArea)
    QZ_PROPERTY(int32_t, CurrentAreaCost)
    QZ_PROPERTY(int32_t, FreeTimes)
    // 1: paid searches cost coins; any other: gold.
    QZ_PROPERTY(int32_t, CostType)
    QZ_PROPERTY(int32_t, NextGold)
    QZ_PROPERTY(bool, IsHasTreasure)

public:
    // One array of QZ_RewardData per area, in area order.
    engine::Array* getAreaRewards() const { return m_pAreaRewards; }

    // Request 14701, no fields (reply 14702).
    void cs_dragontreasure_open();
    // Request 14703, no fields (reply 14704).
    void cs_dragontreasure_search();
    // Request 14705, no fields (reply 14706).
    void cs_dragontreasure_next_area();
    // Request 14707, no fields (reply 14708).
    void cs_dragontreasure_area_rewards();

private:
    friend class QZ_ManagerSingleton<QZ_DragonTreasureData>;
    QZ_DragonTreasureData();
    ~QZ_DragonTreasureData() override;
    engine::Array* m_pAreaRewards;
};
