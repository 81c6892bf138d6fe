// Message numbers and the table of the unrivaled mode (server module 157).
#pragma once

#include <cstdint>

namespace UnrivaledMsg {
// A number is the module times 100 plus a running number, 157 x 100 + 1 = 15701, and a reply
// carries its request's number plus 1: 15701 is answered by 15702.
constexpr uint16_t kUnlock = 15701;
constexpr uint16_t kUnlockReply = 15702;
constexpr uint16_t kSchedule = 15703;
constexpr uint16_t kScheduleReply = 15704;
constexpr uint16_t kGerList = 15705;
constexpr uint16_t kGerListReply = 15706;
// 15707 has no name here, so from this pair on the requests are even and the replies odd: 15708 is
// answered by 15709.
constexpr uint16_t kStandup = 15708;
constexpr uint16_t kStandupReply = 15709;
constexpr uint16_t kChallenge = 15710;
constexpr uint16_t kChallengeReply = 15711;
// No request in this list leads to it, so it can arrive while a reply to something else is
// awaited.
constexpr uint16_t kDailyRefresh = 15712;  // push
constexpr uint16_t kRankInfo = 15714;
constexpr uint16_t kRankInfoReply = 15715;
constexpr uint16_t kDrawState = 15716;
constexpr uint16_t kDrawStateReply = 15717;
constexpr uint16_t kDrawReward = 15718;
constexpr uint16_t kDrawRewardReply = 15719;

constexpr const char* kTable = "xml/unrivalled/chapter_1001.xml";
constexpr int kFightAchievement = 134;
constexpr const char* kStandupFailed = "80000132";
}  // namespace UnrivaledMsg

// The mode's screens: layouts, tags and texts.
namespace UnrivaledUi {
constexpr const char* kMapScreenLayout = "ccbfiles/gui_main_unrivalled.ccbi";
constexpr const char* kMapLayout = "ccbfiles/obj_unrivalledmap.ccbi";
// The array takes its length from the list, so a valid index is 0 to 2.
constexpr const char* kMarkerLayouts[] = {"ccbfiles/obj_unrivalled_check1.ccbi", "ccbfiles/obj_unrivalled_check2.ccbi",
                                          "ccbfiles/obj_unrivalled_check3.ccbi"};
constexpr const char* kBattleWarnLayout = "ccbfiles/obj_chapter_battlewarn.ccbi";
constexpr const char* kPopupLayout = "ccbfiles/obj_dungeon_unit4.ccbi";
constexpr const char* kLineupLayout = "ccbfiles/gui_unrivalled_battle.ccbi";
constexpr const char* kRankRowLayout = "ccbfiles/obj_unrivalled_rank.ccbi";
constexpr const char* kSystemHelp = "xml/unrivalled/systemexplain.xml";
constexpr const char* kBattleHelp = "xml/unrivalled/battleexplain.xml";

constexpr int kMapSlots = 30;
constexpr int kMarkerTag = 12908;
constexpr int kPopupZOrder = 128;
constexpr float kWaitSeconds = 30.0f;
constexpr float kFightWaitSeconds = 15.0f;
// The same number as the most monsters a fight row of UnrivalTemplate has, "mob1" to "mob6".
constexpr int kLineupSlots = 6;
constexpr int kChooserType = 11;  // the general list in unrivaled mode
constexpr int kChooserMode = 3;
constexpr int kBattleHelpKind = 1;

// The digit strings are keys of language texts, not the texts, and are strings because
// QZ_TextMgr::getText is asked with such a key.
constexpr const char* kPassed = "80000130";
constexpr const char* kNotReached = "10000065";
constexpr const char* kClosedToday = "80000137";
constexpr const char* kMapRefreshed = "80000136";
constexpr const char* kPopupRefreshed = "80000135";
constexpr const char* kRunEnded = "80000139";
constexpr const char* kNotOpen = "80000138";
constexpr const char* kCannotFight = "80000129";
constexpr const char* kDayOver = "80000128";
constexpr const char* kNobodyOut = "80000131";
constexpr const char* kNoGeneral = "8000132";
constexpr const char* kNoRow = "10000834";
constexpr const char* kOk = "10000014";
// This constant and the next are the words themselves, not keys; the leading space belongs to the
// text.
constexpr const char* kMapDetail = " 说明";
constexpr const char* kBack = "返回";
}  // namespace UnrivaledUi
