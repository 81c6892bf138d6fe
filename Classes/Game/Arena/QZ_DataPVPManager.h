// The PvP ladder's data: the player's rank, the entries last listed and the challenge target.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"
#include "Game/Arena/QZ_DataPVPRank.h"
#include "engine/Array.h"

class ReplyReader;

// The process-wide ladder manager (server module 108). It reads the list (10802) and the fight
// reply (10805); the ladder screens read its list, the ranking table waits for the same list reply
// (registered after it, so it finds the new list) and the ladder screen redraws on the fight reply.
// Not one of the managers the live-manager count covers.
class QZ_DataPVPManager : public QZ_ManagerSingleton<QZ_DataPVPManager> {
public:
    // The entry is appended to the list only when the own rank is 11 or above 15.
    static constexpr uint16_t kOwnEntryRank = 11;
    static constexpr uint16_t kOwnEntryAbove = 15;

    static QZ_DataPVPManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    virtual uint16_t getRoleRank() const { return m_roleRank; }
    virtual void setRoleRank(uint16_t rank) { m_roleRank = rank; }

    // Request 10801, no fields (reply 10802); no wait mask.
    void cs_pvp_get_list();
    // Request 10804: u32 role id, u16 rank (reply 10805), after the wait mask for 15 s. The mail's
    // beat-back sends ArenaIds::kBeatBackRank as the rank.
    void cs_pvp_fight(uint32_t roleID, uint16_t rank);
    // Copies fight power, sex, role id, level, name, rank and title into the own target entry;
    // the caller keeps (and may free at once) the given entry.
    void setTarget(QZ_DataPVPRank* entry);
    QZ_DataPVPRank* getTarget() const { return m_target; }
    // The challenge rule: above 15 anything above 10; up to 6 (0 included) any other of the first
    // six; 7 to 15 the five ranks just above.
    static bool canFight(uint16_t myRank, uint16_t theirRank);

    // The entries in server order, possibly followed by the player's own.
    engine::Array* getList() const { return m_list; }
    unsigned getListCount() const { return m_list->count(); }
    QZ_DataPVPRank* getEntry(unsigned index) const;

    void sc_pvp_get_list(SerBuffer* buffer);
    void sc_pvp_fight(SerBuffer* buffer);

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_DataPVPManager>;
    QZ_DataPVPManager();
    ~QZ_DataPVPManager() override;

    void appendOwnEntry();
    void onFightWon(uint16_t newRank);
    void showNoChallengesLeft();

    uint16_t m_roleRank = 0;
    engine::Array* m_list;      // retained
    QZ_DataPVPRank* m_target;   // retained
};
