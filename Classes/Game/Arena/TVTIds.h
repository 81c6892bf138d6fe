// Message numbers and values of the three-versus-three mode.
#pragma once

#include <cstdint>

namespace TVTIds {
// In this block a reply's number is its request's plus one, as in 15801 and 15802. The numbers are
// not continuous, though: 15812 is followed by 15817, so a new pair cannot be derived by counting
// on.
constexpr uint16_t kInfo = 15801, kInfoReply = 15802;
constexpr uint16_t kRank = 15803, kRankReply = 15804;
constexpr uint16_t kReplays = 15805, kReplaysReply = 15806;
constexpr uint16_t kFight = 15807, kFightReply = 15808;
constexpr uint16_t kRefresh = 15809, kRefreshReply = 15810;
constexpr uint16_t kChangePos = 15811, kChangePosReply = 15812;
constexpr uint16_t kViewReplay = 15817, kViewReplayReply = 15818;
constexpr uint16_t kIsOpen = 15819, kIsOpenReply = 15820;
constexpr uint16_t kClose = 15821, kCloseReply = 15822;

// Live and replayed fights have distinct types, and likewise separate result layouts below.
constexpr int32_t kLiveFightType = 15;
constexpr int32_t kReplayFightType = 16;
constexpr uint8_t kReplayTypeTVT = 7;  // the fight scene's replay button asks cs_view_replay again
constexpr int kPvpGroup = 3, kTVTScreen = 33;
// In seconds; a position change is given 30, ten more than the general wait.
constexpr float kWaitSeconds = 20.0f, kChangePosWaitSeconds = 30.0f;
constexpr float kReplaySlideIn = 0.2f;

// --- layouts
constexpr const char* kMainLayout = "ccbfiles/gui_main_3v3.ccbi";
// These are plain C strings, so compare them by content: equal text does not guarantee equal
// addresses.
constexpr const char* kOwnUnitLayout = "ccbfiles/obj_3v3_myteamunit.ccbi";
constexpr const char* kEnemyUnitLayout = "ccbfiles/obj_3v3_enemyunit.ccbi";
constexpr const char* kRankRowLayout = "ccbfiles/obj_3v3_rank.ccbi";
constexpr const char* kRankHeadLayout = "ccbfiles/obj_3v3_unit.ccbi";
constexpr const char* kMyReportLayout = "ccbfiles/obj_3v3_report.ccbi";
constexpr const char* kFamousReportLayout = "ccbfiles/obj_1v3_report.ccbi";
constexpr const char* kInstructionLayout = "ccbfiles/obj_3v3_des.ccbi";
constexpr const char* kResultLayout = "ccbfiles/gui_result_3v3.ccbi";
constexpr const char* kReplayResultLayout = "ccbfiles/gui_result_compareteam3v3.ccbi";
}  // namespace TVTIds
