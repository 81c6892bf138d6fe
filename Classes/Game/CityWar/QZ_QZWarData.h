// The kingdom war's client side: the city and boss tables, every request of module 163, the
// records of its replies and pushes, the entry into the mode and the screens' queries.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/CityWar/QZWarRecords.h"

class ReplyReader;
class QZ_LayerQZWarMap;
namespace engine {
class Node;
}

// Made on first use and not counted among the loading's managers; the loading's teardown drops it
// when it exists. Records are replaced wholesale by their replies.
class QZ_QZWarData : public QZ_ManagerSingleton<QZ_QZWarData> {
public:
    static QZ_QZWarData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Language text of a kingdom (1 to 3, 4 the neutral side); "" for other values.
    static std::string getKingdomString(int kingdom);
    static std::string getKingdomImg(int kingdom);
    static std::string getHorseImg(int kingdom);

    // Screen links, set and cleared by the screens themselves.
    QZ_PROPERTY(engine::Node*, LayerQZWarMap)
    QZ_PROPERTY(engine::Node*, LayerQZWarReport)
    QZ_PROPERTY(engine::Node*, LayerQZWarCityInfo)
    QZ_PROPERTY(uint64_t, CurReplayId)
    QZ_PROPERTY(int32_t, CurReplayIndex)
    QZ_PROPERTY(int32_t, MyLastTargetCity)
    QZ_PROPERTY(uint32_t, MassCDEnd)
    QZ_PROPERTY(bool, IsLastFightHappen)

public:
    uint32_t getTPCDEnd() const { return m_tpCDEnd; }
    uint16_t getTPCost() const { return m_tpCost; }
    bool isEntering() const { return m_entering; }

    // Stage record.
    uint8_t getCurStage() const { return m_curStage; }
    uint32_t getStageEndTime() const { return m_stageEndTime; }
    uint8_t getIsSignUp() const { return m_isSignUp; }
    uint32_t getMaxSignUp() const { return m_maxSignUp; }
    uint32_t getCurSignUp() const { return m_curSignUp; }

    // Records.
    QZWarBattleFieldInfo& getBattleField() { return m_battleField; }
    const std::vector<p_horse_info>& getHorses() const { return m_horses; }
    const QZWarCampInfo& getCampInfo() const { return m_camp; }
    const QZWarFightRecord& getFightRecord() const { return m_fightRecord; }
    const std::vector<p_alliance_fight_record>& getMyReplays() const { return m_myReplays; }
    const QZWarKingdomInfo& getKingdomInfo() const { return m_kingdomInfo; }
    const std::map<uint8_t, p_alliance_info>& getBalance() const { return m_balance; }
    const QZWarRankData& getRankData() const { return m_rankData; }
    const std::vector<p_alliance_msg>& getMsgType2() const { return m_msgType2; }
    const std::vector<p_alliance_msg>& getMsgOther() const { return m_msgOther; }
    const std::vector<p_member_local>& getMemberRanks() const { return m_memberRanks; }
    const std::vector<p_tp_info>& getTPList() const { return m_tpList; }
    const std::vector<p_alliance_channel>& getChannels() const { return m_channels; }
    const std::map<int32_t, QZWarCityConfig>& getCityConfigs() const { return m_cities; }

    // Table queries: null or false for unknown ids.
    const QZWarCityConfig* getCityConfig(int32_t id) const;
    const QZWarBossConfig* getBossConfig(int32_t id) const;
    bool isCityNearby(int32_t city, int32_t other) const;
    const p_map_info* getMapInfo(uint32_t id) const;
    const p_alliance_boss* getBossInfo(uint32_t camp) const;
    bool isBossAvailable(uint32_t camp) const;
    const p_alliance_channel* getChatData(uint8_t channel) const;
    bool isCityInBattle(uint32_t id) const { return m_citiesInBattle.count(id) != 0; }
    void calCityInBattle() {}
    // The target of the march that queues the player's line-up in the entered camp (0 unless the
    // player stands there), and the line-up's place in it.
    uint32_t getMyTargetCityAndPos(int32_t* outPos) const;
    const p_alliance_fight_record* getRecordInfo(uint64_t replayId) const;
    const p_alliance_fight_result* getRecordFightResult(uint64_t replayId, int32_t* outIndex) const;

    // Reads both tables again (false when a file is missing).
    bool initCityConfig();
    bool initBossConfig();

    // The entry into the mode: flags the chain, waits and asks for the stage.
    void gotoMainView();

    // --- requests
    void cs_alliance_info();
    void cs_alliance_enter_signUpField();
    void cs_alliance_signUp();
    void cs_alliance_enter_battleField();
    void cs_alliance_horse_info();
    void cs_alliance_enter_camp(uint32_t camp);
    void cs_alliance_embattle(uint32_t from, uint32_t to);
    void cs_alliance_fight_record();
    void cs_alliance_view_replay(uint64_t id);
    void cs_alliance_gold_reborn();
    void cs_alliance_battle_progress();
    void cs_alliance_balance();
    void cs_alliance_personal_rank();
    void cs_alliance_fight_camp();
    void cs_alliance_msg_new();
    void cs_alliance_mass(uint8_t type, uint32_t camp);
    void cs_alliance_member_local();
    void cs_alliance_tp_info();
    void cs_alliance_tp(uint32_t camp);
    void cs_alliance_talk_enter(uint8_t channel);
    void cs_alliance_talk_exit();
    void cs_alliance_talk_send(const std::string& text, uint8_t channel);
    void cs_alliance_talk_get_more(uint8_t channel);

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_QZWarData>;
    QZ_QZWarData();
    ~QZ_QZWarData() override;

    void endEntering() { m_entering = false; }
    void endWaitWhenEntering() const;
    void entryChain();

    void sc_alliance_info(ReplyReader& r);
    void sc_alliance_enter_signUpField(ReplyReader& r);
    void sc_alliance_signUp(ReplyReader& r);
    void sc_alliance_enter_battleField(ReplyReader& r);
    void sc_alliance_horse_info(ReplyReader& r);
    void sc_alliance_enter_camp(ReplyReader& r);
    void sc_alliance_embattle(ReplyReader& r);
    void sc_alliance_push_state_change(ReplyReader& r);
    void sc_alliance_push_stage_change(ReplyReader& r);
    void sc_alliance_gold_reborn(ReplyReader& r);
    void sc_alliance_fight_camp(ReplyReader& r);
    void sc_alliance_mass(ReplyReader& r);
    void sc_alliance_tp_info(ReplyReader& r);
    void sc_alliance_tp(ReplyReader& r);
    // Records, ranks and chat.
    void sc_alliance_fight_record(ReplyReader& r);
    void sc_alliance_view_replay(ReplyReader& r);
    void sc_alliance_battle_progress(ReplyReader& r);
    void sc_alliance_balance(ReplyReader& r);
    void sc_alliance_personal_rank(ReplyReader& r);
    void sc_alliance_msg_new(ReplyReader& r);
    void sc_alliance_member_local(ReplyReader& r);
    void sc_alliance_talk_enter(ReplyReader& r);
    void sc_alliance_talk_send(ReplyReader& r);
    void sc_alliance_talk_push(ReplyReader& r);
    void sc_alliance_talk_get_more(ReplyReader& r);
    void sc_alliance_talk_clear(ReplyReader& r);

    std::map<int32_t, QZWarCityConfig> m_cities;
    std::map<int32_t, QZWarBossConfig> m_bosses;
    bool m_entering = false;
    uint32_t m_tpCDEnd = 0;
    uint16_t m_tpCost = 0;
    uint8_t m_curStage = 0;
    uint32_t m_stageEndTime = 0;
    uint8_t m_isSignUp = 0;
    uint32_t m_maxSignUp = 0;
    uint32_t m_curSignUp = 0;
    std::map<uint32_t, bool> m_citiesInBattle;
    std::vector<p_alliance_fight_record> m_myReplays;
    QZWarBattleFieldInfo m_battleField;
    std::vector<p_horse_info> m_horses;
    QZWarCampInfo m_camp;
    QZWarFightRecord m_fightRecord;
    QZWarKingdomInfo m_kingdomInfo;
    std::map<uint8_t, p_alliance_info> m_balance;
    QZWarRankData m_rankData;
    std::vector<p_alliance_msg> m_msgType2;
    std::vector<p_alliance_msg> m_msgOther;
    std::vector<p_member_local> m_memberRanks;
    std::vector<p_tp_info> m_tpList;
    std::vector<p_alliance_channel> m_channels;
};
