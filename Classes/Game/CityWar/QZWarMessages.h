// Message numbers of the kingdom war (module 163) that its screens listen for, and its screens.
#pragma once

#include <cstdint>

namespace QZWarMsg {
constexpr uint16_t kInfoReply = 16302;
constexpr uint16_t kSignUpFieldReply = 16304;
constexpr uint16_t kSignUpReply = 16306;
constexpr uint16_t kBattleFieldReply = 16308;
constexpr uint16_t kHorseReply = 16312;
constexpr uint16_t kCampReply = 16314;
constexpr uint16_t kEmbattleReply = 16318;
constexpr uint16_t kStatePush = 16319;
constexpr uint16_t kStagePush = 16320;
constexpr uint16_t kFightRecordReply = 16322;
constexpr uint16_t kReplayReply = 16327;
constexpr uint16_t kRebornReply = 16329;
constexpr uint16_t kProgressReply = 16331;
constexpr uint16_t kBalanceReply = 16335;
constexpr uint16_t kPersonalRankReply = 16337;
constexpr uint16_t kFightCampReply = 16340;
constexpr uint16_t kMsgNewReply = 16342;
constexpr uint16_t kMassReply = 16345;
constexpr uint16_t kMemberLocalReply = 16347;
constexpr uint16_t kTPInfoReply = 16350;
constexpr uint16_t kTPReply = 16353;
constexpr uint16_t kTalkEnterReply = 16356;
constexpr uint16_t kTalkExitReply = 16360;
constexpr uint16_t kTalkSendReply = 16362;
constexpr uint16_t kTalkPush = 16363;
constexpr uint16_t kTalkMoreReply = 16365;
constexpr uint16_t kTalkClearPush = 16366;

// The PvP container's screens of the mode.
constexpr int kMainGroup = 3;
constexpr int kScreenSignUp = 42;
constexpr int kScreenMap = 43;
// The fight type of a replay: the war's fight result opens at its end.
constexpr int kFightType = 20;
}  // namespace QZWarMsg
