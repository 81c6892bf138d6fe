// The dragon treasure event.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "engine/Array.h"

class QZ_RewardData;
class ReplyReader;

// The dragon-treasure event: state, end time, current area with its prices, free searches, the
// rewards of every area and of the last search; the search and move notices and the search's
// reward popup.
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
    // The last successful search's reward, kept and read again by the next; null before.
    QZ_RewardData* getSearchReward() const { return m_pSearchReward; }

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

    void onReply(uint16_t number, SerBuffer* buffer) override;
    void sc_dragontreasure_open(ReplyReader& r);
    void sc_dragontreasure_search(ReplyReader& r);
    void sc_dragontreasure_next_area(ReplyReader& r);
    void sc_dragontreasure_area_rewards(ReplyReader& r);
    // u8 area, u8 cost type, u32 ignored, u32 area cost, u32 next-area gold: each stored when read.
    bool readArea(ReplyReader& r);

    engine::Array* m_pAreaRewards;
    QZ_RewardData* m_pSearchReward = nullptr;
};
