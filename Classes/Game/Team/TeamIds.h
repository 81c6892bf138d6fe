// Message numbers, counts and counted event types of the line-up, shared by its data and screens.
#pragma once

#include <cstdint>

namespace team_ids {

// Requests and their replies (request + 1 unless noted).
constexpr uint16_t kGerStandup = 10407;
constexpr uint16_t kGerStandupReply = 10408;
constexpr uint16_t kGerMovePos = 10409;
constexpr uint16_t kGerMovePosReply = 10410;
constexpr uint16_t kGerPosList = 10411;
constexpr uint16_t kGerPosListReply = 10412;
constexpr uint16_t kGerViewOther = 10419;
constexpr uint16_t kGerViewOtherReply = 10420;
constexpr uint16_t kGerRefreshPower = 10440;  // push
constexpr uint16_t kGerViewOtherDtl = 10442;
constexpr uint16_t kGerViewOtherDtlReply = 10443;
constexpr uint16_t kLieuPosList = 10450;
constexpr uint16_t kLieuPosListReply = 10451;
constexpr uint16_t kLieuStandup = 10452;
constexpr uint16_t kLieuStandupReply = 10453;
constexpr uint16_t kLieuUntie = 10456;
constexpr uint16_t kLieuUntieReply = 10457;
constexpr uint16_t kLieuInfoList = 10459;
constexpr uint16_t kLieuInfoListReply = 10460;
constexpr uint16_t kLieuMovePos = 10461;
constexpr uint16_t kLieuMovePosReply = 10462;
constexpr uint16_t kLieuLockClo = 10463;
constexpr uint16_t kLieuLockCloReply = 10464;
constexpr uint16_t kLieuUnlockClo = 10465;
constexpr uint16_t kLieuUnlockCloReply = 10466;
constexpr uint16_t kLieuRefreshClo = 10467;
constexpr uint16_t kLieuRefreshCloReply = 10468;
constexpr uint16_t kLieuTieInfo = 10469;
constexpr uint16_t kLieuTieInfoReply = 10470;
constexpr uint16_t kLieuRefreshFreetimes = 10472;
constexpr uint16_t kLieuRefreshFreetimesReply = 10473;
constexpr uint16_t kSelectRefreshInfo = 10474;
constexpr uint16_t kSelectRefreshInfoReply = 10475;
constexpr uint16_t kGiveupRefreshInfo = 10476;
constexpr uint16_t kGiveupRefreshInfoReply = 10477;
constexpr uint16_t kReinPosInfo = 15301;
constexpr uint16_t kReinPosInfoReply = 15302;
constexpr uint16_t kReinActivePos = 15304;
constexpr uint16_t kReinActivePosReply = 15305;
constexpr uint16_t kReinRefreshSkill = 15306;
constexpr uint16_t kReinRefreshSkillReply = 15307;
constexpr uint16_t kSpareSaveReply = 17202;  // registered, never handled
constexpr uint16_t kSpareViewReply = 17204;
constexpr uint16_t kSpareEquipReply = 17211;  // read and ignored

// Line-up shape: positions 1-9 on the wire, indexes 0-8 inside; 0-5 fight, 6-8 are assistants.
constexpr int kPositions = 9;
constexpr int kBattlePositions = 6;
constexpr int kAssisPositions = 3;
constexpr int kFirstAssisIndex = 6;
constexpr int kLieutenantSlots = 6;    // slots 1-6 on the wire, the records the messages use
constexpr int kLieutenantRecords = 9;  // records kept (all nine take table values)
constexpr int kSpareTeams = 2;
constexpr int kLockCosts = 6;          // 0-2 lieutenant, 3-5 assistant re-roll costs

// The item positions of a general: 1-3 equipment, 4-6 treasures, 7-11 further slots.
constexpr int kItemSlots = 11;
constexpr int kFirstTreasurePos = 4;
constexpr int kLastTreasurePos = 6;

// Counted progress.
constexpr int kTaskLieuRefresh = 6;          // daily task: lieutenant box refreshes
constexpr int kAchieveDestinies = 123;       // achievement: destinies unlocked in the line-up
constexpr int kAchieveAssisSkillRefresh = 138;

}  // namespace team_ids
