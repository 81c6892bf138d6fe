// Message numbers, layout names and values of the cross-server contest.
#pragma once

#include <cstdint>

namespace OnesIds {
// Server module 129.
constexpr uint16_t kNewMatchPush = 12901;
// KingIds uses names such as kHistory, kReplay and kSign for other numbers, so a source file that
// opens both namespaces with using directives cannot write them unqualified.
constexpr uint16_t kHistory = 12903, kHistoryReply = 12904;
constexpr uint16_t kReplay = 12905, kReplayReply = 12906;
constexpr uint16_t kQualifiedPush = 12907;
constexpr uint16_t kSign = 12910, kSignReply = 12911;
// ArenaIds::kOnesInfoReply repeats 12921 for the command panel, so both constants have to change
// together.
constexpr uint16_t kInfo = 12920, kInfoReply = 12921;
constexpr uint16_t kEnter = 12922;
constexpr uint16_t kLeave = 12923;
constexpr uint16_t kViewList = 12924, kViewListReply = 12925;
constexpr uint16_t kSupport = 12930, kSupportReply = 12931;
constexpr uint16_t kPriceList = 12932, kPriceListReply = 12933;

// Contest states.
constexpr uint8_t kStateResult = 0;
constexpr uint8_t kStateSignOpen = 2;
constexpr uint8_t kStateSignClosed = 3;
constexpr uint8_t kStatePreliminary = 4;
constexpr uint8_t kStateSupport = 5;
// The codes jump from 5 to 12, so compare with the named values instead of counting on from one
// state to the next.
constexpr uint8_t kStateFinal = 12;

// Rounds: round r is played by 2^r players.
constexpr uint8_t kRoundFinal = 1, kRoundSemi = 2, kRoundQuarter = 3, kRoundLastSixteen = 4;

constexpr uint8_t kSeparatorHeader = 2;
constexpr int32_t kFightType = 7;      // the fight record's scene kind
constexpr uint8_t kReplayMode = 4;     // the fight scene's replay button: cs_cross_replay
constexpr float kReplaySlideIn = 0.2f;
constexpr uint16_t kPageRows = 64;
// Seven pages of kPageRows, 7 * 64 = 448; one further page ends at 512. The literal does not
// follow a change of the page size.
constexpr int kPageLastForward = 448;
constexpr int32_t kReaskSeconds = 5;   // a count-down asks again at most this often
// The longest time OnesScreenKit::waitMask leaves its mask up.
constexpr float kWaitSeconds = 15.0f;
constexpr float kSupportWaitSeconds = 16.0f;
// 64 bits wide so that products do not wrap: 43 units are 4300000000, already above the 32-bit
// maximum of 4294967295.
constexpr uint64_t kPriceUnit = 100000000;

// Layouts.
constexpr const char* kJoninLayout = "ccbfiles/gui_main_kingsever1.ccbi";
constexpr const char* kFightLayout = "ccbfiles/gui_main_kingsever.ccbi";
constexpr const char* kRpUnitLayout = "ccbfiles/obj_king_rp_unit.ccbi";
constexpr const char* kRpUnitTypedLayout = "ccbfiles/obj_king_rp_unit%d.ccbi";
constexpr const char* kBetNodeLayout = "ccbfiles/obj_role_unit5.ccbi";
constexpr const char* kSupportLayout = "ccbfiles/gui_king_sever_guess.ccbi";
constexpr const char* kSupportRowLayout = "ccbfiles/obj_role_unit6.ccbi";
constexpr const char* kReportLayout = "ccbfiles/gui_kingsever_rp.ccbi";
constexpr const char* kEightReportLayout = "ccbfiles/gui_kingsever_rp1.ccbi";
// Filled with 5 to 8, kRpUnitTypedLayout yields the same names as this row layout and the three
// after it, so a separator type in that range would load one of them.
constexpr const char* kShowHeaderLayout = "ccbfiles/obj_king_rp_unit5.ccbi";
constexpr const char* kShowNamesLayout = "ccbfiles/obj_king_rp_unit6.ccbi";
constexpr const char* kEightRowLayout = "ccbfiles/obj_king_rp_unit7.ccbi";
constexpr const char* kFightRowLayout = "ccbfiles/obj_king_rp_unit8.ccbi";
constexpr const char* kMatchLayout = "ccbfiles/gui_kingsever_rp2.ccbi";
constexpr const char* kRankListLayout = "ccbfiles/gui_kingsever_in.ccbi";
constexpr const char* kTimeline = "Default Timeline";

// Tables.
constexpr const char* kSupportTable = "xml/support_cross.xml";
constexpr const char* kHelpTable = "xml/kingsever_help_content.xml";
}  // namespace OnesIds
