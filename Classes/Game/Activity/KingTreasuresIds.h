// Message numbers and sizes of the king treasure-house event.
#pragma once

#include <cstdint>

namespace KingTreasuresMsg {
constexpr uint16_t kGetList = 13001;
// A reply is not always its request plus one: this pair is 13001 and 13003, the next 13004 and
// 13005, so take both numbers from here.
constexpr uint16_t kGetListReply = 13003;
constexpr uint16_t kIsOpen = 13004;
constexpr uint16_t kIsOpenReply = 13005;
constexpr uint16_t kExploreOne = 13006;
constexpr uint16_t kExploreOneReply = 13007;
constexpr uint16_t kExploreTen = 13009;
constexpr uint16_t kExploreTenReply = 13010;
constexpr uint16_t kRefresh = 13011;
constexpr uint16_t kRefreshReply = 13012;
constexpr uint16_t kOpenBaseBox = 13013;
constexpr uint16_t kOpenBaseBoxReply = 13014;
constexpr uint16_t kRankInfo = 13016;
constexpr uint16_t kRankInfoReply = 13017;
constexpr uint16_t kRankReward = 13018;
constexpr uint16_t kRankRewardReply = 13019;
constexpr uint16_t kBaseBoxRewardInfo = 13020;
constexpr uint16_t kBaseBoxRewardInfoReply = 13021;
// The one number here without a request or reply partner.
constexpr uint16_t kRewardStagePush = 13024;
constexpr uint16_t kExploreHundred = 13025;
constexpr uint16_t kExploreHundredReply = 13026;
}  // namespace KingTreasuresMsg

namespace KingTreasuresSize {
constexpr int kBoardCards = 16;
constexpr int kBaseBoxes = 5;
constexpr int kTopRows = 20;
}  // namespace KingTreasuresSize

namespace KingTreasuresIds {
// One more than kBaseBoxes, so the two cannot stand in for each other as loop bounds.
constexpr int kBoxSlots = 6;
constexpr int kRankRewardSlots = 3;
constexpr float kWaitSeconds = 15.0f;
constexpr const char* kCountText = "70000061";
// Shown text itself, not a digit string like kCountText.
constexpr const char* kUnknownRanker = "???";
}  // namespace KingTreasuresIds

// The event page of the treasure house and its board widgets.
namespace KingTreasuresPage {
constexpr int kProgressNodes = 6;
// FireCrackerIds uses the same tag number, so the tag alone does not tell the two events' popups
// apart.
constexpr int kHubPopupTag = 10086;
constexpr int kEndGroup = 6;
constexpr int kEndScreen = 6;
constexpr float kFirstStepSeconds = 0.02f;
// Sixteen steps, one for each of kBoardCards, take 0.24 s at this pace and 0.32 s at
// kFirstStepSeconds.
constexpr float kFastStepSeconds = 0.015f;
constexpr float kNextResultSeconds = 2.0f;
constexpr float kLinesDelay = 0.2f;
constexpr float kFlySeconds = 1.5f;
constexpr float kFlyX = 40.0f, kFlyY = 40.0f;
constexpr const char* kLineTitle = "10000430";
constexpr const char* kDoubledText = "10000438";
// Lies outside the run 10000427 to 10000438 that holds the other texts of this group.
constexpr const char* kBoxOpenedText = "10000348";
constexpr const char* kNoRankText = "10000427";
constexpr const char* kUntilStopText = "10000428";
constexpr const char* kUntilEndText = "10000429";
}  // namespace KingTreasuresPage
