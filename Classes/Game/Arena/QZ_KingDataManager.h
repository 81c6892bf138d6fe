// The king contest's data: its state, the live fight list and its messages.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_ReplyManager.h"

class ReplyReader;
class SerBuffer;
class QZ_KingFightUnit;
namespace engine {
class Array;
}

// Holds what the king screens show and sends every request of the contest. The enter reply
// replaces the contest values and empties the fight list; the main screen hands the new-fight
// pushes to sc_king_new_fight (the manager does not register them). The history, ranking and
// replay replies are the main screen's; the manager only registers them.
class QZ_KingDataManager : public QZ_ManagerSingleton<QZ_KingDataManager> {
public:
    static QZ_KingDataManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // --- properties, in the order of their virtual operations
    virtual int32_t getBeginTime() const { return m_beginTime; }
    virtual void setBeginTime(int32_t t) { m_beginTime = t; }
    virtual uint8_t getState() const { return m_state; }
    virtual void setState(uint8_t s) { m_state = s; }
    virtual uint8_t getRound() const { return m_round; }
    virtual void setRound(uint8_t r) { m_round = r; }
    virtual uint16_t getScore() const { return m_score; }
    virtual void setScore(uint16_t s) { m_score = s; }
    virtual int32_t getLastPeriodId() const { return m_lastPeriodId; }
    virtual void setLastPeriodId(int32_t id) { m_lastPeriodId = id; }
    virtual uint16_t getMyLastRank() const { return m_myLastRank; }
    virtual void setMyLastRank(uint16_t r) { m_myLastRank = r; }
    virtual uint8_t getBufferLevel() const { return m_bufferLevel; }
    virtual void setBufferLevel(uint8_t l) { m_bufferLevel = l; }
    virtual int32_t getRegisterMax() const { return m_registerMax; }
    virtual void setRegisterMax(int32_t m) { m_registerMax = m; }
    virtual int32_t getFirstSignTime() const { return m_firstSignTime; }
    virtual void setFirstSignTime(int32_t t) { m_firstSignTime = t; }
    virtual uint8_t getVipLimit() const { return m_vipLimit; }
    virtual void setVipLimit(uint8_t v) { m_vipLimit = v; }
    virtual uint8_t getLastRequestType() const { return m_lastRequestType; }
    virtual void setLastRequestType(uint8_t t) { m_lastRequestType = t; }
    virtual uint8_t getLastRequestRound() const { return m_lastRequestRound; }
    virtual void setLastRequestRound(uint8_t r) { m_lastRequestRound = r; }
    virtual uint16_t getLastStartPos() const { return m_lastStartPos; }
    virtual void setLastStartPos(uint16_t p) { m_lastStartPos = p; }
    virtual uint16_t getMyCurRank() const { return m_myCurRank; }
    virtual void setMyCurRank(uint16_t r) { m_myCurRank = r; }
    virtual bool getIsJoin() const { return m_isJoin; }
    virtual void setIsJoin(bool join) { m_isJoin = join; }

    // The last contest's winner ("--" when the enter reply had none).
    const std::string& getKingName() const { return m_kingName; }
    // Fights (QZ_KingFightUnit) and separators (QZ_KingFightUnitDescrible) of the live list.
    engine::Array* getFightList() const { return m_fightList; }
    // The fight whose replay was asked for last (retained), or null.
    QZ_KingFightUnit* getCurReplayUnit() const { return m_curReplayUnit; }
    void setCurReplayUnit(QZ_KingFightUnit* unit);

    // --- requests
    void cs_king_enter();
    void cs_king_quit();
    void cs_king_sign();
    void cs_king_buff(uint8_t kind);
    void cs_king_replay(uint64_t replayId);
    void cs_king_history(uint8_t kind, uint8_t list, uint16_t start, uint8_t count);
    void cs_king_rank(uint8_t kind, uint16_t start, uint8_t count);

    // Appends the pushed fight (12130, read from the buffer's position) with its header and
    // winner line; after a final asks to enter again 5 s later.
    void sc_king_new_fight(SerBuffer* buffer);

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_KingDataManager>;
    QZ_KingDataManager();
    ~QZ_KingDataManager() override;

    void sc_king_enter(ReplyReader& r);
    void sc_king_enter_wait_first_session(ReplyReader& r);
    void sc_king_sign(ReplyReader& r);
    void sc_king_buff(ReplyReader& r);

    int32_t m_beginTime = 0;
    uint8_t m_state;
    uint8_t m_round = 0;
    uint16_t m_score = 0;
    int32_t m_lastPeriodId = 0;
    uint16_t m_myLastRank = 0;
    uint8_t m_bufferLevel = 0;
    int32_t m_registerMax;
    int32_t m_firstSignTime = 0;
    uint8_t m_vipLimit;
    uint8_t m_lastRequestType = 0;
    uint8_t m_lastRequestRound = 0;
    uint16_t m_lastStartPos = 0;
    uint16_t m_myCurRank = 0;
    bool m_isJoin = false;
    std::string m_kingName;
    engine::Array* m_fightList = nullptr;        // retained
    QZ_KingFightUnit* m_curReplayUnit = nullptr;  // retained
};
