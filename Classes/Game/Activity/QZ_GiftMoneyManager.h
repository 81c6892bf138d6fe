// The rebate (gift money) event: its status, texts, times and rebate items; the information and
// claim requests.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/QZ_DataRebateItem.h"
#include "engine/Array.h"

class ReplyReader;

class QZ_GiftMoneyManager : public QZ_ManagerSingleton<QZ_GiftMoneyManager> {
public:
    static QZ_GiftMoneyManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    QZ_PROPERTY(uint8_t, NowRewardID)  // the rebate id of the claim in flight

public:
    virtual std::string getActivityName() const { return m_activityName; }
    virtual std::string getActivityIcon() const { return m_activityIcon; }
    QZ_PROPERTY(uint8_t, Status)  // 1: open

public:
    virtual uint32_t getStartTime() const { return m_startTime; }
    virtual uint32_t getCloseTime() const { return m_closeTime; }
    virtual std::string getDescribe() const { return m_describe; }

    bool getIsOpen() const { return m_Status == 1; }
    // Close time minus the server time; negative after the close.
    int64_t getTimeLeft() const;
    engine::Array* getRebateList() const { return m_rebates; }
    QZ_DataRebateItem* getRebateItemByActivityID(uint8_t id) const;
    // Closes the event here and opens the activity entry screen (group 6, screen 6).
    void exitActivity();

    // 11951, no fields (reply 11952).
    void cs_activity_rebate_info();
    // 11955: u8 rebate id, kept as the claim in flight (reply 11956).
    void cs_activity_rebate_get_reward(uint8_t id);
    // What the loading sends: cs_activity_rebate_info.
    void cs_onLoading_Scene() { cs_activity_rebate_info(); }

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_GiftMoneyManager>;
    QZ_GiftMoneyManager();
    ~QZ_GiftMoneyManager() override;

    void sc_activity_rebate_info(ReplyReader& r);
    void sc_activity_rebate_get_reward(ReplyReader& r);

    std::string m_activityName;
    std::string m_activityIcon;
    std::string m_describe;
    uint32_t m_startTime = 0;
    uint32_t m_closeTime = 0;
    engine::Array* m_rebates;  // QZ_DataRebateItem, as received
};
