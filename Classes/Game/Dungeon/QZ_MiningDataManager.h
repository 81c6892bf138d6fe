// The mining mode's data: the mine table, the map's mines, the own mine, partners, invitations,
// battle reports and the mode's counters; sends every mining request and reads the replies that
// are not tied to one screen.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Dungeon/QZ_MineDataUnit.h"
#include "Game/Dungeon/QZ_MineFriendData.h"
#include "Game/Dungeon/QZ_MineReportData.h"
#include "Game/Dungeon/QZ_MineTemplete.h"
#include "Game/Dungeon/QZ_SelfMineData.h"

class ReplyReader;

// A decimal text as a signed 64-bit value, and an unsigned 64-bit value as decimal text.
int64_t my_atoll(const std::string& text);
std::string my_lltostr(uint64_t value);
// The unsigned read of what my_lltostr wrote (report ids of 2^63 and up stay whole); 0 for a text
// that is empty or not a number.
uint64_t my_atoull(const std::string& text);

// Made at login (before any screen registers for the same numbers, so screens read updated
// records); destoryInstance when the player leaves the game.
class QZ_MiningDataManager : public QZ_ManagerSingleton<QZ_MiningDataManager> {
public:
    static QZ_MiningDataManager* getInstance() { return instance(); }
    static void destoryInstance() { drop(); }
    static void destroyInstance() { drop(); }

    QZ_PROPERTY(int, DigFinishTime)
    QZ_PROPERTY(int, BufFinishTime)
    QZ_PROPERTY(int, AttackTimes)
    QZ_PROPERTY(int, DigTimes)
    QZ_PROPERTY(int, InviteGuardID)
    QZ_PROPERTY(int, NewHistNum)
    // Until when the map's refresh button stays locked (set by the map).
    QZ_PROPERTY(int, ExplodeFinishTime)
    // Invitations announced by push and not yet listed; may go below 0.
    QZ_PROPERTY(int, NewPartnerInviteNum)

public:
    // Reads "xml/mine_data/mine.xml" (done at construction).
    void initTemplete();
    QZ_MineTemplete* GetMineTemplete(int id) const;
    const std::map<int, QZ_MineTemplete*>& GetMineTempleteMap() const { return m_templates; }

    std::vector<QZ_MineDataUnit>& GetVecMineData() { return m_mines; }
    QZ_MineDataUnit* GetMineData(int ownerId);
    QZ_SelfMineData* GetSelfMineData() { return &m_self; }
    const std::vector<QZ_MineFriendData>& GetMineFriends() const { return m_partners; }
    const std::vector<QZ_MineFriendData>& GetMinePartnerInvites() const { return m_invites; }
    const std::vector<QZ_MineReportData>& GetMineReports() const { return m_reports; }
    QZ_MineFriendData* GetMineFriendByIndex(int index);
    QZ_MineFriendData* GetMinePartnerInviteByIndex(int index);
    QZ_MineReportData* GetMineReportByIndex(int index);
    // Removes every invitation of that role id and relation.
    void RemovePartnerInviteFromList(uint32_t roleId, uint8_t relation);
    // Invitations shown to the player: the announced ones plus the listed ones.
    int pendingInviteCount() const { return m_NewPartnerInviteNum + static_cast<int>(m_invites.size()); }
    uint64_t getPendingReplayID() const { return m_pendingReplayID; }
    void SendNotifyMessage(const char* name);

    // Requests.
    bool cs_mine_info();
    bool cs_mine_explore();
    bool cs_mine_attack(uint32_t ownerId);
    bool cs_mine_self();
    bool cs_mine_refresh();
    bool cs_mine_partners();
    bool cs_mine_invite_guard(uint32_t roleId, uint8_t relation);
    bool cs_mine_partner_invite_list();
    // The same request asked by a click: its answer opens the invitation list (the loading's does not).
    bool askInviteListToShow();
    // True once after a clicked request's answer came.
    bool takeInviteListToShow();
    bool cs_mine_partner_invite(uint8_t agree, uint32_t roleId);
    bool cs_mine_cancel_invite(uint32_t roleId);
    bool cs_mine_hist();
    bool cs_mine_replay(uint64_t replayId);
    bool cs_mine_detail(uint32_t ownerId);
    bool cs_mine_unread_hist_num();
    bool cs_mine_buy(uint32_t mineTypeId);
    bool cs_mine_dig();
    bool cs_mine_buff_info();
    bool cs_mine_buff();

    // The settings key of the last seen report id: "MineReportID" and the role id.
    static std::string reportKey();
    // now + a - b, computed wide and kept in the int range.
    static int endTime(uint32_t a, uint32_t b);
    // One mine row of 13704 and 13739 into unit; false when the reply was cut.
    static bool readMineRow(ReplyReader& r, QZ_MineDataUnit& unit);

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_MiningDataManager>;
    QZ_MiningDataManager();
    ~QZ_MiningDataManager() override;

    void sc_mine_info(ReplyReader& r);
    void sc_mine_explore(ReplyReader& r);
    void sc_mine_self(ReplyReader& r);
    void sc_mine_partners(ReplyReader& r, std::vector<QZ_MineFriendData>& list);
    void sc_mine_invite_guard(ReplyReader& r);
    void sc_mine_partner_invite_tip(ReplyReader& r);
    void sc_mine_cancel_invite(ReplyReader& r);
    void sc_mine_hist(ReplyReader& r);
    void sc_mine_replay(ReplyReader& r);
    void sc_mine_detail(ReplyReader& r);
    void sc_mine_unread_hist_num(ReplyReader& r);
    void sc_mine_partner_invite(ReplyReader& r);
    void sc_mine_buff_notice(ReplyReader& r);

    std::map<int, QZ_MineTemplete*> m_templates;  // owned
    std::vector<QZ_MineDataUnit> m_mines;
    QZ_SelfMineData m_self;
    std::vector<QZ_MineFriendData> m_partners;
    std::vector<QZ_MineFriendData> m_invites;
    std::vector<QZ_MineReportData> m_reports;
    uint64_t m_pendingReplayID = 0;
    bool m_inviteListToShow = false;
};
