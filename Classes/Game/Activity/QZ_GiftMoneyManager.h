// The gift-money (rebate) activity.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in of the rebate activity; its status comes from its own replies (11952), which its
// subsystem reads. Here: the registration, the status the role's push sets and the request.
class QZ_GiftMoneyManager : public QZ_ManagerSingleton<QZ_GiftMoneyManager> {
public:
    static QZ_GiftMoneyManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    bool getIsOpen() const { return m_status == 1; }
    uint8_t getStatus() const { return m_status; }
    void setStatus(uint8_t status) { m_status = status; }
    // Request 11951, no fields (reply 11952).
    void cs_activity_rebate_info();
    // What the loading sends: cs_activity_rebate_info.
    void cs_onLoading_Scene() { cs_activity_rebate_info(); }

private:
    friend class QZ_ManagerSingleton<QZ_GiftMoneyManager>;
    QZ_GiftMoneyManager();
    uint8_t m_status = 0;
};
