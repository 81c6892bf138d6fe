// Message numbers the world war's screens listen for.
#pragma once

#include <cstdint>

namespace WorldWarMsg {
constexpr uint16_t kInfoReply = 14602;
constexpr uint16_t kFirstFiveReply = 14605;
constexpr uint16_t kKillRankReply = 14608;
constexpr uint16_t kComboRankReply = 14611;
constexpr uint16_t kResetReply = 14618;
constexpr uint16_t kFightReply = 14620;
constexpr uint16_t kSelfRecordReply = 14624;
constexpr uint16_t kRecordReply = 14626;
constexpr uint16_t kTimesPush = 14629;
constexpr uint16_t kWarReplayReply = 14633;
constexpr uint16_t kFightersPush = 14634;
constexpr uint16_t kViewOtherReply = 14638;
constexpr uint16_t kBuyReply = 14641;

// 14620's result that asks for the info again.
constexpr uint8_t kFightStale = 2;
// The first and the count of the lists the tabs ask for.
constexpr uint8_t kListFirst = 0;
constexpr uint8_t kListCount = 50;
}  // namespace WorldWarMsg
