// The gift-money (rebate) activity.
#pragma once

#include <cstdint>

// TODO: stand-in of the rebate activity; its status comes from its own replies, which are missing.
class QZ_GiftMoneyManager {
public:
    static QZ_GiftMoneyManager* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_GiftMoneyManager()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    bool getIsOpen() const { return m_status == 1; }
    uint8_t getStatus() const { return m_status; }
    void setStatus(uint8_t status) { m_status = status; }
    // Request 11951, no fields (reply 11952).
    void cs_activity_rebate_info();

private:
    inline static QZ_GiftMoneyManager* s_instance = nullptr;
    uint8_t m_status = 0;
};
