// The explore and offline-reward data.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in of the explore manager; its own subsystem reads 15502. Here: the registration,
// the offline-reward requests, the arrival flag of the buy-back information (set by any 15502) and
// the number of waiting entries.
class ExploreManager : public QZ_ManagerSingleton<ExploreManager> {
public:
    static constexpr uint16_t kBuyBackInfoReply = 15502;

    static ExploreManager* getInstance() { return instance(); }
    static void destoryInstance() { drop(); }
    static void destroyInstance() { drop(); }

    // Request 15501, no fields (reply 15502).
    void cs_offlineRwd_buybackinfo();
    // Request 15507, no fields.
    void cs_offlineRwd_offlineRwd();

    // The explore data has arrived (any 15502).
    bool getExploreMsgRecv() const { return m_msgRecv; }
    void setExploreMsgRecv(bool v) { m_msgRecv = v; }
    // Waiting explore entries. TODO: read from the explore replies.
    int getDataLength() const { return m_dataLength; }
    void setDataLength(int n) { m_dataLength = n; }

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<ExploreManager>;
    ExploreManager();
    bool m_msgRecv = false;
    int m_dataLength = 0;
};
