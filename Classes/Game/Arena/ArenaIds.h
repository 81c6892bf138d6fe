// Message numbers, screen ids, layouts, layout member names and tags of the PvP entrance, the
// ladder and the arena.
#pragma once

#include <cstdint>

namespace ArenaIds {

// --- the ladder (module 108)
constexpr uint16_t kLadderListRequest = 10801;
constexpr uint16_t kLadderListReply = 10802;
constexpr uint16_t kLadderFightRequest = 10804;
constexpr uint16_t kLadderFightReply = 10805;
constexpr uint16_t kTopEightRequest = 10806;
constexpr uint16_t kTopEightReply = 10807;
constexpr uint16_t kTopEightReplayRequest = 10809;
constexpr uint16_t kTopEightReplayReply = 10810;
// The mail's beat-back sends this in place of a rank.
constexpr uint16_t kBeatBackRank = 65535;

// --- the role's pushes and replies the entrance listens to
constexpr uint16_t kRoleBuyReply = 10106;
constexpr uint16_t kRoleLevelPush = 10107;
constexpr uint16_t kPvpTimesPush = 10116;
constexpr uint16_t kPlunderTimesPush = 10117;

// --- the arena (module 201)
constexpr uint16_t kArenaFightRequest = 20101;
constexpr uint16_t kArenaFightReply = 20102;
constexpr uint16_t kArenaInfoRequest = 20105;
constexpr uint16_t kArenaInfoReply = 20106;
constexpr uint16_t kArenaRankRequest = 20108;
constexpr uint16_t kArenaRankReply = 20109;
constexpr uint16_t kArenaReportRequest = 20111;
constexpr uint16_t kArenaReportReply = 20112;
constexpr uint16_t kArenaReplayRequest = 20114;
constexpr uint16_t kArenaReplayReply = 20115;
constexpr uint16_t kArenaScorePush = 20116;
constexpr uint16_t kArenaRecoveryPush = 20117;

// --- the other modes' entry replies the command panel reads
constexpr uint16_t kKingEnterReply = 12102;
constexpr uint16_t kKingWaitPush = 12103;
constexpr uint16_t kEmperorEnterReply = 12804;
constexpr uint16_t kOnesInfoReply = 12921;
constexpr uint16_t kMineInfoReply = 13702;
constexpr uint16_t kWorldWarOnReply = 14602;
constexpr uint16_t kWorldWarSignUpReply = 14603;
constexpr uint16_t kWorldWarFirstFiveReply = 14605;
constexpr uint16_t kCityInfoReply = 15206;
constexpr uint16_t kShipFightInfoReply = 16411;
constexpr uint16_t kShipMainInfoReply = 16418;
constexpr uint16_t kExtremeInfoReply = 16802;

// --- the PvP container's screens (router group 3)
constexpr int kRouterGroup = 3;
constexpr int kScreenLadder = 31;
constexpr int kScreenTreasureRob = 32;
constexpr int kScreenThreeVsThree = 33;
constexpr int kScreenKing = 34;
constexpr int kScreenEmperor = 35;
constexpr int kScreenOnes = 36;
constexpr int kScreenMining = 37;
constexpr int kScreenWorldWarRegister = 38;
constexpr int kScreenWorldWar = 39;
constexpr int kScreenCityBattle = 40;
constexpr int kScreenArena = 41;
constexpr int kScreenQZWarSignUp = 42;
constexpr int kScreenQZWarMap = 43;
constexpr int kScreenBattleShip = 44;
constexpr int kScreenShipEntry = 45;
constexpr int kScreenRedCliff = 46;
constexpr int kScreenExtreme = 47;
constexpr int kScreenHorseRunMain = 48;
constexpr int kScreenHorseRun = 49;
constexpr int kScreenBloodWar = 50;

// --- fight types and replay types of the fight scenes
constexpr int kFightTypeLadder = 2;
constexpr int kFightTypeTopEightReplay = 7;
constexpr int kFightTypeArena = 17;
constexpr int kFightTypeArenaReplay = 18;
constexpr uint8_t kReplayTableLadder = 4;
constexpr uint8_t kReplayTypeTopEight = 3;
constexpr uint8_t kReplayTypeArena = 11;

// --- the mail tables of the reports
constexpr uint8_t kMailTablePvp = 4;

// --- tags, tutorial and the scene's main layer
constexpr int kTagMainScene = 101;
constexpr int kLadderTutorialStep = 203;
constexpr int kPvpTimesShown = 15;
constexpr int kTopEightRows = 10;
constexpr float kTouchPriority = -128.0f;

// --- layouts
constexpr const char* kContainerLayout = "ccbfiles/gui_main_pvp_0.ccbi";
constexpr const char* kCommandLayout = "ccbfiles/gui_main_command_3.ccbi";
constexpr const char* kCommandListLayout = "ccbfiles/obj_command_list_3.ccbi";
constexpr const char* kTableLayout = "ccbfiles/gui_main_pvprp_1.ccbi";
constexpr const char* kLadderLayout = "ccbfiles/gui_main_pvp_1.ccbi";
constexpr const char* kLadderRowLayout = "ccbfiles/obj_role_unit.ccbi";
constexpr const char* kLadderRowTop1 = "ccbfiles/obj_role_unit_top1.ccbi";
constexpr const char* kLadderRowTop2 = "ccbfiles/obj_role_unit_top2.ccbi";
constexpr const char* kLadderRowTop3 = "ccbfiles/obj_role_unit_top3.ccbi";
constexpr const char* kLadderRowTop4 = "ccbfiles/obj_role_unit_top4.ccbi";
constexpr const char* kTopEightLayout = "ccbfiles/gui_main_pvprc_1.ccbi";
constexpr const char* kReportRowLayout = "ccbfiles/obj_battlemail_type_1.ccbi";
constexpr const char* kResultLayout = "ccbfiles/gui_result_pvp1.ccbi";
constexpr const char* kResultButtonsLayout = "ccbfiles/gui_result_pvp0.ccbi";
constexpr const char* kFaceSheet = "pic_2.plist";

// --- tables
constexpr const char* kMailTexts = "email_content.xml";
constexpr uint16_t kTopEightTextRow = 301;
constexpr uint16_t kArenaReportTextRow = 1107;
constexpr uint16_t kArenaReportOtherRow = 1108;

// --- the arena's screens
constexpr const char* kArenaMainLayout = "ccbfiles/gui_main_arena.ccbi";
constexpr const char* kArenaRankRowLayout = "ccbfiles/obj_arena_rank.ccbi";
constexpr const char* kArenaReportRowLayout = "ccbfiles/obj_arena_report.ccbi";
constexpr const char* kArenaResultLayout = "ccbfiles/gui_result_arena.ccbi";
constexpr const char* kArenaCompareLayout = "ccbfiles/gui_result_arena_compareteam.ccbi";
constexpr const char* kArenaRuleLayout = "ccbfiles/obj_arena_des.ccbi";
// The arena head of a line-up slot (QZ_NodeGerAid's type) and its tag in its holder.
constexpr uint8_t kArenaHeadType = 16;
constexpr int kArenaHeadTag = 50;
// The general detail's mode that shows the arena values; its z-order on the running scene.
constexpr int kArenaDetailMode = 1;
constexpr int kArenaDetailZ = 4;
// Seconds of server time between two info requests while the arena time is past.
constexpr int64_t kArenaInfoRetry = 5;
constexpr float kArenaSlide = 0.1f;
// The explorer shop chapter the arena shop shows, its coin type and refresh token.
constexpr uint16_t kArenaShopChapter = 1111;
constexpr int kCoinArenaScore = 15;
constexpr uint16_t kRefreshToken = 21111;
constexpr uint16_t kShopBuyCountsReply = 10702;
constexpr uint16_t kShopBuyReply = 10705;
constexpr uint16_t kShopRefreshReply = 10721;
constexpr uint16_t kShopRefreshedPush = 10730;
constexpr int kArenaShopSlots = 8;

}  // namespace ArenaIds
