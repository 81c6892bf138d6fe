// The wanted missions: which generals are away on one.
#pragma once

#include <cstdint>
#include <set>

#include "Common/QZ_ReplyManager.h"
#include "Game/Campaign/WantedServerInfo.h"
#include "engine/Array.h"

// TODO: stand-in of the wanted-mission manager; the campaign subsystem replaces it with its
// messages and missions. Here the busy generals the generals' sort reads, the task list that
// callers fill, the registration and the task request.
class QZ_DataWanted : public QZ_ReplyManager {
public:
    static QZ_DataWanted* getInstance();
    static void destroyInstance();

    // True while that general is busy on a wanted mission.
    bool checkGerIsWorking(uint64_t gerUID) const { return m_working.count(gerUID) != 0; }
    // TODO: set by the mission messages; until then callers mark generals.
    void setGerWorking(uint64_t gerUID, bool working);
    // The player's bounty tasks (WantedServerInfo) in server order.
    engine::Array* getTaskList() const { return m_tasks; }

    // Request 17601, no fields (reply 17602, registered; TODO: read it).
    void cs_rewardTask_info();

private:
    QZ_DataWanted();
    ~QZ_DataWanted() override;
    std::set<uint64_t> m_working;
    engine::Array* m_tasks;
};
