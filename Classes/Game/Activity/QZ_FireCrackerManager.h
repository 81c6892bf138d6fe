// The firecracker event: its times, the server's and the player's counts, the discount tiers, the
// rank list and the reward flags; its requests.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/p_discount.h"
#include "Game/Activity/p_firecracker_rank.h"
#include "engine/Array.h"

class ReplyReader;

class QZ_FireCrackerManager : public QZ_ManagerSingleton<QZ_FireCrackerManager> {
public:
    static QZ_FireCrackerManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Setting off runs from StartTime to RewardTime, the reward period to CloseTime.
    QZ_PROPERTY(uint32_t, StartTime)
    QZ_PROPERTY(uint32_t, RewardTime)
    QZ_PROPERTY(uint32_t, CloseTime)
    QZ_PROPERTY(uint32_t, ServerSetoffNumber)
    QZ_PROPERTY(uint8_t, MarkedPrice)
    QZ_PROPERTY(uint32_t, SetOffNumber)
    QZ_PROPERTY(uint8_t, Rank)
    QZ_PROPERTY(uint8_t, CurrentTradedPrice)
    QZ_PROPERTY(uint32_t, ReturnGold)
    QZ_PROPERTY(bool, HasGotReward)
    QZ_PROPERTY(bool, CouldGetReward)
    QZ_PROPERTY(std::string, ActivityName)
    QZ_PROPERTY(std::string, ActivityDescription)
    QZ_PROPERTY(std::string, ActivityIcon)

public:
    // 13101, no fields (reply 13102).
    void cs_firecracker_open();
    // 13105, no fields, no reply.
    void cs_firecracker_close();
    // 13106: u8 kind, 1 once, 2 ten, 3 a hundred times (reply 13107).
    void cs_firecracker_setoff(uint8_t kind);
    // 13108, no fields (reply 13109).
    void cs_firecracker_rank();
    // 13111, no fields (reply 13112).
    void cs_firecracker_get_reward();
    // What the loading sends: the open request.
    void cs_onLoading_scene() { cs_firecracker_open(); }

    bool isOpenFlag() const { return m_open; }
    // The page clears it when the event has run out.
    void setOpenFlag(bool open) { m_open = open; }
    // Open and StartTime < server time < CloseTime.
    bool getIsOpen() const;
    // RewardTime < server time < CloseTime.
    bool getIsRewardTime() const;
    // Open and CloseTime < server time.
    bool getIsClose() const;
    // The highest tier whose number the server count has reached, searched from the last one back;
    // -1 without tiers or with none reached.
    int getNowDiscount() const;
    p_discount* getCurrentDiscount() const;
    // The tier after the current one (the first when none is reached; the last at the last).
    p_discount* getNextDiscount() const;
    // Appends every tier; false when there are none.
    bool getDiscountList(engine::Array* out) const;
    unsigned getRankCount() const { return m_ranks->count(); }
    p_firecracker_rank* getRankArrayItem(unsigned index) const;

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_FireCrackerManager>;
    QZ_FireCrackerManager();
    ~QZ_FireCrackerManager() override;

    void sc_firecracker_open(ReplyReader& r);
    void sc_firecracker_info_sync(ReplyReader& r);
    void sc_firecracker_setoff(ReplyReader& r);
    void sc_firecracker_rank(ReplyReader& r);
    void sc_firecracker_get_reward(ReplyReader& r);

    bool m_open = false;
    engine::Array* m_discounts;  // p_discount, as received
    engine::Array* m_ranks;      // p_firecracker_rank
};
