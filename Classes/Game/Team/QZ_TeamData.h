// The player's line-up: nine positions, lieutenants, assistants, spare teams, tables and messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Common/QZ_LiveManagerCount.h"
#include "Game/Team/GerAssisDestinyData.h"
#include "Game/Team/GerAssisPosData.h"
#include "Game/Team/GerAssisSkillConfig.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/LockCost.h"
#include "Game/Team/SpareTeamStruct.h"
#include "Game/Team/TeamDataStruct.h"
#include "Game/Team/TeamIds.h"
#include "engine/Array.h"
#include "engine/Node.h"
#include "engine/Ref.h"

class GerData;
class ItemData;
class LiBoxTemlete;
class QZ_DataTeamCompare;
class QZ_DestinyData;
class ReplyReader;
class SerBuffer;

// Created on first use (the loading after login), destroyed when the player leaves the game. Its
// records point at the generals and items of the generals' and items' managers and hold a counted
// reference on each. Screens read the records directly and redraw after the replies (nothing is
// posted). Positions are 1-9 on the wire and indexes 0-8 here. Main thread only.
//
// The class is split over files: QZ_TeamData.cpp (life, dispatch, look-ups), QZ_TeamDataLineup.cpp
// (main team messages and equipment rules), QZ_TeamDataLieutenants.cpp (lieutenant and assistant
// messages), QZ_TeamDataTables.cpp (the six tables and their rules), QZ_TeamDataDestiny.cpp (the
// destiny rules), QZ_TeamDataCompare.cpp (another player's team).
class QZ_TeamData : public engine::Ref {
public:
    static QZ_TeamData* getInstance();
    static void destroyInstance();
    // True while the singleton exists (so a destructor elsewhere can avoid making it).
    static bool exists();
    // The 24 numbers registered with the registry, in registration order.
    static const std::vector<uint16_t>& replyNumbers();

    virtual int32_t getCurIndex() const { return m_CurIndex; }
    virtual void setCurIndex(int32_t v) { m_CurIndex = v; }
    virtual uint64_t getNowGer() const { return m_NowGer; }
    virtual void setNowGer(uint64_t v) { m_NowGer = v; }
    virtual uint16_t getFreeTimes() const { return m_FreeTimes; }
    virtual void setFreeTimes(uint16_t v) { m_FreeTimes = v; }
    virtual uint16_t getLastServerID() const { return m_LastServerID; }
    virtual void setLastServerID(uint16_t v) { m_LastServerID = v; }

    static constexpr int kSlots = team_ids::kPositions;
    static constexpr int kPositions = team_ids::kPositions;
    static constexpr int kLieutenants = team_ids::kLieutenantRecords;
    static constexpr int kUsedLieutenants = team_ids::kLieutenantSlots;

    // ------------------------------------------------------------ records (read by the screens)
    // Positions 0-5 fight, 6-8 are the assistant positions; records are exchanged whole.
    TeamDataStruct m_pTeamPos[team_ids::kPositions];
    SpareTeamStruct m_pSpareTeam[team_ids::kSpareTeams];
    // Assistant positions 7, 8, 9.
    GerAssisPosData m_pAssisPos[team_ids::kAssisPositions];
    // Nine LieutenantData (one reference each); slots 1-6 (records 0-5) are the ones the messages fill.
    std::vector<LieutenantData*> m_pLieutenantArray;

    // The same records by index; none outside their ranges.
    TeamDataStruct* getTeamPos(int index);
    LieutenantData* getLieutenantData(int index) const;
    GerAssisPosData* getAssisPosData(int index);
    const GerAssisPosData* getAssisPosData(int index) const;
    SpareTeamStruct* getSpareTeam(int index);

    // ------------------------------------------------------------ main team look-ups
    uint8_t getGerPosByGerID(unsigned long long gerID) const;
    int getLiPosByGerID(unsigned long long gerID) const;
    bool checkInTeam(GerData* ger) const;
    bool checkOnlyInSpareTeam(GerData* ger) const;
    bool IsFindInTeam(int gerTypeID, bool flag) const;
    uint64_t getFightPower() const;
    uint64_t getSpareTeamFightPower(unsigned char index) const;
    void formatFightPower(uint64_t power, std::string& out) const;
    template <size_t N>
    void formatFightPower(uint64_t power, char (&out)[N]) const {
        static_assert(N >= 21, "a 64-bit power needs 21 bytes");
        std::string text;
        formatFightPower(power, text);
        out[text.copy(out, N - 1)] = '\0';
    }
    int getLimitGerByLevel(int level) const;
    int getLimitGer() const;
    int getLimitLevelByIndex(int index) const;
    bool isTeamNone() const;
    uint64_t getSelectGerID();

    // ------------------------------------------------------------ main team changes
    void exchangeGerPos(unsigned char a, unsigned char b);
    bool equipUpByItemUID(unsigned char gerPos, unsigned long long itemUID);
    bool equipDownByItemUID(unsigned char gerPos, unsigned long long itemUID);
    bool canEquipTreasure(unsigned char gerPos, unsigned char itemPos, unsigned long long itemUID) const;
    bool gerUpByGerID(unsigned char pos, unsigned long long gerID);
    // The spare teams' equipment is the server's: these change nothing and answer true.
    bool equipSpareTeamUpByItemUID(unsigned char gerPos, unsigned long long itemUID);
    bool equipSpareUpByItemUID(unsigned char gerPos, unsigned long long itemUID);
    bool canSpareTeamEquipTreasure(unsigned char gerPos, unsigned char itemPos, unsigned long long itemUID) const;

    // ------------------------------------------------------------ main team messages
    void cs_ger_standup(unsigned char pos, unsigned long long gerID);
    void cs_ger_move_pos(unsigned char from, unsigned char to);
    void cs_ger_pos_list();
    bool cs_spare_save(unsigned char index);
    bool cs_spare_view(unsigned char index);

    void onServerMsgRecv(engine::Node* node, void* data);
    void sc_ger_standup(SerBuffer* b);
    void sc_ger_move_pos(SerBuffer* b);
    void sc_ger_pos_list(SerBuffer* b);
    void sc_ger_refresh_power(SerBuffer* b);
    void sc_spare_view(SerBuffer* b);
    void sc_spare_itemSpareEquip(SerBuffer* b);

    // The last pushed fight power of position 1-9 (index 0-8), and whether a push is pending.
    uint64_t getRefreshPower(int index) const;
    bool getIsRefresh() const { return m_bIsRefresh; }

    // ------------------------------------------------------------ lieutenants and assistants
    void cs_ger_lieu_pos_list();
    void cs_ger_lieu_standup(unsigned char slot, unsigned long long gerID);
    void cs_ger_lieu_untie(unsigned char slot);
    void cs_ger_lieu_info_list();
    bool cs_ger_lieu_move_pos(unsigned char a, unsigned char b);
    void cs_ger_lieu_lock_clo(unsigned char slot, unsigned char index);
    void cs_ger_lieu_unlock_clo(unsigned char slot, unsigned char index);
    void cs_ger_lieu_refresh_clo(unsigned char slot, unsigned char kind);
    void cs_ger_lieu_tie_info();
    void cs_ger_lieu_refresh_freetimes();
    void cs_ger_select_refresh_info(unsigned char choice);
    void cs_ger_giveup_refresh_info(unsigned long long gerID);
    void cs_reinforcements_pos_info();
    void cs_reinforcements_active_pos(unsigned char gerPos);
    void cs_reinforcements_refresh_skill(const std::vector<uint8_t>& positions);

    void sc_ger_lieu_pos_list(SerBuffer* b);
    void sc_ger_lieu_standup(SerBuffer* b);
    void sc_ger_lieu_untie(SerBuffer* b);
    void sc_ger_lieu_info_list(SerBuffer* b);
    void sc_ger_lieu_move_pos(SerBuffer* b);
    void sc_ger_lieu_lock_clo(SerBuffer* b);
    void sc_ger_lieu_unlock_clo(SerBuffer* b);
    void sc_ger_lieu_refresh_clo(SerBuffer* b);
    void sc_ger_lieu_tie_info(SerBuffer* b);
    void sc_ger_lieu_refresh_freetimes(SerBuffer* b);
    void sc_ger_select_refresh_info(SerBuffer* b);
    void sc_ger_giveup_refresh_info(SerBuffer* b);
    void sc_reinforcements_pos_info(SerBuffer* b);
    void sc_reinforcements_active_pos(SerBuffer* b);
    void sc_reinforcements_refresh_skill(SerBuffer* b);
    void parse_p_rein_pos_info(SerBuffer* b);
    void parse_p_rein_pos_info(ReplyReader& r);

    bool gerUpLiByGerID(unsigned char slot, unsigned long long gerID);
    bool equipUpLiByItemUID(unsigned char slot, unsigned long long itemUID);
    bool equipDownLiByItemUID(unsigned char slot, ItemData* item);
    void exchangeLiGerPos(unsigned char a, unsigned char b);
    bool getIsLockedByValue(unsigned char slot, unsigned short value) const;
    bool getUp4StarIsLocked(unsigned char slot) const;
    // The remembered slot and box of the last lock or unlock request.
    uint8_t getLockPos() const { return m_nLockPos; }
    uint8_t getLockIndex() const { return m_nLockIndex; }

    // Pending refresh results (p_ger_lieu_info).
    engine::Array* getBatRefreshData() const { return m_pBatRefreshArray; }
    bool checkBatDataRefresh() const;
    bool checkBatDataRefresh(unsigned char slot) const;
    uint8_t getRefreshGerIndex() const;

    // ------------------------------------------------------------ tables
    bool initLiboxTemplete();
    bool initBoxes();
    bool initBoxes2();
    bool initAssisSkills();
    bool initGerAssisDestiny();
    bool initFightPowerToAddMap();

    engine::Array* getLiBoxArray() const { return m_pLiBoxArray; }
    engine::Array* getFightCoverArray() const { return m_pFightCoverArray; }
    const std::vector<GerAssisDestinyData>& getAssisDestinyList() const { return m_vAssisDestiny; }
    const std::map<uint16_t, GerAssisSkillConfig>& getAssisSkillMap() const { return m_mapAssisSkill; }
    LiBoxTemlete* getLiBoxTemleteByID(unsigned short id) const;
    // The skill row of that id, or none.
    const GerAssisSkillConfig* getGerAssisSkillConfigByID(unsigned short id) const;
    // Re-roll prices: entry n (lieutenants) and n + 3 (assistants); none outside the six entries.
    const LockCost* getCostByLockNum(int n) const;
    const LockCost* getAssisCostByLockNum(int n) const;
    int getGerAssisPosActiveDestinyNumber(int i) const;
    int getGerAssisActiveDestinyNumberByItemRank(int rank) const;
    int getGerAssisSkillLevelByItemRank(int rank) const;
    int32_t getFightPowerToAddByFightPower(unsigned int power) const;

    // ------------------------------------------------------------ destinies
    bool IsFindInLiTeam(int gerTypeID, bool flag, bool flag2) const;
    bool IsFindInAssisTeam(int gerTypeID, bool flag, bool flag2, int ownType) const;
    bool IsFindInItem(int itemID, TeamDataStruct* record, bool flag) const;
    bool IsFindInItem(int itemID, LieutenantData* lieutenant, bool flag) const;
    bool IsFindInItemAssis(int itemID, TeamDataStruct* record, bool flag) const;
    int getGerTypeActivePos(int gerTypeID) const;
    bool hasDestinyForGerType(int a, int b) const;
    bool isAssisDestinyUnlockByNeedType(int a, int b) const;
    bool isAssisDestinyUnlockSingle(int gerTypeID) const;
    bool IsUnlockByOtherGer(int a, int b, bool flag, int* out) const;
    int IsUnLockDestiny(QZ_DestinyData* destiny, TeamDataStruct* record) const;
    int IsUnLockDestiny(QZ_DestinyData* destiny, LieutenantData* lieutenant) const;
    int IsUnLockDestinyAssis(QZ_DestinyData* destiny, TeamDataStruct* record) const;
    // Counts the battle positions' destinies met by the main team (answer 1) into achievement 123.
    void countDestinyAchievement();

    // ------------------------------------------------------------ another player's team
    void cs_ger_view_other(unsigned int roleID, unsigned short serverID);
    void cs_ger_view_other_dtl(unsigned int roleID, unsigned short serverID);
    void sc_ger_view_other(SerBuffer* b);
    void sc_ger_view_other_dtl(SerBuffer* b);
    // The 10420 team as a new record (one reference, the caller's).
    static QZ_DataTeamCompare* readViewOther(SerBuffer* b);

private:
    QZ_LiveManagerCount::Token m_liveToken{"QZ_TeamData"};  // counted among the managers the loading tears down
    QZ_TeamData();
    ~QZ_TeamData() override;

    // Applies one 10-byte attribute entry (slot 1-6 and the three boxes with their locks); a slot
    // outside 1-6 is read and ignored. False when the entry was cut; slotOut gets its slot.
    bool readAttributeEntry(ReplyReader& r, bool asPending, uint8_t* slotOut = nullptr);
    void setLockOfRemembered(uint8_t value);
    void clearBatRefresh() { m_pBatRefreshArray->removeAllObjects(); }
    void useFreeRefresh();
    void restoreBareValues(GerData* ger) const;

    int32_t m_CurIndex = -1;
    uint64_t m_NowGer = 0;
    uint16_t m_FreeTimes = 0;
    uint16_t m_LastServerID = 0;

    engine::Array* m_pLiBoxArray = nullptr;
    engine::Array* m_pFightCoverArray = nullptr;
    engine::Array* m_pBatRefreshArray = nullptr;
    bool m_bIsRefresh = false;
    uint64_t m_nRefreshPower[team_ids::kPositions] = {};
    std::vector<GerAssisDestinyData> m_vAssisDestiny;
    LockCost m_LockCost[team_ids::kLockCosts];
    std::map<uint16_t, GerAssisSkillConfig> m_mapAssisSkill;
    uint8_t m_nLockPos = 0;
    uint8_t m_nLockIndex = 0;
};
