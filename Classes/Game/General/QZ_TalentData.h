// The lord's talent trees: their tables, the server's state of them, and the four requests.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Game/General/stTalentData.h"
#include "Game/General/stTalentPicData.h"
#include "Game/General/stTalentTreeData.h"
#include "engine/Array.h"
#include "engine/Node.h"
#include "Common/QZ_LiveManagerCount.h"
#include "engine/Ref.h"

class ReplyReader;
class SerBuffer;

// An opened tree as the server lists it: talent id -> level.
struct stTalentTreeState {
    uint32_t treeID = 0;
    std::map<uint32_t, uint32_t> levels;
};

// Created by the loading (which sends cs_genius_info), destroyed on leaving the game. In the
// talent replies result 0 is success. Opening, levelling and resetting store nothing on success:
// the server follows them with a new tree list (17402). Main thread only.
class QZ_TalentData : public engine::Ref {
public:
    static QZ_TalentData* getInstance();
    static void destroyInstance();

    virtual int32_t getResetNeed() const { return m_resetNeed; }
    virtual void setResetNeed(int32_t v) { m_resetNeed = v; }
    virtual uint32_t getCostStoneId() const { return m_costStoneId; }
    virtual void setCostStoneId(uint32_t v) { m_costStoneId = v; }

    const stTalentTreeData* getTalentTreeData(int type) const;
    const stTalentData* getTalentData(int id) const;
    bool isTreeActive(int tree) const;
    int getInitActiveTalentId(int tree) const;
    bool isTalentActive(int id) const;
    uint32_t getTalentLevel(int id) const;
    uint32_t getTotalLevelInTree(int tree) const;
    uint32_t getTotalLevelInAllTree() const;
    uint32_t getStoneNumInTree(int tree) const;
    bool getEnoughLevelUpCost(int id) const;

    const std::vector<stTalentTreeData>& getTalentTreeList() const { return m_trees; }
    const std::map<int, stTalentData>& getTalentMap() const { return m_talents; }
    // The head pictures of "xml/pic_level.xml", in file order.
    const std::vector<stTalentPicData>& getPicLevelList() const { return m_pictures; }
    const std::map<uint32_t, stTalentTreeState>& getOpenedTrees() const { return m_openedTrees; }
    // Reward views (RewardTempleteValue): what a reset would return, and what the last one did.
    engine::Array* getResetGet() const { return m_resetGet; }
    engine::Array* getResetGetNow() const { return m_resetGetNow; }

    void cs_genius_info();
    void cs_genius_open(uint32_t tree);
    void cs_genius_level_up(uint32_t tree, uint32_t talent);
    void cs_genius_reset();

    void onServerMsgRecv(engine::Node* node, void* data);
    void sc_genius_info(SerBuffer* b);
    void sc_genius_open(SerBuffer* b);
    void sc_genius_level_up(SerBuffer* b);
    void sc_genius_reset(SerBuffer* b);

    static const std::vector<uint16_t>& replyNumbers();

private:
    QZ_LiveManagerCount::Token m_liveToken{"QZ_TalentData"};  // counted among the managers the loading tears down
    QZ_TalentData();
    ~QZ_TalentData() override;
    void initTrees();
    void initTalents();
    void initPictures();
    // u16 count and that many reward views; a view of unknown kind ends the list.
    static void readRewardViews(ReplyReader& r, engine::Array* into);

    int32_t m_resetNeed = 0;
    uint32_t m_costStoneId = 0;
    std::vector<stTalentTreeData> m_trees;
    std::map<int, stTalentData> m_talents;
    std::vector<stTalentPicData> m_pictures;
    std::map<uint32_t, stTalentTreeState> m_openedTrees;
    engine::Array* m_resetGet;
    engine::Array* m_resetGetNow;
};
