// The wanted missions: the mission table, the player's missions and score, the seven requests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Campaign/TaskDrawInfo.h"
#include "Game/Campaign/WantedInfoTemplete.h"
#include "Game/Campaign/WantedServerInfo.h"
#include "engine/Array.h"

class GerData;
class ReplyReader;

// Registered for 17602, 17604, 17606, 17611, 17613, 17615 and 17617; every reply first removes
// the message boxes. Main thread only.
class QZ_DataWanted : public QZ_ReplyManager {
public:
    static QZ_DataWanted* getInstance();
    static void destroyInstance();

    QZ_PROPERTY(uint16_t, WantedScore)
    QZ_PROPERTY(uint16_t, PercentPlus)
    QZ_PROPERTY(uint16_t, DoubleNeedGold)
    QZ_PROPERTY(uint16_t, RefreshCount)
    QZ_PROPERTY(uint16_t, RefreshTaskID)
    QZ_PROPERTY(uint16_t, AccelerateTaskID)

public:
    // The player's missions (WantedServerInfo).
    engine::Array* getTaskList() const { return taskList; }
    TaskDrawInfo* getDrawInfo() const { return drawInfo; }
    engine::Array* getChooseRewardList() const { return chooseRewardList; }
    engine::Array* getTempleteList() const { return templeteList; }
    engine::Array* getExtraRewardList() const { return extraRewardList; }
    uint16_t getDrawTaskId() const { return drawTaskId; }

    void cs_rewardTask_info();
    void cs_rewardTask_draw(uint16_t taskId);
    void cs_rewardTask_choseGer(uint16_t taskId, const std::vector<GerData*>& gers);
    void cs_rewardTask_start(uint16_t taskId, bool isDouble, const std::vector<GerData*>& gers);
    void cs_rewardTask_viewReward(uint16_t taskId, uint8_t rankClass);
    void cs_rewardTask_refresh(uint16_t taskId);
    void cs_rewardTask_accelerate(uint16_t taskId);

    // The table row of that task id; null (logged) when absent.
    WantedInfoTemplete* getWantedTempleteById(uint16_t id) const;
    // True when the general works on one of the player's missions.
    bool checkGerIsWorking(uint64_t gerUID) const;
    // Reads the mission table again; false when it cannot be read.
    bool initWantedInfoTemplete(const std::string& path);

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    QZ_DataWanted();
    ~QZ_DataWanted() override;

    void sc_rewardTask_info(ReplyReader& r);
    void sc_rewardTask_draw(ReplyReader& r);
    void sc_rewardTask_choseGer(ReplyReader& r);
    void sc_rewardTask_start(ReplyReader& r);
    void sc_rewardTask_viewReward(ReplyReader& r);
    void sc_rewardTask_refresh(ReplyReader& r);
    void sc_rewardTask_accelerate(ReplyReader& r);
    // Each mission record of the reply replaces, in place, the listed mission of that task id.
    void replaceMissions(ReplyReader& r, uint16_t taskId);
    int indexOfTask(uint16_t taskId) const;

    engine::Array* taskList;
    TaskDrawInfo* drawInfo;
    engine::Array* chooseRewardList;
    engine::Array* templeteList;
    engine::Array* extraRewardList;
    uint16_t drawTaskId = 0;
};
