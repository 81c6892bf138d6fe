// The red-packet event.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/p_gift_friend.h"
#include "Game/Activity/p_gift_sendInfo.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies, the first requests the loading sends, the send request, and the friend list
// and the two logs with their look-ups, which the gift rows read (filled by callers until the
// replies are read).
class QZ_EventGiftData : public QZ_ManagerSingleton<QZ_EventGiftData> {
public:
    static QZ_EventGiftData* getInstance() { return instance(); }
    static void destoryInstance() { drop(); }

    // Request 16501, no fields (reply 16502).
    void cs_redPacket_state();
    // Request 16508: u32 the receiver's role id (reply 16509).
    void cs_redPacket_send(uint32_t roleId);

    // The first record of that role id, or null.
    p_gift_friend* getFriendByRoldId(uint32_t roleId) const;
    p_gift_sendInfo* getSendInfoByRoldId(uint32_t roleId) const;
    p_gift_sendInfo* getGettingRecordByRoldId(uint32_t roleId) const;

    std::vector<std::unique_ptr<p_gift_friend>>& friendList() { return m_friendList; }
    std::vector<std::unique_ptr<p_gift_sendInfo>>& sendInfoList() { return m_sendInfoList; }
    std::vector<std::unique_ptr<p_gift_sendInfo>>& gettingRecordList() { return m_gettingRecordList; }
    uint32_t getLastSendRoleId() const { return m_lastSendRoleId; }

private:
    friend class QZ_ManagerSingleton<QZ_EventGiftData>;
    QZ_EventGiftData();

    std::vector<std::unique_ptr<p_gift_friend>> m_friendList;
    std::vector<std::unique_ptr<p_gift_sendInfo>> m_sendInfoList;
    std::vector<std::unique_ptr<p_gift_sendInfo>> m_gettingRecordList;
    uint32_t m_lastSendRoleId = 0;
};
