#include "Game/Activity/QZ_ServerMissionManager.h"

#include "Common/ReplyReader.h"
#include "engine/Log.h"

namespace {
constexpr uint16_t kGlobalTaskPush = 12502;
constexpr uint16_t kGoals = 2;
}  // namespace

QZ_ServerMissionManager::QZ_ServerMissionManager() : QZ_ManagerSingleton("QZ_ServerMissionManager", {kGlobalTaskPush}) {}

void QZ_ServerMissionManager::onReply(uint16_t number, SerBuffer* buffer) {
    engine::log("%d", number);
    ReplyReader r(buffer);
    if (number == kGlobalTaskPush) sc_push_global_task_info(r);
}

// 12502: u16 goal count (2; another logs and is read as 2), then the power goal (u16 id, u64
// total, u64 previous stage, u64 next stage, u8 stage), the level goal the same, u32 start time,
// u32 end time.
void QZ_ServerMissionManager::sc_push_global_task_info(ReplyReader& r) {
    uint16_t goals = 0;
    if (!r.u16(goals)) return;
    if (goals != kGoals) engine::log("global task error!");
    r.skip(2);
    r.u64(m_TotalPower);
    r.u64(m_PreTotalPower);
    r.u64(m_NextTotalPower);
    r.u8(m_StagePower);
    r.skip(2);
    r.u64(m_TotalLevel);
    r.u64(m_PreTotalLevel);
    r.u64(m_NextTotalLevel);
    r.u8(m_StageLevel);
    r.u32(m_StartTime);
    r.u32(m_Time);
}
