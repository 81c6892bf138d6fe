// Message numbers and table names of the extreme challenge.
#pragma once

#include <cstdint>

namespace ExtremeIds {
constexpr uint16_t kInfoRequest = 16801;
constexpr uint16_t kInfoReply = 16802;
constexpr uint16_t kMatchRequest = 16806;
constexpr uint16_t kMatchReply = 16807;
constexpr uint16_t kCancelRequest = 16808;
constexpr uint16_t kCancelReply = 16809;
constexpr uint16_t kRankRequest = 16810;
constexpr uint16_t kRankReply = 16811;
constexpr uint16_t kReplayListRequest = 16813;
constexpr uint16_t kReplayListReply = 16814;
constexpr uint16_t kReplayViewRequest = 16816;
constexpr uint16_t kReplayViewReply = 16817;
constexpr uint16_t kBoxOpenRequest = 16818;
constexpr uint16_t kBoxOpenReply = 16819;
constexpr uint16_t kForceNeedRequest = 16820;
constexpr uint16_t kForceNeedReply = 16821;
constexpr uint16_t kBoxForceRequest = 16822;
constexpr uint16_t kBoxForceReply = 16823;
constexpr uint16_t kFightPush = 16824;
constexpr uint16_t kWinBoxPush = 16825;
constexpr uint16_t kUnlockRequest = 16826;
constexpr uint16_t kUnlockReply = 16827;
constexpr uint16_t kStarCountPush = 16829;
constexpr uint16_t kWinBoxRemovedPush = 16830;
constexpr uint16_t kStarBoxPush = 16831;
constexpr uint16_t kFreeBoxPush = 16832;

// The fight type of an extreme fight (ends in the replay comparison) and its replay type.
constexpr int kFightType = 21;
constexpr uint8_t kReplayType = 13;

// Kinds of 16818.
constexpr uint8_t kOpenWinBox = 1;
constexpr uint8_t kOpenFreeBox = 2;
constexpr uint8_t kOpenStarBox = 3;

constexpr const char* kDivisionTable = "xml/ExtremeInfo.xml";
constexpr const char* kWinBoxTable = "xml/winBoxInfo.xml";

constexpr const char* kHelpLayout = "ccbfiles/gui_legionbattle_help.ccbi";
constexpr const char* kRankLayout = "ccbfiles/gui_main_legionbattle_rank.ccbi";
constexpr const char* kRankRowLayout = "ccbfiles/obj_legionbattle_rank.ccbi";
constexpr const char* kReplayLayout = "ccbfiles/gui_main_legionbattle_report.ccbi";
constexpr const char* kReplayRowLayout = "ccbfiles/obj_legionbattle_report.ccbi";
constexpr const char* kDivisionLayout = "ccbfiles/gui_main_legionbattle01.ccbi";
constexpr const char* kDivisionPageLayout = "ccbfiles/obj_legionbattle01.ccbi";
constexpr const char* kMainLayout = "ccbfiles/gui_main_legionbattle.ccbi";
constexpr const char* kMatchingLayout = "ccbfiles/gui_main_legionbattle_loading.ccbi";
constexpr const char* kBoxLayout = "ccbfiles/obj_legionbattle_box.ccbi";
constexpr const char* kBoxRewardLayout = "ccbfiles/gui_main_legionbattle_boxreward.ccbi";

// Tag of the matching overlay on the main screen.
constexpr int kMatchingTag = 99;
// Win-box slots and division pictures of the main screen.
constexpr int kBoxSlots = 4;
constexpr int kDivisionPictures = 6;
// Grades of the win-box rows: (Type - kFirstBoxType) mod 3 is low, middle, high.
constexpr int32_t kFirstBoxType = 24501;
// Server seconds between two info requests of the main screen's ended count-downs.
constexpr uint32_t kAskAgainSeconds = 5;
}  // namespace ExtremeIds
