// The explore and offline-reward data.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

namespace engine {
class Node;
}

// TODO: stand-in of the explore manager; only the offline-reward requests, the arrival flag of the
// buy-back information (set by its reply 15502) and the number of waiting entries are here.
class ExploreManager : public engine::Ref {
public:
    static constexpr uint16_t kBuyBackInfoReply = 15502;

    static ExploreManager* getInstance();
    static void destroyInstance();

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

    void onServerMsgRecv(engine::Node* node, void* data);

private:
    ExploreManager();
    ~ExploreManager() override;
    inline static ExploreManager* s_instance = nullptr;
    bool m_msgRecv = false;
    int m_dataLength = 0;
};
