// The cross-server world war's data: states, countdowns, limits, the guess, the opponents, the
// first five, the rank lists, the records and the streak names; filled only by block 146xx.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "engine/Array.h"

class QZ_FighterInfo;
class ReplyReader;

// Lists are replaced wholesale only when a message carries their count; server order is kept. The
// player's own entry of an opponent list becomes the self info instead of an opponent.
class QZ_WorldWarData : public QZ_ManagerSingleton<QZ_WorldWarData> {
public:
    static QZ_WorldWarData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    QZ_PROPERTY(uint8_t, WarState)
    QZ_PROPERTY(uint8_t, RegisterState)
    QZ_PROPERTY(uint32_t, RegisterCountDown)
    QZ_PROPERTY(uint32_t, WorldWarCountDown)
    QZ_PROPERTY(uint32_t, ChallengeTime)
    QZ_PROPERTY(uint32_t, RecoveryTime)
    QZ_PROPERTY(uint8_t, GroupID)
    QZ_PROPERTY(uint16_t, RecoveryGold)
    QZ_PROPERTY(uint8_t, MaxTimes)
    QZ_PROPERTY(uint8_t, Price)
    QZ_PROPERTY(uint16_t, GroupNum)
    QZ_PROPERTY(uint8_t, VipLimit)
    // 16 bits as the wire carries it (levels above 255 exist).
    QZ_PROPERTY(uint16_t, LevelLimit)
    QZ_PROPERTY(uint32_t, GuessCoin)
    QZ_PROPERTY(uint8_t, GuessType)
    QZ_PROPERTY(uint8_t, GuessTypeAccess)
    QZ_PROPERTY(uint32_t, GuessOddNum)
    QZ_PROPERTY(uint32_t, GuessEvenNum)
    QZ_PROPERTY(uint32_t, GuessID)
    QZ_PROPERTY(uint32_t, GuessRank)
    QZ_PROPERTY(uint32_t, GuessGroupID)
    QZ_PROPERTY(uint16_t, Rank)
    // 32 bits as the wire carries it.
    QZ_PROPERTY(uint32_t, AddCoin)
    QZ_PROPERTY(uint16_t, TargetComboNum)
    QZ_PROPERTY(uint16_t, ComboNum)
    QZ_PROPERTY(uint16_t, LeftTimes)
    QZ_PROPERTY(uint8_t, WarBeginState)
    QZ_PROPERTY(uint8_t, FinalRecordType)
    QZ_PROPERTY(uint8_t, FinalRecordGroupID)
    QZ_PROPERTY(uint8_t, FinalWarType)
    QZ_PROPERTY(uint8_t, FinalWarGroupID)
    QZ_PROPERTY(uint8_t, CurrentRound)
    QZ_PROPERTY(uint8_t, CurrentRoundEndTime)
    QZ_PROPERTY(uint64_t, SelfReplayID)
    QZ_PROPERTY(uint64_t, FightReplayID)
    QZ_PROPERTY(uint32_t, BeginRegisterTime)
    QZ_PROPERTY(uint32_t, EndRegisterTime)
    QZ_PROPERTY(uint32_t, BeginWarTime)
    QZ_PROPERTY(uint32_t, BeginResultTime)

public:
    QZ_FighterInfo* getSelfInfo() const { return m_pSelfInfo; }
    engine::Array* getFighters() const { return m_pFighters; }
    engine::Array* getFirstFive() const { return m_pFirstFive; }
    engine::Array* getKillRank() const { return m_pKillRank; }
    engine::Array* getComboRank() const { return m_pComboRank; }
    engine::Array* getSelfRecords() const { return m_pSelfRecords; }
    engine::Array* getWarRecords() const { return m_pWarRecords; }
    const std::vector<uint32_t>& getGuessStakes() const { return m_vGuessStakes; }
    // The name of the first row whose level is exactly the level; "" without one.
    std::string getComboNameByLevel(int32_t level) const;
    // Reads "xml/worldkill.xml" again (an unreadable file leaves the list empty).
    void initComboName();

    // --- requests
    void cs_alien_info();
    void cs_alien_first_five(uint16_t groupID);
    void cs_alien_kill_num_rank(uint8_t a, uint8_t b);
    void cs_alien_kill_continuous_rank(uint8_t a, uint8_t b);
    void cs_alien_guess_info();
    void cs_alien_guess(uint32_t stake, uint8_t side);
    void cs_alien_reset();
    void cs_alien_fight(uint32_t roleID, uint16_t rank);
    void cs_alien_sign();
    void cs_alien_self_record(uint8_t a, uint8_t b);
    void cs_alien_record(uint8_t a, uint8_t b);
    void cs_alien_self_fight_replay(uint64_t replayId);
    void cs_alien_fight_replay(uint64_t replayId);
    void cs_alien_leave();
    void cs_alien_view_other(uint32_t roleID);
    // 14639: u32 role id (expected 14639); the details arrive as 10443, which the asking compare
    // card reads.
    void cs_alien_view_other_dtl(uint32_t roleID);
    void cs_alien_buy_times(uint8_t count);
    void cs_alien_active();

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_WorldWarData>;
    QZ_WorldWarData();
    ~QZ_WorldWarData() override;

    enum class Layout { A, B, C };
    // u16 count and the entries into the list (only when the count was read); an entry cut short is
    // not appended. With ownRule, the player's entry becomes the self info.
    void readFighters(ReplyReader& r, engine::Array* list, Layout layout, bool ownRule);
    void sc_alien_info(ReplyReader& r);
    void sc_alien_sign_info(ReplyReader& r);
    void sc_alien_guess_info(ReplyReader& r);
    void sc_alien_guess(ReplyReader& r);
    void sc_alien_reset(ReplyReader& r);
    void sc_alien_fight(ReplyReader& r);
    void sc_alien_sign(ReplyReader& r);
    void sc_alien_self_record(ReplyReader& r);
    void sc_alien_record(ReplyReader& r);
    void sc_alien_self_fight_replay(ReplyReader& r);
    void sc_alien_fight_replay(ReplyReader& r);
    void playReplay(ReplyReader& r, int fightType, uint64_t replayID,
                    const std::function<void(std::string&, std::string&)>& names);
    void sc_alien_view_other(SerBuffer* buffer);
    void sc_alien_buy_times(ReplyReader& r);

    engine::Array* m_pFighters = nullptr;
    engine::Array* m_pFirstFive = nullptr;
    engine::Array* m_pKillRank = nullptr;
    engine::Array* m_pComboRank = nullptr;
    engine::Array* m_pSelfRecords = nullptr;
    engine::Array* m_pWarRecords = nullptr;
    std::vector<uint32_t> m_vGuessStakes;
    engine::Array* m_pComboNames = nullptr;
    QZ_FighterInfo* m_pSelfInfo = nullptr;  // retained
};
