// Message numbers of the guild city battle (server module 152).
#pragma once

#include <cstdint>

namespace CityBattleMsg {
constexpr uint16_t kCityInfo = 15205, kCityInfoReply = 15206;
constexpr uint16_t kAuction = 15211, kAuctionReply = 15212;
constexpr uint16_t kGuard = 15213, kGuardReply = 15214;
constexpr uint16_t kDetail = 15215, kDetailReply = 15216;
constexpr uint16_t kReplay = 15217, kReplayReply = 15218;
constexpr uint16_t kFighters = 15219, kFightersReply = 15220;
constexpr uint16_t kAddGuard = 15221, kAddGuardReply = 15222;
constexpr uint16_t kDonate = 15223, kDonateReply = 15224;
constexpr uint16_t kWorship = 15225, kWorshipReply = 15226;
constexpr uint16_t kChangeFighter = 15227, kChangeFighterReply = 15228;
constexpr uint16_t kNpcConsume = 15229, kNpcConsumeReply = 15230;
constexpr uint16_t kFightReplay = 15231, kFightReplayReply = 15232;
// 15233 is the buff request going out and the phase-change push coming in; 15234 the buff reply
// coming in and the ranking request going out.
constexpr uint16_t kActiveBuff = 15233, kPhasePush = 15233;
constexpr uint16_t kActiveBuffReply = 15234, kRanking = 15234, kRankingReply = 15235;
constexpr uint16_t kFightProcess = 15237, kFightProcessReply = 15238;
constexpr uint16_t kScheduleUpdate = 15239;
constexpr uint16_t kFamilyMember = 15241, kFamilyMemberReply = 15242;
constexpr uint16_t kWorshipAll = 15243, kWorshipAllReply = 15244;

// The fight type and replay type of a city duel's replay.
constexpr uint8_t kReplayFightType = 8;
constexpr uint8_t kReplaySceneType = 9;
// The achievement a worship counts for.
constexpr int kWorshipAchievement = 136;
}  // namespace CityBattleMsg
