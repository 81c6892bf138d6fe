// Message numbers and the table of the wanted missions (176xx).
#pragma once

#include <cstdint>

namespace WantedIds {
constexpr uint16_t kInfo = 17601, kInfoReply = 17602;            // none
constexpr uint16_t kDraw = 17603, kDrawReply = 17604;            // u16 task id
constexpr uint16_t kChoseGer = 17605, kChoseGerReply = 17606;    // u16 task id, u16 n, n x u64 general
constexpr uint16_t kStart = 17610, kStartReply = 17611;          // u16 task id, u8 double, u16 n, n x u64
constexpr uint16_t kViewReward = 17612, kViewRewardReply = 17613;  // u16 task id, u8 rank class
constexpr uint16_t kRefresh = 17614, kRefreshReply = 17615;      // u16 task id
constexpr uint16_t kAccelerate = 17616, kAccelerateReply = 17617;  // u16 task id
constexpr int kFreeRefreshes = 3;
constexpr float kWaitSeconds = 5.0f;
constexpr const char* kMissionTable = "xml/wanted_mission.xml";
// The smallest mission record: the fixed fields, an empty reward block and two empty lists.
constexpr uint32_t kMissionBytes = 2 + 8 + 2 + 1 + 24 + 4 + 2 + 2;
}  // namespace WantedIds
