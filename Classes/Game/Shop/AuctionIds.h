// Message numbers and result texts of the auction.
#pragma once

#include <cstdint>

namespace AuctionMsg {
constexpr uint16_t kState = 16701;
constexpr uint16_t kStateReply = 16702;
constexpr uint16_t kInfo = 16703;
constexpr uint16_t kInfoReply = 16704;
constexpr uint16_t kBid = 16708;
constexpr uint16_t kBidReply = 16709;
constexpr uint16_t kAutoBid = 16710;
constexpr uint16_t kAutoBidReply = 16711;
constexpr uint16_t kAutoBidCancel = 16712;
constexpr uint16_t kAutoBidCancelReply = 16713;
constexpr uint16_t kSync = 16714;
constexpr uint16_t kSyncReply = 16715;
}  // namespace AuctionMsg

namespace AuctionText {
// Results 1 to 8 of the bid and automatic-bid replies; other values take the last.
constexpr const char* kBid[] = {"70000227", "70000224", "70000225", "70000226", "竞拍出价失败!",
                                "70000233", "70000244", "70000245", "竞拍出价失败!"};
constexpr const char* kAutoBid[] = {"70000229", "70000247", "70000225", "70000226", "70000248",
                                    "70000233", "70000249", "70000245", "70000228"};
constexpr const char* kCancelDone = "70000231";
constexpr const char* kCancelFailed = "70000230";
}  // namespace AuctionText
