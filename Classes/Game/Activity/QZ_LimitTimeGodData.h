// The limited-time prayer: its times, counters and prices, the discount tiers, the two rank lists
// and the rewards of the last prayer until the screen takes them.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Item/ReplyRewardQueue.h"
#include "Game/Activity/p_discount.h"
#include "Game/Activity/p_pray_rank_show.h"
#include "Game/Activity/p_pray_ranker.h"
#include "engine/Array.h"

class ReplyReader;
class RewardTempleteValue;

class QZ_LimitTimeGodData : public QZ_ManagerSingleton<QZ_LimitTimeGodData> {
public:
    static QZ_LimitTimeGodData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    QZ_PROPERTY(int32_t, StartTime)
    QZ_PROPERTY(int32_t, StopTime)  // praying stops; the rank rewards follow
    QZ_PROPERTY(int32_t, EndTime)
    QZ_PROPERTY(int32_t, PrayedTimes)
    QZ_PROPERTY(int32_t, OneTimeCost)
    QZ_PROPERTY(int32_t, FreeTimes)
    QZ_PROPERTY(int32_t, PayGold)
    QZ_PROPERTY(int32_t, TotalPrayTimes)
    QZ_PROPERTY(int32_t, Rank)
    QZ_PROPERTY(int32_t, ShowID)
    QZ_PROPERTY(int32_t, ShowType)  // 0: a general, else an item
    QZ_PROPERTY(int32_t, Deduct)    // tenths of the price; below 10 a discount applies
    QZ_PROPERTY(int32_t, NeedLevel)
    QZ_PROPERTY(int32_t, NeedVip)
    QZ_PROPERTY(int32_t, IsGetReward)
    QZ_PROPERTY(int32_t, GoldPrayTimes)

public:
    // 14401, 14403 (also a free prayer), 14405, 14407, 14411, 14413; no fields, reply number + 1.
    void cs_pray_info();
    void cs_pray_one();
    void cs_pray_ten();
    void cs_pray_show_rank();
    void cs_pray_rank_list();
    void cs_pray_get_reward();

    // StartTime <= server time < EndTime, and the role's VIP level and level reach the needs.
    bool getIsActive() const;
    // Server time before StartTime or from StopTime on.
    bool IsStoped() const;
    // The rewards of the last prayer reply only (each one empties the queue before it fills it),
    // for the page that reads them as that reply is dispatched: the oldest (autoreleased), or null.
    RewardTempleteValue* showRewardFromArray() { return m_rewards.takeFirst(); }
    unsigned getQueuedRewardCount() const { return m_rewards.count(); }

    engine::Array* getDiscounts() const { return m_discounts; }
    const std::vector<p_pray_rank_show>& getRankShow() const { return m_rankShow; }
    const std::vector<p_pray_ranker>& getRankList() const { return m_rankList; }

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_LimitTimeGodData>;
    QZ_LimitTimeGodData();
    ~QZ_LimitTimeGodData() override;

    void sc_pray_info(ReplyReader& r);
    void sc_pray_one(ReplyReader& r);
    void sc_pray_ten(ReplyReader& r);
    void sc_pray_show_rank(ReplyReader& r);
    void sc_pray_rank_list(ReplyReader& r);
    void sc_pray_get_reward(ReplyReader& r);
    // u16 n, n x (u8 type, u32 value) into the queue; an unknown type ends the reading.
    void readRewards(ReplyReader& r);
    void showPrayFailure(uint8_t result);

    engine::Array* m_discounts;  // p_discount
    ReplyRewardQueue m_rewards;
    std::vector<p_pray_rank_show> m_rankShow;
    std::vector<p_pray_ranker> m_rankList;
};
