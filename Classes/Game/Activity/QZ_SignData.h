// The monthly sign-in (module 156): the month's reward table, the signed and missed days, the
// repair price, the luxury sign-in and its accumulated tiers.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/SignRecords.h"
#include "engine/Array.h"

class ReplyReader;

// Made by the loading (which asks for the table, then the state) and dropped at logout. The
// screens' requests show the wait mask ("", 5 s), which the next reply removes with every other
// box; the table and state asks, sent unseen, show none. The screens
// register the same replies for their own redraws and read the same frames after the store.
class QZ_SignData : public QZ_ManagerSingleton<QZ_SignData> {
    QZ_PROPERTY(int32_t, CurrentMonth)
    QZ_PROPERTY(int32_t, CurrentDay)
    QZ_PROPERTY(bool, IsTodaySign)
    QZ_PROPERTY(int32_t, AllDaysNum)
    QZ_PROPERTY(int32_t, LuxuryDaysNum)
    QZ_PROPERTY(int32_t, UnSignedDaysNum)
    QZ_PROPERTY(int32_t, RepairOnceCost)
    QZ_PROPERTY(bool, IsRecvInfo)
    QZ_PROPERTY(bool, IsTodayRecharge)
    QZ_PROPERTY(bool, IsOpen)
    QZ_PROPERTY(bool, IsLuxuryDraw)
    QZ_PROPERTY(uint32_t, LuxAddDrawDays)
    QZ_PROPERTY(uint32_t, SignListLuxury)

public:
    static constexpr uint16_t kAllRewardRequest = 15601;
    static constexpr uint16_t kAllRewardReply = 15602;
    static constexpr uint16_t kInfoRequest = 15604;
    static constexpr uint16_t kInfoReply = 15605;
    static constexpr uint16_t kRepairRequest = 15606;
    static constexpr uint16_t kRepairReply = 15607;
    static constexpr uint16_t kSignRequest = 15608;
    static constexpr uint16_t kSignReply = 15609;
    static constexpr uint16_t kLuxuryRequest = 15610;
    static constexpr uint16_t kLuxuryReply = 15611;
    static constexpr uint16_t kLuxuryAddRequest = 15614;
    static constexpr uint16_t kLuxuryAddReply = 15615;
    static constexpr float kWait = 5.0f;

    static QZ_SignData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }
    ~QZ_SignData() override;

    // SignRewardInfo, one a day in day order (record i is day i + 1).
    engine::Array* getRewardListArray() const { return m_rewards; }
    // SignedInfo, the signed days.
    engine::Array* getCurrentSignArray() const { return m_signed; }
    // SignedInfo, the missed days before today, in day order.
    engine::Array* getCurrentUnsignedArray() const { return m_unsigned; }
    // LuxurySignRewardInfo: record 0 today's, record 1 tomorrow's.
    engine::Array* getLuxuryRewardListArray() const { return m_luxury; }
    // LuxuryAddSignRewardInfo, the tiers as received.
    engine::Array* getLuxuryAddRewardListArray() const { return m_tiers; }

    void cs_sign_all_reward();
    // Clears the received-info flag first.
    void cs_sign_info();
    // all: 1 every missed day, 0 one.
    void cs_sign_repair(uint8_t all);
    void cs_sign_sign();
    void cs_sign_sign_luxury();
    // num: the tier's getNum.
    void cs_sign_sign_luxuryAdd(uint32_t num);

    // The day record of that day among the first getAllDaysNum, or null ("can not find").
    SignRewardInfo* getRewardInfoByDate(int day) const;
    bool getIsSignedByDate(int day) const;
    // A tier reached (accumulated count at least its num) and not yet claimed.
    bool checkHaveLuxuryAddSign() const;
    void checkTodayIsSign();
    void checkUnsignedDays();

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_SignData>;
    QZ_SignData();

    void sc_sign_all_reward(ReplyReader& r);
    void sc_sign_info(ReplyReader& r);
    void sc_sign_repair(ReplyReader& r);
    void sc_sign_sign(ReplyReader& r);
    void sc_sign_sign_luxury(ReplyReader& r);
    void sc_sign_sign_luxuryAdd(ReplyReader& r);
    // u16 n, n x u8 day: the signed days replaced; false when the count was not there.
    bool readDayList(ReplyReader& r);
    // The same, then today's flag and the missed days.
    void readSignedDays(ReplyReader& r);
    // u16 n, n x (u32 num, reward block): the tiers replaced.
    void readTiers(ReplyReader& r);
    void showWait();

    engine::Array* m_rewards;
    engine::Array* m_signed;
    engine::Array* m_unsigned;
    engine::Array* m_luxury;
    engine::Array* m_tiers;
    bool m_waiting = false;  // a mask of ours is up
};
