// The server missions: the server's total power and total level, each climbing seven stages, as
// the server pushes them (12502).
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"

class ReplyReader;

class QZ_ServerMissionManager : public QZ_ManagerSingleton<QZ_ServerMissionManager> {
public:
    static QZ_ServerMissionManager* getInstance() { return instance(); }
    static void DestroyInstance() { drop(); }

    // A next-stage value of all ones: the last stage is reached.
    static constexpr uint64_t kLastStage = UINT64_MAX;
    static constexpr int kStages = 7;

    QZ_PROPERTY(uint64_t, TotalPower)
    QZ_PROPERTY(uint8_t, StagePower)
    QZ_PROPERTY(uint64_t, NextTotalPower)
    QZ_PROPERTY(uint64_t, PreTotalPower)
    QZ_PROPERTY(uint64_t, TotalLevel)
    QZ_PROPERTY(uint8_t, StageLevel)
    QZ_PROPERTY(uint64_t, NextTotalLevel)
    QZ_PROPERTY(uint64_t, PreTotalLevel)
    QZ_PROPERTY(uint32_t, Time)  // the event ends
    QZ_PROPERTY(uint32_t, StartTime)

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_ServerMissionManager>;
    QZ_ServerMissionManager();
    void sc_push_global_task_info(ReplyReader& r);
};
