// The guild war's data: phase times, sign-up and tallies, the two guilds of the fighting phase,
// the inspected fighter, the last war's result and the names a replay needs.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Guild/QZ_FightUnionData.h"
#include "Game/Guild/QZ_UnionFighter.h"
#include "engine/Ref.h"

class ReplyReader;

// Process-wide, made by the loading after login and destroyed with the other managers. Its
// numbers are registered when it is made, so it has applied a reply before a screen of the war
// that registered the same number reads it. It writes the guild war score and world rank into
// QZ_GuildDataManager. The two guilds are owned; nowCheckFighter and iFighter point into their
// lists without owning (weakly held: they read as none once their guild is gone). Main thread only.
class QZ_UnionWarDataManager : public QZ_ManagerSingleton<QZ_UnionWarDataManager> {
public:
    static QZ_UnionWarDataManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // --- virtual get/set pairs in slot order
    QZ_PROPERTY(int32_t, PreBeginTime)   // sign-up opens
    QZ_PROPERTY(int32_t, PreEndTime)     // sign-up closes
    QZ_PROPERTY(int32_t, RandomEndTime)  // pairing ends, fighting starts
    QZ_PROPERTY(int32_t, BattleTime)     // fighting ends
    QZ_PROPERTY(int32_t, ResultTime)     // results end
    QZ_PROPERTY(bool, IsSign)
    QZ_PROPERTY(bool, CheckIsOur)

public:
    virtual QZ_UnionFighter* getNowCheckFighter() const { return m_nowCheckFighter.get(); }
    virtual void setNowCheckFighter(QZ_UnionFighter* f) { m_nowCheckFighter = engine::WeakRef<QZ_UnionFighter>(f); }
    virtual QZ_UnionFighter* getIFighter() const { return m_iFighter.get(); }
    virtual void setIFighter(QZ_UnionFighter* f) { m_iFighter = engine::WeakRef<QZ_UnionFighter>(f); }

    QZ_PROPERTY(uint8_t, State)
    QZ_PROPERTY(uint16_t, SignNeedNum)
    QZ_PROPERTY(uint16_t, Period)
    QZ_PROPERTY(uint32_t, ScoreCount)
    QZ_PROPERTY(uint16_t, GetStars)
    QZ_PROPERTY(uint16_t, AttackTimes)
    QZ_PROPERTY(uint16_t, AttackTimesUsed)
    QZ_PROPERTY(uint16_t, DefendTimes)
    QZ_PROPERTY(uint16_t, DefendTimesUsed)
    QZ_PROPERTY(uint16_t, WinScore)
    QZ_PROPERTY(uint16_t, EqScore)
    QZ_PROPERTY(uint16_t, LoseScore)
    QZ_PROPERTY(uint32_t, NowRank)  // the whole uint32 of the info message
    QZ_PROPERTY(uint32_t, OldRank)
    QZ_PROPERTY(uint32_t, Now_Rank)
    QZ_PROPERTY(uint16_t, Win_Star)
    QZ_PROPERTY(uint16_t, Em_Star)
    QZ_PROPERTY(uint8_t, FightResult)  // 1 won, 2 lost, 3 drawn
    QZ_PROPERTY(uint64_t, NowReplayID)
    QZ_PROPERTY(uint32_t, EnemySeverID)

public:
    // The own guild and the enemy of the fighting phase, or none.
    QZ_FightUnionData* getUinionLeft() const { return m_left; }
    QZ_FightUnionData* getUinionRight() const { return m_right; }

    // Set by the report row and the map slot; read by the replay and the fighter detail.
    std::string replayAttackerName;
    std::string replayDefenderName;
    std::string checkFighterName;
    std::string enemyUnionName;

    // --- requests (fields follow the check value); the callers show the wait mask
    void cs_family_fight_info();                 // 13501
    void cs_family_fight_sign();                 // 13503
    void cs_family_fighter_info();               // 13508
    // 13510: u32 enemy guild's serverId, u32 enemy guild's familyId, u32 target's roleId.
    void cs_family_fight_attack(uint32_t serverId, uint32_t familyId, uint32_t roleId);
    void cs_family_fight_result();               // 13512
    void cs_family_get_fight_record_list();      // 13515
    // 13519: u64 recordUID; shows the wait mask for 15 s and stores the id in NowReplayID.
    void cs_family_fight_replay(uint64_t recordUID);
    // 13521: u32 roleId.
    void cs_familyfighte_get_fighter_history(uint32_t roleId);

private:
    friend class QZ_ManagerSingleton<QZ_UnionWarDataManager>;
    QZ_UnionWarDataManager();
    ~QZ_UnionWarDataManager() override;

    void onReply(uint16_t number, SerBuffer* buffer) override;
    void sc_family_fight_info(ReplyReader& r);
    void sc_family_fight_sign(ReplyReader& r);
    void sc_family_fighter_info(ReplyReader& r);
    void sc_family_fight_attack(ReplyReader& r);
    void sc_family_fight_result(ReplyReader& r);
    void sc_family_get_fight_record_list(ReplyReader& r);
    void sc_family_fight_replay(SerBuffer* buffer);
    void sc_familyfight_update_star_info(ReplyReader& r);
    void sc_sign_state(ReplyReader& r);
    void releaseUnions();
    QZ_FightUnionData* readUnion(ReplyReader& r, const uint32_t* serverOverride);

    QZ_FightUnionData* m_left = nullptr;
    QZ_FightUnionData* m_right = nullptr;
    engine::WeakRef<QZ_UnionFighter> m_nowCheckFighter;
    engine::WeakRef<QZ_UnionFighter> m_iFighter;
};
