// The emperor contest's data: stage, bets, the bracket and its messages.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"

class QZ_EmperorLiveData;
class ReplyReader;
class SerBuffer;
namespace engine {
class Array;
}

// Holds what the emperor screens show and sends every request of the contest. The enter reply
// refills the bracket (up to eight QZ_EmperorData in bracket order); the bout pushes, the
// replay list, the bet record and the bet information are read by the screens after it.
class QZ_EmperorDataManager : public QZ_ManagerSingleton<QZ_EmperorDataManager> {
public:
    static QZ_EmperorDataManager* getInstance() { return instance(); }
    static void destoryInstance() { drop(); }
    // The fight scenes' name of the teardown.
    static void destroyInstance() { drop(); }

    // --- properties, in the order of their virtual operations
    virtual uint64_t getFirstStartTime() const { return m_firstStartTime; }
    virtual void setFirstStartTime(uint64_t t) { m_firstStartTime = t; }
    virtual uint8_t getSession() const { return m_session; }
    virtual void setSession(uint8_t s) { m_session = s; }
    virtual uint8_t getRound() const { return m_round; }
    virtual void setRound(uint8_t r) { m_round = r; }
    virtual uint16_t getIsBet() const { return m_isBet; }
    virtual void setIsBet(uint16_t b) { m_isBet = b; }
    virtual uint32_t getBetMoney() const { return m_betMoney; }
    virtual void setBetMoney(uint32_t m) { m_betMoney = m; }
    virtual uint32_t getBetRoleID() const { return m_betRoleID; }
    virtual void setBetRoleID(uint32_t id) { m_betRoleID = id; }
    virtual uint32_t getemperorID() const { return m_emperorID; }
    virtual void setemperorID(uint32_t id) { m_emperorID = id; }
    virtual uint64_t getNextFIghtTime() const { return m_nextFightTime; }
    virtual void setNextFIghtTime(uint64_t t) { m_nextFightTime = t; }
    virtual uint8_t getLround() const { return m_lround; }
    virtual void setLround(uint8_t r) { m_lround = r; }
    virtual uint8_t getNowBetPos() const { return m_nowBetPos; }
    virtual void setNowBetPos(uint8_t p) { m_nowBetPos = p; }

    // The bracket: QZ_EmperorData, entries 2i and 2i + 1 meeting at position i + 1.
    engine::Array* getBetArray() const { return m_bracket; }
    // The fight whose replay was asked for last (retained), or null.
    QZ_EmperorLiveData* getCurReplayRecord() const { return m_curReplay; }
    void setCurReplayRecord(QZ_EmperorLiveData* record);

    // --- requests
    void cs_emperor_get_open_time();
    void cs_emperor_enter();
    void cs_emperor_replay(uint8_t pos);
    void cs_emperor_quit();
    void cs_emperor_get_bet_info();
    void cs_emperor_role_bet(uint8_t pos, uint8_t option, uint32_t roleId);
    void cs_emperor_bet_info(uint8_t pos);
    void cs_emperor_get_replay(uint64_t replayId);

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_EmperorDataManager>;
    QZ_EmperorDataManager();
    ~QZ_EmperorDataManager() override;

    void sc_emperor_enter(ReplyReader& r);
    void sc_emperor_get_bet_info(ReplyReader& r);
    void sc_emperor_role_bet(ReplyReader& r);
    void sc_emperor_bet_info(ReplyReader& r);
    void sc_emperor_get_replay(ReplyReader& r);

    uint64_t m_firstStartTime = 0;
    uint8_t m_session = 0;
    uint8_t m_round = 0;
    uint16_t m_isBet = 0;
    uint32_t m_betMoney = 0;
    uint32_t m_betRoleID = 0;
    uint32_t m_emperorID = 0;
    uint64_t m_nextFightTime = 0;
    uint8_t m_lround = 0;
    uint8_t m_nowBetPos = 0;
    engine::Array* m_bracket = nullptr;           // retained
    QZ_EmperorLiveData* m_curReplay = nullptr;    // retained
};
