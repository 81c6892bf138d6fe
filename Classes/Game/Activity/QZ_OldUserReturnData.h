// The returning-player event: whether the role came back, the bonuses since, its end times and the
// daily rewards with those already taken.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/QZ_OldUserReturnRewardData.h"

class ReplyReader;

// Process-wide, made by the loading (which asks for 14001) and destroyed with the other managers.
// Reads 14002 (posting "iback_msg_main" after the first), 14005, and the pushes 14006 (then the box
// shop is asked again) and 14007 (then the info again). Main thread only.
class QZ_OldUserReturnData : public QZ_ManagerSingleton<QZ_OldUserReturnData> {
public:
    static constexpr const char* kInfoNotification = "iback_msg_main";

    static QZ_OldUserReturnData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

#define QZ_IBACK_FIELD(name)                               \
    virtual int32_t get##name() const { return m_##name; } \
    virtual void set##name(int32_t value) { m_##name = value; }
    QZ_IBACK_FIELD(BackVipLevel)
    QZ_IBACK_FIELD(StopTime)
    QZ_IBACK_FIELD(EndTime)
    QZ_IBACK_FIELD(DungeonMulti)
    QZ_IBACK_FIELD(GerCutoff)
    QZ_IBACK_FIELD(BackDayCnt)
    QZ_IBACK_FIELD(IsIback)
    QZ_IBACK_FIELD(PayAmount)
#undef QZ_IBACK_FIELD

    // Request 14001, no fields (reply 14002).
    void cs_iback_info();
    // Request 14004: u8 reward id (reply 14005).
    void cs_iback_get_reward(uint8_t rewardID);

    // An end time of at least 1 that the server clock has not reached.
    bool IsOpen() const;
    // Fewer rewards taken than days since the return.
    bool IsCanGetMore() const;
    // The reward of that id, or none.
    const QZ_OldUserReturnRewardData* GetRewardData(uint8_t rewardID) const;
    const std::vector<QZ_OldUserReturnRewardData>& getRewards() const { return m_rewards; }
    const std::vector<uint8_t>& getReceived() const { return m_received; }

    // Bounds of the lists of 14002 (decision 2).
    static constexpr uint32_t kMaxRewards = 64;
    static constexpr uint32_t kMaxReceived = 255;

private:
    friend class QZ_ManagerSingleton<QZ_OldUserReturnData>;
    QZ_OldUserReturnData();

    void onReply(uint16_t number, SerBuffer* buffer) override;
    void sc_iback_info(ReplyReader& r);
    void sc_iback_info_update(ReplyReader& r);
    void sc_iback_zero_clock_update(ReplyReader& r);

    int32_t m_BackVipLevel = 0, m_StopTime = 0, m_EndTime = 0, m_DungeonMulti = 0, m_GerCutoff = 0,
            m_BackDayCnt = 0, m_IsIback = 0, m_PayAmount = 0;
    std::vector<QZ_OldUserReturnRewardData> m_rewards;
    std::vector<uint8_t> m_received;
    bool m_firstInfo = true;
};
