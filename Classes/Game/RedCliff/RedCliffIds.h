// Message numbers, camps, islands, locations and tags of the red cliff battle.
#pragma once

#include <cstdint>

namespace RedCliff {
// Replies and pushes (block 164).
constexpr uint16_t kFightInfoReply = 16411;
constexpr uint16_t kSignReply = 16413;
constexpr uint16_t kCancelSignReply = 16415;
constexpr uint16_t kSignOkPush = 16416;
constexpr uint16_t kMainInfoReply = 16418;
constexpr uint16_t kChangeShipReply = 16423;
constexpr uint16_t kPositionPush = 16427;
constexpr uint16_t kShipChangePush = 16428;
constexpr uint16_t kRankInfoReply = 16432;
constexpr uint16_t kFortInfoReply = 16434;
constexpr uint16_t kBattleListReply = 16437;
constexpr uint16_t kReplayReply = 16440;
constexpr uint16_t kBattleEndPush = 16441;
constexpr uint16_t kStatusPush = 16442;
constexpr uint16_t kEnterFortReply = 16445;
constexpr uint16_t kLeaveFortReply = 16447;
constexpr uint16_t kRicePush = 16448;
constexpr uint16_t kFortOwnerPush = 16449;
constexpr uint16_t kMoveReply = 16450;
constexpr uint16_t kBackReply = 16454;
constexpr uint16_t kFortFightPush = 16455;
constexpr uint16_t kViewOtherReply = 16458;
constexpr uint16_t kRankListReply = 16460;
constexpr uint16_t kChoseFortReply = 16463;
constexpr uint16_t kChoseUpdateReply = 16464;
constexpr uint16_t kFirstWinReply = 16468;
constexpr uint16_t kWinRewardPush = 16469;
constexpr uint16_t kGroupChatReply = 16471;
constexpr uint16_t kChatInfoReply = 16473;
constexpr uint16_t kBlowReply = 16476;
constexpr uint16_t kCancelBlowReply = 16478;
constexpr uint16_t kBigWindPush = 16480;
constexpr uint16_t kBlowInfoPush = 16482;

// Camps and island owners.
constexpr uint8_t kNeutral = 1;
constexpr uint8_t kCampWei = 2;
constexpr uint8_t kCampShu = 3;
// Islands, left to right.
constexpr uint16_t kIslandLeft = 10001;
constexpr uint16_t kIslandMiddle = 10002;
constexpr uint16_t kIslandRight = 10003;
// Home points: 2001-2005 Wei, 3001-3005 Shu.
constexpr uint16_t kWeiHomeFirst = 2001;
constexpr uint16_t kShuHomeFirst = 3001;
constexpr int kHomePoints = 5;
// Ship states.
constexpr uint8_t kStateLying = 1;
constexpr uint8_t kStateSailing = 2;
constexpr uint8_t kStateInFort = 3;
// Move kinds of 16429.
constexpr uint8_t kMoveOut = 1;
constexpr uint8_t kMoveHome = 2;

// Ship rows of the chooser and pictures of a ship node.
constexpr int kShipKinds = 7;
// Tags.
constexpr int kTagShipNode = 99;
constexpr int kTagIslandShip = 200;
constexpr int kTagFightWarn = 50;
constexpr int kTagBackCamp = 199;
// The chat lines the battle map asks for.
constexpr uint32_t kChatLines = 10;

inline bool isIsland(uint16_t location) { return location >= kIslandLeft && location <= kIslandRight; }
}  // namespace RedCliff
