// Message numbers and counted event types of the generals' data managers.
#pragma once

#include <cstdint>

namespace general_ids {

// Generals' manager.
constexpr uint16_t kGerInfo = 10401, kGerInfoReply = 10402, kGerInfoPage = 14027;
// None of these four has a request twin in this table, unlike the names below that come with a
// Reply.
constexpr uint16_t kGerUpdate = 10405, kGerNew = 10406, kGerUpdateExp = 10421, kGerDel = 10430;
// A reply's number is its request's plus one, here 10414 and 10415; a changed request needs its
// reply changed with it.
constexpr uint16_t kGerSell = 10414, kGerSellReply = 10415;
constexpr uint16_t kGerEat = 10422, kGerEatReply = 10423;
constexpr uint16_t kGerUpRank = 10424, kGerUpRankReply = 10425;
// Directly follows the evolution reply 10479 but belongs to no pair.
constexpr uint16_t kGerOtherInfo = 10480;
constexpr uint16_t kGerLetterGetInfo = 14501, kGerLetterGetInfoReply = 14502;

// Star-up.
constexpr uint16_t kGerStarInfo = 13801, kGerStarInfoReply = 13802;
// Pairs are not evenly spaced: 13803 is skipped after the info reply, so a number can't be worked
// out from its position.
constexpr uint16_t kGerStarOpenNeed = 13804, kGerStarOpenNeedReply = 13805;
constexpr uint16_t kGerStarOpenOne = 13806, kGerStarOpenOneReply = 13807;
constexpr uint16_t kGerStarRefreshOnce = 13808, kGerStarRefreshOnceReply = 13809;
constexpr uint16_t kGerStarActive = 13810, kGerStarActiveReply = 13811;

// Evolution.
constexpr uint16_t kGerEvolution = 10478, kGerEvolutionReply = 10479;
// EvolutionManager registers 10479 and 10638 on one handler that picks the parser by number alone,
// so the two replies must stay distinct.
constexpr uint16_t kItemEvolution = 10637, kItemEvolutionReply = 10638;

// Recruitment card game.
constexpr uint16_t kCardGetList = 11101, kCardGetListReply = 11102;
constexpr uint16_t kCardDraw = 11105, kCardDrawReply = 11106;
constexpr uint16_t kCardRefresh = 11107, kCardRefreshReply = 11108;
constexpr uint16_t kCardOneKey = 11120, kCardOneKeyReply = 11121;

// Gallery.
constexpr uint16_t kGatherGetList = 11601, kGatherGetListReply = 11602, kGatherNew = 11603;

// Talent trees.
constexpr uint16_t kGeniusInfo = 17401, kGeniusInfoReply = 17402;
constexpr uint16_t kGeniusOpen = 17405, kGeniusOpenReply = 17406;
constexpr uint16_t kGeniusLevelUp = 17407, kGeniusLevelUpReply = 17408;
constexpr uint16_t kGeniusReset = 17409, kGeniusResetReply = 17410;

// Achievement types counted here.
constexpr int kAchievePower = 116, kAchieveRankUp = 118, kAchieveNew4Star = 119, kAchieveNew5Star = 120;
// Achievement types are plain int, a numbering separate from the uint16_t message numbers above.
constexpr int kAchieveCardDraw = 131, kAchieveFeed = 139;
// Daily task kinds counted here.
constexpr int kTaskFeed = 11, kTaskStarStep = 25;

// Pseudo-item and material type ids.
constexpr uint16_t kItemCoin = 21100, kItemGold = 21101, kItemReputation = 21102;
// Same width as EvolutionHeaderInfo::typeID and the material keys of the evolution costs, so an id
// above 65535 would not fit.
constexpr uint16_t kItemStarStone = 21152;

}  // namespace general_ids
