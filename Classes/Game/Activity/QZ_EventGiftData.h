// The red-packet gifting event: its state, limits and counters, the earning stages, the friend list
// with send state, the send and receive logs; its requests, and one local event per reply on its
// dispatcher, which the event's screens listen to.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/DispacherRegister.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/GiftDelegateType.h"
#include "Game/Activity/p_configInfo.h"
#include "Game/Activity/p_gift_friend.h"
#include "Game/Activity/p_gift_sendInfo.h"
#include "engine/Array.h"

class ReplyReader;

class QZ_EventGiftData : public QZ_ManagerSingleton<QZ_EventGiftData> {
public:
    static QZ_EventGiftData* getInstance() { return instance(); }
    static void destoryInstance() { drop(); }

    // The screens register on it directly.
    DispacherRegister<GiftDelegateType> delegateRegister;

    virtual uint32_t getGiftTime() const { return m_giftTime; }
    virtual int8_t getNeedLevel() const { return m_needLevel; }
    virtual int8_t getNeedVipLevel() const { return m_needVipLevel; }
    virtual int8_t getGiftState() const { return m_giftState; }  // 1 open, 2 ended
    virtual int8_t getCostStype() const { return m_costStype; }  // 1 silver, 2 gold, 3 reputation
    virtual uint16_t getGetMax() const { return m_getMax; }
    virtual uint16_t getSendTimesLeft() const { return m_sendTimesLeft; }
    virtual uint16_t getUnopenGiftTimes() const { return m_unopenGiftTimes; }
    virtual uint16_t getSendTimesTotal() const { return m_sendTimesTotal; }
    virtual uint16_t getGetTimesTotal() const { return m_getTimesTotal; }
    virtual uint16_t getGetTimesToday() const { return m_getTimesToday; }
    virtual uint32_t getTodayCostGold() const { return m_todayCostGold; }
    virtual uint32_t getTodayChargeGold() const { return m_todayChargeGold; }
    virtual uint32_t getGiftOnNextCost() const { return m_giftOnNextCost; }
    virtual uint32_t getGiftOnNextCharge() const { return m_giftOnNextCharge; }
    virtual uint16_t getstageRewardNeed() const { return m_stageRewardNeed; }
    virtual std::string getActivityName() const { return m_activityName; }
    virtual std::string getShowIcon() const { return m_showIcon; }
    virtual const p_configInfo* getcostStageConfig() const { return &m_costStageConfig; }
    virtual const p_configInfo* getchargeStageConfig() const { return &m_chargeStageConfig; }
    // The extra reward as RewardTempleteValue objects; null before the first config reply.
    engine::Array* getStageRewardArray() const { return m_stageRewardArray; }

    // Requests; each expects the next number.
    void cs_redPacket_state();     // 16501
    void cs_redPacket_info();      // 16503
    void cs_redPacket_sendInfo();  // 16505
    // 16508: u32 the receiver's role id, kept as the last send.
    void cs_redPacket_send(uint32_t roleId);
    void cs_redPacket_sendLog();     // 16510
    void cs_redPacket_openLog();     // 16513
    void cs_redPacket_openPacket();  // 16515
    void cs_redPacket_config();      // 16517

    // The first record of that role id, or null.
    p_gift_friend* getFriendByRoldId(uint32_t roleId) const;
    p_gift_sendInfo* getSendInfoByRoldId(uint32_t roleId) const;
    p_gift_sendInfo* getGettingRecordByRoldId(uint32_t roleId) const;
    // Online friends not sent to (in order), then offline ones not sent to, then those sent to
    // (each of the last two in reverse).
    void refreshFriendList();

    std::vector<std::unique_ptr<p_gift_friend>>& friendList() { return m_friendList; }
    std::vector<std::unique_ptr<p_gift_sendInfo>>& sendInfoList() { return m_sendInfoList; }
    std::vector<std::unique_ptr<p_gift_sendInfo>>& gettingRecordList() { return m_gettingRecordList; }
    uint32_t getLastSendRoleId() const { return m_lastSendRoleId; }

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_EventGiftData>;
    QZ_EventGiftData();
    ~QZ_EventGiftData() override;

    void sc_redPacket_state(ReplyReader& r);
    void sc_redPacket_info(ReplyReader& r);
    void sc_redPacket_sendInfo(ReplyReader& r);
    void sc_redPacket_send(ReplyReader& r);
    void sc_redPacket_log(ReplyReader& r, uint16_t& total, std::vector<std::unique_ptr<p_gift_sendInfo>>& list);
    void sc_redPacket_openPacket(ReplyReader& r, SerBuffer* buffer);
    void sc_redPacket_config(ReplyReader& r);

    uint32_t m_giftTime = 0;
    int8_t m_needLevel = 0;
    int8_t m_needVipLevel = 0;
    int8_t m_giftState = 0;
    int8_t m_costStype = 0;
    uint16_t m_getMax = 0;
    uint16_t m_sendTimesLeft = 0;
    uint16_t m_unopenGiftTimes = 0;
    uint16_t m_sendTimesTotal = 0;
    uint16_t m_getTimesTotal = 0;
    uint16_t m_getTimesToday = 0;
    uint32_t m_todayCostGold = 0;
    uint32_t m_todayChargeGold = 0;
    uint32_t m_giftOnNextCost = 0;
    uint32_t m_giftOnNextCharge = 0;
    uint16_t m_stageRewardNeed = 0;
    std::string m_activityName;
    std::string m_showIcon;
    p_configInfo m_costStageConfig;
    p_configInfo m_chargeStageConfig;
    std::vector<std::unique_ptr<p_gift_friend>> m_friendList;
    std::vector<std::unique_ptr<p_gift_sendInfo>> m_sendInfoList;
    std::vector<std::unique_ptr<p_gift_sendInfo>> m_gettingRecordList;
    uint32_t m_lastSendRoleId = 0;
    engine::Array* m_stageRewardArray = nullptr;
};
