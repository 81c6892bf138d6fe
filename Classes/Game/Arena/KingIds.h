// Message numbers, layout names and values of the king and emperor contests.
#pragma once

#include <cstdint>

namespace KingIds {
// King contest (module 121).
constexpr uint16_t kEnter = 12101, kEnterReply = 12102, kFirstSignPush = 12103, kQuit = 12106;
// The first three digits are the module and the last two the message: 121 * 100 + 10 is kSign. In
// each request and reply pair here the reply is the request plus 1.
constexpr uint16_t kSign = 12110, kSignReply = 12111;
constexpr uint16_t kBuff = 12120, kBuffReply = 12121;
constexpr uint16_t kNewFightPush = 12130;
constexpr uint16_t kReplay = 12140, kReplayReply = 12141;
constexpr uint16_t kHistory = 12150, kHistoryReply = 12151;
constexpr uint16_t kRank = 12160, kRankReply = 12161;

// Emperor contest (module 128).
constexpr uint16_t kOpenTime = 12801, kOpenTimeReply = 12802;
// ArenaIds::kEmperorEnterReply repeats 12804 for the command panel, so both constants have to
// change together.
constexpr uint16_t kEmperorEnter = 12803, kEmperorEnterReply = 12804;
constexpr uint16_t kBoutPush = 12806;
constexpr uint16_t kReplayList = 12807, kReplayListReply = 12808;
constexpr uint16_t kEmperorQuit = 12809;
constexpr uint16_t kBetRecord = 12810, kBetRecordReply = 12811;
constexpr uint16_t kPlaceBet = 12813, kPlaceBetReply = 12814;
constexpr uint16_t kBetInfo = 12815, kBetInfoReply = 12816;
constexpr uint16_t kEmperorReplay = 12817, kEmperorReplayReply = 12818;
constexpr uint16_t kLiveOverPush = 12820;

// Separator rows of the live lists and histories.
constexpr uint8_t kSeparatorHeader = 2;
// KingReplayRow::layoutOf puts a separator's type into kRpUnitTypedLayout, so 3 loads
// ccbfiles/obj_king_rp_unit3.ccbi; a new type needs a layout of that number.
constexpr uint8_t kSeparatorWinner = 3;

constexpr int32_t kKingFightType = 7;        // the fight record's scene kind of both contests
constexpr uint8_t kReplayModeKing = 1;       // the fight scene's replay button: cs_king_replay
// The replay modes share one number range with OnesIds::kReplayMode, which is 4, so a further
// contest needs a value that none of them uses.
constexpr uint8_t kReplayModeEmperor = 2;    // cs_emperor_get_replay
constexpr float kReplaySlideIn = 0.2f;
constexpr float kReenterDelay = 5.0f;        // after the final's push
constexpr int32_t kReaskSeconds = 5;         // a count-down asks again at most this often
constexpr uint16_t kPageRows = 64;
// 448 is seven pages of kPageRows, and one more page ends at 448 + 64 = 512, the value of
// kRegisterMax. All are plain literals, so a new page size does not move them.
constexpr uint16_t kHistoryLastForward = 448;
constexpr uint16_t kRankLastForward = 447;
constexpr int32_t kRegisterMax = 512;
constexpr uint8_t kVipLimit = 2;
constexpr uint8_t kStateSigning = 1;
constexpr uint8_t kStateFighting = 3;
// The largest uint8_t, well apart from the state values 1 and 3.
constexpr uint8_t kStateUnknown = 255;
constexpr float kWaitSeconds = 60.0f;
constexpr float kEmperorWaitSeconds = 15.0f;

// Layouts.
constexpr const char* kKingLayout = "ccbfiles/gui_main_king.ccbi";
constexpr const char* kReportLayout = "ccbfiles/gui_king_rp.ccbi";
constexpr const char* kRpUnitLayout = "ccbfiles/obj_king_rp_unit.ccbi";
constexpr const char* kRpUnitTypedLayout = "ccbfiles/obj_king_rp_unit%d.ccbi";
constexpr const char* kRankLayout = "ccbfiles/gui_king_rank.ccbi";
constexpr const char* kRankUnitLayout = "ccbfiles/obj_king_rank_unit.ccbi";
constexpr const char* kAddBuffLayout = "ccbfiles/gui_king_addbuff.ccbi";
constexpr const char* kEmperorLayout = "ccbfiles/gui_main_kingup.ccbi";
constexpr const char* kHeadLayout = "ccbfiles/obj_role_unit4.ccbi";
constexpr const char* kBetLayout = "ccbfiles/gui_kingup.ccbi";
constexpr const char* kGuessLayout = "ccbfiles/gui_guess_answer.ccbi";
constexpr const char* kGuessUnitLayout = "ccbfiles/obj_guess_unit.ccbi";
constexpr const char* kEmperorReplayLayout = "ccbfiles/gui_kingup_rp.ccbi";
// KingReplayRow::showFight plays the sequence of this name, so it has to match the name stored in
// the row layout.
constexpr const char* kTimeline = "Default Timeline";

// Tables.
constexpr const char* kBuffTable = "xml/king_buff.xml";
constexpr const char* kKingHelpTable = "xml/king_help_content.xml";
constexpr const char* kEmperorHelpTable = "xml/kingup_help_content.xml";
}  // namespace KingIds
