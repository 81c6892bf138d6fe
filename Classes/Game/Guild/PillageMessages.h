// Message numbers and delegate types of the guild garrison and force practice.
#pragma once

#include <cstdint>

namespace PillageMsg {
// Requests; each reply is the request number plus one.
constexpr uint16_t kInfo = 16103;
// Odd or even does not tell a request from a reply: 16103 and 16115 are requests, and so are 16108
// and 16132.
constexpr uint16_t kReplay = 16108;
constexpr uint16_t kTrophyList = 16110;
constexpr uint16_t kMember = 16112;
constexpr uint16_t kChangeHead = 16115;
constexpr uint16_t kAtkChapter = 16117;
constexpr uint16_t kBossInfo = 16119;
constexpr uint16_t kAtkBoss = 16121;
constexpr uint16_t kRob = 16123;
constexpr uint16_t kChapterReward = 16125;
constexpr uint16_t kChapterInfo = 16127;
constexpr uint16_t kGetReplay = 16129;
// The push holds 16131, so this pair starts one number later, with 16132 asking and 16133
// answering.
constexpr uint16_t kBossRecount = 16132;
// The force practice numbers form a block of their own, 13268 to 13273, in which requests are even
// and replies odd.
constexpr uint16_t kForceInfo = 13268;
constexpr uint16_t kForceAdd = 13270;
constexpr uint16_t kForceUpLevel = 13272;

// Replies and the one push.
constexpr uint16_t kInfoReply = 16104;
constexpr uint16_t kReplayReply = 16109;
constexpr uint16_t kTrophyListReply = 16111;
constexpr uint16_t kMemberReply = 16113;
constexpr uint16_t kChangeHeadReply = 16116;
constexpr uint16_t kAtkChapterReply = 16118;
constexpr uint16_t kBossInfoReply = 16120;
constexpr uint16_t kAtkBossReply = 16122;
constexpr uint16_t kRobReply = 16124;
constexpr uint16_t kChapterRewardReply = 16126;
constexpr uint16_t kChapterInfoReply = 16128;
constexpr uint16_t kGetReplayReply = 16130;
// Sent without a request: the number before it, 16130, is itself a reply, so the plus-one rule
// cannot be run backwards from here.
constexpr uint16_t kBossUpdate = 16131;
constexpr uint16_t kBossRecountReply = 16133;
constexpr uint16_t kForceInfoReply = 13269;
constexpr uint16_t kForceAddReply = 13271;
constexpr uint16_t kForceUpLevelReply = 13273;

// The garrison's battle stage: guarded requests go out only then.
constexpr uint64_t kBattleStage = 2;
constexpr uint64_t kListedStage = 3;
}  // namespace PillageMsg

// The store's delegate types.
enum pillageDelegateType {
    // Every value is written out, so inserting or moving an entry leaves the numbers of the others
    // as they are.
    plgDelegateTypeHeadChanged = 2,
    plgDelegateTypeMemberList = 3,
    plgDelegateTypeTrophyList = 4,
    plgDelegateTypeOwnBase = 5,
    plgDelegateTypeOwnMember = 6,
    plgDelegateTypeGarrisonInfo = 7,
    plgDelegateTypeBossInfo = 8,
    plgDelegateTypeBossUpdate = 9,
    plgDelegateTypeReplayList = 10,
    plgDelegateTypeReplayFight = 11,
    plgDelegateTypeChapterRefresh = 12,
    plgDelegateTypeChapterFight = 13,
    plgDelegateTypeChapterReward = 14,
    plgDelegateTypeRobFight = 15,
    plgDelegateTypeBossFight = 16,
    // 17 is not used; without its explicit value this entry would follow 16 and become 17.
    plgDelegateTypeForceInfo = 18,
    plgDelegateTypeForceLevelUp = 19,
    plgDelegateTypeForcePractice = 20,
};
