// The red cliff (battleship) mode's data: sign-up and battle state, ships, islands, lists, the
// island and chat tables; builds every request of block 164 and reads every reply and push.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "engine/Array.h"

class IslandDetailInfo;
class ReplyReader;
class ServerShipInfo;

// Registers its 32 numbers when made (before any red cliff screen), so a screen's handler of the
// same number reads what this one has just stored. Every message first removes all boxes; a
// failure result changes no state. A cut message reads zeros past its end, entries too; counts
// are bounded by the bytes left.
class QZ_DataRedCliff : public QZ_ManagerSingleton<QZ_DataRedCliff> {
public:
    static QZ_DataRedCliff* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }
    // True while an instance exists; timers ask this, not getInstance (which makes one).
    static bool isReady() { return exists(); }

    QZ_PROPERTY(uint64_t, BattleBeginTime)
    QZ_PROPERTY(uint8_t, Status)  // 1 sign-up open, 3 closed
    QZ_PROPERTY(uint64_t, StateChangeTime)
    QZ_PROPERTY(uint16_t, Score)
    QZ_PROPERTY(uint16_t, Rank)
    QZ_PROPERTY(uint16_t, AvgSignTime)
    QZ_PROPERTY(uint16_t, BattleId)  // 0: no battle for the player
    QZ_PROPERTY(uint16_t, ResourceWei)
    QZ_PROPERTY(uint16_t, ResourceShu)
    QZ_PROPERTY(uint16_t, ResourceWinNum)
    QZ_PROPERTY(uint64_t, BattleEndTime)
    QZ_PROPERTY(uint8_t, FightResult)
    QZ_PROPERTY(uint16_t, LeaveNeedResource)
    QZ_PROPERTY(uint64_t, FirstWinTime)
    QZ_PROPERTY(std::string, ReplayAtkName)
    QZ_PROPERTY(std::string, ReplayDefName)
    QZ_PROPERTY(uint16_t, ReplayIslandId)
    QZ_PROPERTY(uint32_t, ReplayReplayId)
    QZ_PROPERTY(uint8_t, WindState)  // 1 strong wind
    QZ_PROPERTY(uint8_t, AccePercent)
    QZ_PROPERTY(uint16_t, BlowState)  // 0 not blowing, 1 blowing
    QZ_PROPERTY(uint64_t, LeftCD)     // seconds

public:
    // --- lists (owned; screens read them)
    engine::Array* getShipList() const { return m_shipList; }  // ServerShipInfo
    engine::Array* getShuShipList() const { return m_shuShipList; }
    engine::Array* getWeiShipList() const { return m_weiShipList; }
    engine::Array* getIslandList() const { return m_islandList; }                  // ServerIslandInfo
    engine::Array* getIslandTempleteList() const { return m_islandTempleteList; }  // IslandTemplete
    IslandDetailInfo* getIslandDetail() const { return m_islandDetail; }
    engine::Array* getRankInfoList() const { return m_rankInfoList; }  // RankInfoTemplete
    engine::Array* getReplayList() const { return m_replayList; }      // ReplayTemplete
    engine::Array* getEndRankList1() const { return m_endRankList1; }
    engine::Array* getEndRankList2() const { return m_endRankList2; }
    engine::Array* getEndRewardList() const { return m_endRewardList; }  // RewardTempleteValue
    engine::Array* getFirstMemberList() const { return m_firstMemberList; }  // MemberTemplete
    engine::Array* getSecondMemberList() const { return m_secondMemberList; }
    engine::Array* getChoseFortList() const { return m_choseFortList; }  // ChoseFortInfo
    engine::Array* getBeginRankList() const { return m_beginRankList; }  // BeginRankInfo
    engine::Array* getBeginRewardList() const { return m_beginRewardList; }
    engine::Array* getFirstWinRewardList() const { return m_firstWinRewardList; }
    engine::Array* getChatList() const { return m_chatList; }                  // RedCliffChatTemplete
    engine::Array* getChatTempleteList() const { return m_chatTempleteList; }  // ChatTemplete

    // --- requests (each shows the 5 s wait first)
    void cs_familyShip_fight_info();
    void cs_familyShip_sign();
    void cs_familyShip_cancelSign();
    void cs_familyShip_mainInfo();
    void cs_familyShip_changeShip(uint16_t shipType);
    void cs_familyShip_moveToPosition(uint16_t destination, uint16_t start, uint8_t kind);
    void cs_familyShip_rankInfo();
    void cs_familyShip_fortInfo(uint16_t islandId);
    void cs_familyShip_viewBattleList(uint16_t islandId);
    void cs_familyShip_viewReplay(uint32_t replayId, uint16_t islandId);
    void cs_familyShip_enterFort(uint16_t islandId);
    void cs_familyShip_leaveFort();
    void cs_familyShip_back();
    void cs_familyShip_viewOther(uint32_t roleId);
    void cs_familyShip_rankList();
    void cs_familyShip_choseFort(uint16_t islandId);
    void cs_familyShip_choseUpdate();
    void cs_familyShip_firstWinReward();
    void cs_familyShip_GroupChat(uint32_t chatId);
    void cs_familyShip_ChatInfo(uint32_t count);
    void cs_familyShip_blow();
    void cs_familyShip_CancelBlow();

    // --- look-ups
    std::string getIslandNameById(uint16_t id) const;
    uint8_t getIslandOwnerById(uint16_t id) const;
    void refreshIslandOwnerById(uint16_t id, uint8_t owner);
    uint8_t getRoleCampById(uint32_t roleId) const;
    uint16_t getShipTypeById(uint32_t roleId) const;
    ServerShipInfo* getServerShipInfoByRoleId(uint32_t roleId) const;
    uint16_t getShipHpByRoleId(uint32_t roleId) const;
    std::string getChatTemplete(uint32_t chatId) const;
    void setReplayInfo(const std::string& atkName, const std::string& defName, uint32_t replayId, uint16_t islandId);
    void refreshShuAndWeiShipInfo();
    // The player's own ship (role id of the role data), or null.
    ServerShipInfo* getOwnShip() const;

    // Reads both tables again (an unreadable one leaves its list empty).
    bool initIslandTemplete();
    bool initChatTemplete();

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_DataRedCliff>;
    QZ_DataRedCliff();
    ~QZ_DataRedCliff() override;

    void sc_familyShip_fight_info(ReplyReader& r);
    void sc_familyShip_sign(ReplyReader& r);
    void sc_familyShip_signOk(ReplyReader& r);
    void sc_familyShip_mainInfo(ReplyReader& r);
    void sc_familyShip_changeShip(ReplyReader& r);
    void sc_familyShip_positionUpdate(ReplyReader& r);
    void sc_familyShip_shipChange(ReplyReader& r);
    void sc_familyShip_fortInfo(ReplyReader& r);
    void sc_familyShip_viewBattleList(ReplyReader& r);
    void sc_familyShip_viewReplay(ReplyReader& r);
    void sc_familyShip_battleEnd(ReplyReader& r);
    void sc_familyShip_enterFort(ReplyReader& r);
    void sc_familyShip_updateFortInfo(ReplyReader& r);
    void sc_familyShip_viewOther(SerBuffer* buffer);
    void sc_familyShip_rankList(ReplyReader& r);
    void sc_familyShip_choseFort(ReplyReader& r);
    void sc_familyShip_choseUpdate(ReplyReader& r);
    void sc_familyShip_firstWinReward(ReplyReader& r);
    void sc_familyShip_GroupChat(ReplyReader& r);
    void sc_familyShip_ChatInfo(ReplyReader& r);
    void sc_familyShip_blow(ReplyReader& r, bool cancel);
    void sc_familyShip_BigWind(ReplyReader& r);
    void sc_familyShip_notifyBlowInfo(ReplyReader& r);
    // Entry readers: zeros past the end.
    void readMembers(ReplyReader& r, engine::Array* list);
    void readRanks(ReplyReader& r, engine::Array* list);
    void readIslandDetails(ReplyReader& r);
    void readChats(ReplyReader& r);
    static void readReward(ReplyReader& r, engine::Array* values);
    void copyOwnShip(bool leftCD);

    engine::Array* m_shipList;
    engine::Array* m_shuShipList;
    engine::Array* m_weiShipList;
    engine::Array* m_islandList;
    engine::Array* m_islandTempleteList;
    IslandDetailInfo* m_islandDetail;
    engine::Array* m_rankInfoList;
    engine::Array* m_replayList;
    engine::Array* m_endRankList1;
    engine::Array* m_endRankList2;
    engine::Array* m_endRewardList;
    engine::Array* m_firstMemberList;
    engine::Array* m_secondMemberList;
    engine::Array* m_choseFortList;
    engine::Array* m_beginRankList;
    engine::Array* m_beginRewardList;
    engine::Array* m_firstWinRewardList;
    engine::Array* m_chatList;
    engine::Array* m_chatTempleteList;
};
