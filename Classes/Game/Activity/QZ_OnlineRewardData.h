// The online-time reward (module 141): the current offer, when it becomes claimable, its key and
// its rewards.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/UI/QZ_RewardData.h"

// Made by the loading (which asks for the first offer) and dropped at logout. Its requests show no
// wait mask. 14104 is only logged here: the popup that claimed handles it.
class QZ_OnlineRewardData : public QZ_ManagerSingleton<QZ_OnlineRewardData> {
    QZ_PROPERTY(bool, HasReward)
    QZ_PROPERTY(int32_t, TimeLeft)  // server time at which the offer becomes claimable

public:
    static constexpr uint16_t kInfoRequest = 14101;
    static constexpr uint16_t kInfoReply = 14102;
    static constexpr uint16_t kDrawRequest = 14103;
    static constexpr uint16_t kDrawReply = 14104;
    // Posted once, after the first offer has been read.
    static constexpr const char* kFirstOfferNotification = "onlineRwd_msg_main";

    static QZ_OnlineRewardData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    void cs_onlineRwd_info();
    // u16 the offer's key.
    void cs_onlineRwd_draw();

    // The due time minus the server's time now, in 64 bits (a due time far off cannot wrap).
    int64_t getRemaining() const;
    uint16_t getRewardKey() const { return m_key; }
    const QZ_RewardData& getReward() const { return m_reward; }

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_OnlineRewardData>;
    QZ_OnlineRewardData();
    void sc_onlineRwd_info(SerBuffer* buffer);

    uint16_t m_key = 0;
    bool m_firstOffer = true;
    QZ_RewardData m_reward;
};
