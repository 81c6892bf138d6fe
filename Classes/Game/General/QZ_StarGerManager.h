// The star-up data: templates, cost tables, the star state last received and each general's
// next-step cost.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "Game/General/GerCostInfo.h"
#include "Game/General/GerStarCost.h"
#include "Game/General/QZ_GerStarDel.h"
#include "Game/General/QZ_GerStarDelTemplete.h"
#include "engine/Array.h"
#include "engine/Node.h"
#include "Common/QZ_LiveManagerCount.h"
#include "engine/Ref.h"

class ReplyReader;
class SerBuffer;

// Created by the loading (reads the four star tables, registers the five replies), destroyed on
// leaving the game. Star replies for a general are filed under the oldest uid of the pending list
// (the requests that name a general add it); a failed open or step also takes its uid off, so
// later replies file under their own general. Main thread only.
class QZ_StarGerManager : public engine::Ref {
public:
    static QZ_StarGerManager* getInstance();
    static void destroyInstance();

    virtual uint8_t getOpenNum() const { return m_openNum; }
    virtual void setOpenNum(uint8_t v) { m_openNum = v; }
    virtual uint8_t getGerRank() const { return m_gerRank; }
    virtual void setGerRank(uint8_t v) { m_gerRank = v; }
    virtual uint32_t getCostRepu() const { return m_costRepu; }
    virtual void setCostRepu(uint32_t v) { m_costRepu = v; }
    virtual bool getStarGerUpdateInfo() const { return m_starGerUpdateInfo; }
    virtual void setStarGerUpdateInfo(bool v) { m_starGerUpdateInfo = v; }

    // The records of the last reply that carried records (QZ_GerStarDel); the first is the
    // current step.
    engine::Array* getStarArray() const { return m_stars; }
    QZ_GerStarDelTemplete* getGerStarDelTempleteByOpenID(uint32_t id) const;
    GerCostInfo* getGerCostInfoByPosID(int16_t pos) const;
    // True once a star reply was filed under that general.
    bool isGerStar(uint64_t uid) const { return m_gerStars.count(uid) != 0; }
    // The cost of that general's next step (reputation, item, count), or none.
    QZ_GerStarDel* getGerStarDelByUID(uint64_t uid) const;
    const std::map<uint64_t, QZ_GerStarDel*>& getGerStarMap() const { return m_gerStars; }
    const std::deque<uint64_t>& getPendingList() const { return m_pending; }

    // --- requests
    void cs_gerstar_info(uint64_t uid);
    void cs_gerstar_openneed();
    void cs_gerstar_openone(uint8_t mode, uint64_t uid);
    void cs_gerstar_refresh_once(uint8_t mode, uint64_t uid, uint32_t openID);
    void cs_gerstar_active(uint8_t mode, uint64_t uid);

    // --- replies
    void onServerMsgRecv(engine::Node* node, void* data);
    void sc_gerstar_info(SerBuffer* b);
    void sc_gerstar_openneed(SerBuffer* b);
    void sc_gerstar_openone(SerBuffer* b);
    void sc_gerstar_refresh_once(SerBuffer* b);
    void sc_gerstar_active(SerBuffer* b);

    static const std::vector<uint16_t>& replyNumbers();

private:
    QZ_LiveManagerCount::Token m_liveToken{"QZ_StarGerManager"};  // counted among the managers the loading tears down
    QZ_StarGerManager();
    ~QZ_StarGerManager() override;
    void initTemplates(const char* file);
    void initCosts();
    // u8 OpenNum, u16 n, n records into the star array, filed under the oldest pending general.
    void readStarList(ReplyReader& r, bool defaultsWhenEmpty);
    // u16 n, n records replacing the star array; the last record read, or none.
    QZ_GerStarDel* readStarArray(ReplyReader& r);
    // The entry of the oldest pending general (taken off the list), created when new; none when
    // nothing is pending.
    QZ_GerStarDel* takePendingEntry();
    void popPending();
    void showResult(long long key);

    uint8_t m_openNum = 0;
    uint8_t m_gerRank = 0;
    uint32_t m_costRepu = 0;
    bool m_starGerUpdateInfo = false;
    engine::Array* m_stars;
    std::map<uint32_t, QZ_GerStarDelTemplete*> m_templates;  // owned
    std::map<uint64_t, QZ_GerStarDel*> m_gerStars;           // owned
    std::deque<uint64_t> m_pending;
    engine::Array* m_upCosts;    // GerStarCost, file order
    engine::Array* m_costInfos;  // GerCostInfo, file order
};
