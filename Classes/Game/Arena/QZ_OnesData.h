// The cross-server contest's data: its state, the match list, the qualified names, the support
// costs and every request of the contest.
#pragma once

#include <cstdint>
#include <string>

#include <libxml/tree.h>

#include "Common/QZ_ReplyManager.h"

class ReplyReader;
namespace engine {
class Array;
}

// Reads the state (12921), the sign-up result (12911) and the replays (12906); it registers the
// new-match push and the player-list and support replies too, which the screens read. Each 12921
// replaces the whole state: fields it did not carry read 0.
class QZ_OnesData : public QZ_ManagerSingleton<QZ_OnesData> {
public:
    static QZ_OnesData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // --- properties, in the order of their virtual operations
    virtual uint8_t getStatus() const { return m_status; }
    virtual void setStatus(uint8_t status) { m_status = status; }
    // Server time at which the stage ends, plus one (0: no count-down); wide, so the end of the
    // clock's range does not wrap to "none".
    virtual int64_t getLeftSeconds() const { return m_leftSeconds; }
    virtual void setLeftSeconds(int64_t t) { m_leftSeconds = t; }
    virtual uint16_t getSessionID() const { return m_sessionID; }
    virtual void setSessionID(uint16_t id) { m_sessionID = id; }
    virtual int32_t getTimeStart() const { return m_timeStart; }
    virtual void setTimeStart(int32_t t) { m_timeStart = t; }
    virtual uint8_t getIsSign() const { return m_isSign; }
    virtual void setIsSign(uint8_t sign) { m_isSign = sign; }
    virtual uint32_t getSupportPrice() const { return m_supportPrice; }
    virtual void setSupportPrice(uint32_t price) { m_supportPrice = price; }
    virtual uint32_t getSupportServerID() const { return m_supportServerID; }
    virtual void setSupportServerID(uint32_t id) { m_supportServerID = id; }
    virtual uint16_t getLastPos() const { return m_lastPos; }
    virtual void setLastPos(uint16_t pos) { m_lastPos = pos; }
    virtual uint8_t getLastType() const { return m_lastType; }
    virtual void setLastType(uint8_t type) { m_lastType = type; }
    virtual uint8_t getIsPre() const { return m_isPre; }
    virtual void setIsPre(uint8_t pre) { m_isPre = pre; }
    virtual uint64_t getNowReplayID() const { return m_nowReplayID; }
    virtual void setNowReplayID(uint64_t id) { m_nowReplayID = id; }
    virtual uint8_t getIsPreOver() const { return m_isPreOver; }
    virtual void setIsPreOver(uint8_t over) { m_isPreOver = over; }
    virtual uint8_t getIsAllServerOK() const { return m_isAllServerOK; }
    virtual void setIsAllServerOK(uint8_t ok) { m_isAllServerOK = ok; }

    // The matches (QZ_OnesRec) of the stage and group last asked for.
    engine::Array* getArray() const { return m_matches; }
    // Names of the qualified players (engine::String).
    engine::Array* getListSKy() const { return m_sky; }
    engine::Array* getListEarth() const { return m_earth; }

    const std::string& getSupportName() const { return m_supportName; }
    void setSupportName(const std::string& name) { m_supportName = name; }
    uint64_t getMoneySky() const { return m_moneySky; }
    uint64_t getMoneyEarth() const { return m_moneyEarth; }
    // The support cost of the group of the last state reply.
    uint64_t currentCost() const { return m_lastType != 0 ? m_moneyEarth : m_moneySky; }
    const std::string& getReplayNameOne() const { return m_replayNameOne; }
    void setReplayNameOne(const std::string& name) { m_replayNameOne = name; }
    const std::string& getReplayNameTwo() const { return m_replayNameTwo; }
    void setReplayNameTwo(const std::string& name) { m_replayNameTwo = name; }

    // --- requests
    // u8 type (0 preliminaries, 1 sky last eight, 2 earth last eight), u16 start, u16 64.
    void cs_cross_history(uint8_t type, uint16_t pos);
    // Clears every prompt first; remembers the id and the flag for the fight scene's replay.
    void cs_cross_replay(uint64_t replayId, uint8_t isPre);
    void cs_cross_sign();
    void cs_cross_info(uint8_t type);
    void cs_cross_enter(uint8_t type);
    void cs_cross_leave();
    void cs_cross_view_list(uint8_t kind);
    // u32 role id and the group of the last state reply.
    void cs_cross_support(uint32_t roleID);
    void cs_cross_price_list(uint16_t start, uint16_t count, uint8_t type);

    // Looks the support costs up in "xml/support_cross.xml" for the role's level (0 and 0 when
    // the table cannot be read).
    void loadSupportCosts();
    // The costs of the last "item" of the table's root, in file order, whose "rolelevel" does not
    // exceed the level (a "rolelevel" above it ends the lookup); 0 and 0 without a root.
    static void readSupportCosts(xmlNode* root, int64_t level, uint64_t& sky, uint64_t& earth);

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_OnesData>;
    QZ_OnesData();
    ~QZ_OnesData() override;

    void sc_cross_info(ReplyReader& r);
    void sc_cross_sign(ReplyReader& r);
    void sc_cross_replay(ReplyReader& r);

    engine::Array* m_matches = nullptr;  // retained
    std::string m_supportName;
    uint64_t m_moneySky = 0;
    uint64_t m_moneyEarth = 0;
    std::string m_replayNameOne;
    std::string m_replayNameTwo;
    engine::Array* m_sky = nullptr;    // retained
    engine::Array* m_earth = nullptr;  // retained
    uint8_t m_status = 0;
    int64_t m_leftSeconds = 0;
    uint16_t m_sessionID = 0;
    int32_t m_timeStart = 0;
    uint8_t m_isSign = 0;
    uint32_t m_supportPrice = 0;
    uint32_t m_supportServerID = 0;
    uint16_t m_lastPos = 0;
    uint8_t m_lastType = 0;
    uint8_t m_isPre = 0;
    uint64_t m_nowReplayID = 0;
    uint8_t m_isPreOver = 0;
    uint8_t m_isAllServerOK = 0;
};
