// Message numbers, record indices, settings keys and layout names of the event dungeons: the two
// world bosses (twins), the floor-climbing dungeon and Changban.
#pragma once

#include <cstdint>

namespace EventIds {

// --- the event list of QZ_EventManager
constexpr int kFirstBoss = 0;
constexpr int kClimb = 1;
constexpr int kSecondBoss = 2;
constexpr int kEvents = 3;

// --- the world bosses: the first boss's block 112xx; the second boss's numbers are the first's
// plus kTwinOffset (124xx). A number of either block is its block plus one of the offsets below.
constexpr uint16_t kFirstBossBlock = 11200;
constexpr uint16_t kSecondBossBlock = 12400;
constexpr uint16_t kTwinOffset = kSecondBossBlock - kFirstBossBlock;
namespace Boss {
constexpr uint16_t kOpen = 1;           // request, no fields
constexpr uint16_t kOpenReply = 2;      // the boss state
constexpr uint16_t kStatePush = 3;      // the player's state while running
constexpr uint16_t kClose = 4;          // request, no fields, no reply
constexpr uint16_t kBuff = 5;           // request u8 kind
constexpr uint16_t kBuffReply = 6;
constexpr uint16_t kLastInfo = 11;      // request u32 saved report id
constexpr uint16_t kLastCurrent = 12;   // the saved report is current
constexpr uint16_t kLastWin = 13;       // report of a round in which the boss was killed
constexpr uint16_t kLastFail = 14;      // report of a round in which it was not
constexpr uint16_t kCurInfo = 16;       // request, no fields
constexpr uint16_t kCurNone = 17;
constexpr uint16_t kCurRank = 18;
constexpr uint16_t kHpPush = 20;
constexpr uint16_t kHarmPush = 21;
constexpr uint16_t kBuffPush = 24;
constexpr uint16_t kRoundOver = 25;
constexpr uint16_t kRankPush = 27;
constexpr uint16_t kFight = 31;         // request, no fields
constexpr uint16_t kFightReply = 32;
constexpr uint16_t kReborn = 41;        // request, no fields
constexpr uint16_t kRebornReply = 42;
constexpr uint16_t kOffline = 43;       // request u8 wanted state
constexpr uint16_t kOfflineReply = 44;
constexpr uint16_t kOpenTime = 50;      // request, no fields
constexpr uint16_t kOpenTimeReply = 51;
}  // namespace Boss
// Push of both bosses: u8 kind (1 first, 2 second), u8 state (1 on line).
constexpr uint16_t kBossOnLinePush = 12501;

// --- floor climbing and the spare line-up
constexpr uint16_t kClimbInfo = 11301;
constexpr uint16_t kClimbWait = 11302;
constexpr uint16_t kClimbStop = 11303;
constexpr uint16_t kClimbInfoOn = 11304;
constexpr uint16_t kClimbOn = 11305;
constexpr uint16_t kClimbStartRefused = 11306;  // push: u8 reason
constexpr uint16_t kClimbLastRank = 11311;
constexpr uint16_t kClimbLastRankReply = 11312;
constexpr uint16_t kClimbCurRank = 11313;
constexpr uint16_t kClimbCurRankReply = 11314;
constexpr uint16_t kClimbBuy = 11321;
constexpr uint16_t kClimbBuyReply = 11322;
constexpr uint16_t kClimbFight = 11331;
constexpr uint16_t kClimbFightReply = 11332;
constexpr uint16_t kClimbStopPush2 = 11352;  // u16 best floor, u16 rank
constexpr uint16_t kClimbOneKeyInfo = 11373;
constexpr uint16_t kClimbOneKeyInfoReply = 11374;
constexpr uint16_t kClimbQuickPass = 11375;
constexpr uint16_t kClimbQuickPassReply = 11376;
constexpr uint16_t kClimbStopped = 11341;
constexpr uint16_t kClimbOpenTime = 11360;
constexpr uint16_t kClimbOpenTimeReply = 11361;
constexpr uint16_t kClimbPassReward = 11370;
constexpr uint16_t kClimbPassRewardReply = 11371;
constexpr uint16_t kClimbAutoPass = 11377;
constexpr uint16_t kClimbAutoPassReply = 11378;
constexpr uint16_t kSpareGet = 17207;
constexpr uint16_t kSpareGetReply = 17208;
constexpr uint16_t kSpareSet = 17209;
constexpr uint16_t kSpareSetReply = 17210;

// --- Changban
constexpr uint16_t kCbInfo = 13403;
constexpr uint16_t kCbInfoReply = 13404;
constexpr uint16_t kCbFight = 13405;
constexpr uint16_t kCbFightReply = 13406;
constexpr uint16_t kCbBuyBuff = 13407;
constexpr uint16_t kCbBuyBuffReply = 13408;
constexpr uint16_t kCbPassReward = 13409;
constexpr uint16_t kCbPassRewardReply = 13410;
constexpr uint16_t kCbRankPush = 13411;
constexpr uint16_t kCbReset = 13412;
constexpr uint16_t kCbResetReply = 13413;
constexpr uint16_t kCbPass = 13414;
constexpr uint16_t kCbPassReply = 13415;
// The line-up move the Changban screen sends through QZ_TeamData, and its reply.
constexpr uint16_t kGerMovePos = 10409;
constexpr uint16_t kGerMovePosReply = 10410;

// --- tables and the report file
constexpr const char* kClimbDungeonTable = "xml/huarong_dungeon.xml";
constexpr const char* kClimbStarRewardTable = "xml/huarong_star_reward.xml";
constexpr const char* kChangbanDungeonTable = "xml/changbanpo_dungeon.xml";
// Writable folder, server id, event id.
constexpr const char* kReportFileFormat = "%s%dservereventrank%d.xml";
// The star reward table: star counts 1 to 4, ranks 1 to 10.
constexpr int kStarRows = 4;
constexpr int kStarRanks = 10;

// --- settings keys of the auto fight (the result screen reads the guild boss's too)
constexpr const char* kAutoFirstBossKey = "autohulao";
constexpr const char* kAutoSecondBossKey = "autonanman";
constexpr const char* kAutoGuildBossKey = "autounionboss";

// --- fight types of the boss results
constexpr uint8_t kFightTypeFirstBoss = 4;
constexpr uint8_t kFightTypeSecondBoss = 5;
constexpr uint8_t kFightTypeGuildBoss = 13;
constexpr uint8_t kFightTypeClimb = 6;

}  // namespace EventIds
