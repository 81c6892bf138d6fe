// Message numbers of the guild protocols: the guild and shipyard, the guild war, boss, science,
// shop and storage.
#pragma once

#include <cstdint>

namespace GuildMsg {
// Requests of the guild manager; each reply is the request number plus one.
constexpr uint16_t kGetList = 13205;
// The fields of a request are written elsewhere; this header fixes only the numbers, as uint16_t
// because the request head carries its number in a u16.
constexpr uint16_t kCreate = 13207;
constexpr uint16_t kRequestJoin = 13209;
constexpr uint16_t kCancelJoin = 13211;
constexpr uint16_t kAgreeJoin = 13213;
constexpr uint16_t kRefuseJoin = 13215;
constexpr uint16_t kGetInfo = 13217;
constexpr uint16_t kKick = 13219;
constexpr uint16_t kCreateConsume = 13221;
constexpr uint16_t kLeave = 13223;
constexpr uint16_t kChangeNotice = 13225;
// The steps between requests change from here on. 13227 is answered by 13228, 13229 is a push, and
// the next request is 13230, so whether a number is odd or even does not tell a request from a
// reply. Pair a request with its reply by adding one.
constexpr uint16_t kRequestList = 13227;
constexpr uint16_t kGetLogList = 13230;
constexpr uint16_t kGetContributeInfo = 13232;
constexpr uint16_t kDoContribute = 13236;
constexpr uint16_t kSearchByName = 13239;
constexpr uint16_t kChangeMemberPower = 13241;
constexpr uint16_t kSendRoleEnergy = 13244;
constexpr uint16_t kGetRoleEnergy = 13246;
constexpr uint16_t kRoleSendEnergyList = 13248;
constexpr uint16_t kGetMemberPower = 13250;
constexpr uint16_t kSendRoleEnergyList = 13252;
// The jump from 13252 to 13264 spans numbers used elsewhere in this header: reply 13253, push
// 13255 and the storage block 13257 to 13263. A new guild number must avoid those too.
constexpr uint16_t kOwnerImpeach = 13264;
constexpr uint16_t kWallet = 13266;
// The number follows directly on the last war push, 13524, although the constant belongs to the
// guild manager's requests.
constexpr uint16_t kFightRankerList = 13525;  // its reply 13526 is read by the guild hub
constexpr uint16_t kShipInfo = 16401;
constexpr uint16_t kShipUpLevel = 16404;
constexpr uint16_t kShipChose = 16406;

// Replies and pushes the guild manager reads.
constexpr uint16_t kGetListReply = 13206;
constexpr uint16_t kCreateReply = 13208;
constexpr uint16_t kRequestJoinReply = 13210;
constexpr uint16_t kCancelJoinReply = 13212;
constexpr uint16_t kAgreeJoinReply = 13214;
constexpr uint16_t kRefuseJoinReply = 13216;
constexpr uint16_t kGetInfoReply = 13218;
constexpr uint16_t kKickReply = 13220;
constexpr uint16_t kCreateConsumeReply = 13222;
constexpr uint16_t kLeaveReply = 13224;
constexpr uint16_t kChangeNoticeReply = 13226;
constexpr uint16_t kRequestListReply = 13228;
// 13228 is the reply to 13227 and not a request, so this push answers nothing and can arrive at
// any time.
constexpr uint16_t kDelRequest = 13229;  // push
constexpr uint16_t kGetLogListReply = 13231;
constexpr uint16_t kGetContributeInfoReply = 13233;
constexpr uint16_t kDoContributeReply = 13237;
// It comes one after reply 13237, but the plus-one rule applies to requests only: a contribution
// is answered by 13237, and this push stands apart from it.
constexpr uint16_t kUpdateExp = 13238;  // push
constexpr uint16_t kSearchByNameReply = 13240;
constexpr uint16_t kChangeMemberPowerReply = 13242;
constexpr uint16_t kUpdateFamilyInfo = 13243;  // push
constexpr uint16_t kSendRoleEnergyReply = 13245;
constexpr uint16_t kGetRoleEnergyReply = 13247;
constexpr uint16_t kRoleSendEnergyListReply = 13249;
constexpr uint16_t kGetMemberPowerReply = 13251;
constexpr uint16_t kSendRoleEnergyListReply = 13253;
constexpr uint16_t kUpdateContributeLog = 13255;  // push
constexpr uint16_t kOwnerImpeachReply = 13265;
constexpr uint16_t kWalletReply = 13267;
constexpr uint16_t kFightRankerListReply = 13526;
constexpr uint16_t kShipInfoReply = 16402;
constexpr uint16_t kShipUpLevelReply = 16405;
constexpr uint16_t kShipChoseReply = 16407;
// A push with no request of its own: the ship pairs end with 16406 and 16407.
constexpr uint16_t kShipLog = 16409;  // push
}  // namespace GuildMsg

namespace UnionWarMsg {
// The plus-one rule for replies holds in the war block too, for example 13501 with 13502 and 13521
// with 13522. The gaps between pairs vary.
constexpr uint16_t kFightInfo = 13501;
constexpr uint16_t kFightInfoReply = 13502;
constexpr uint16_t kSign = 13503;
constexpr uint16_t kSignReply = 13504;
constexpr uint16_t kFighterInfo = 13508;
constexpr uint16_t kFighterInfoReply = 13509;
// The boss block has a kAttack as well, with the value 14304. Keep the namespace in front of the
// name, since pulling both namespaces into one scope makes it ambiguous.
constexpr uint16_t kAttack = 13510;
constexpr uint16_t kAttackReply = 13511;
constexpr uint16_t kResult = 13512;
constexpr uint16_t kResultReply = 13513;
constexpr uint16_t kRecordList = 13515;
constexpr uint16_t kRecordListReply = 13516;
constexpr uint16_t kReplay = 13519;
constexpr uint16_t kReplayReply = 13520;
constexpr uint16_t kFighterHistory = 13521;
constexpr uint16_t kFighterHistoryReply = 13522;
constexpr uint16_t kUpdateStar = 13523;  // push
// The last war number; 13525 and 13526 are already taken in GuildMsg.
constexpr uint16_t kSignState = 13524;   // push
}  // namespace UnionWarMsg

namespace UnionBossMsg {
// The boss requests also pair with the next number, as 14301 with 14302, but pushes are mixed in
// between the pairs.
constexpr uint16_t kBaseInfo = 14301;
constexpr uint16_t kBaseInfoReply = 14302;
constexpr uint16_t kAttack = 14304;
constexpr uint16_t kAttackReply = 14305;  // read by the battle screen
constexpr uint16_t kHatchEgg = 14306;
constexpr uint16_t kHatchEggReply = 14307;
constexpr uint16_t kFeedBoss = 14308;
constexpr uint16_t kFeedBossReply = 14309;
constexpr uint16_t kSetBossTime = 14310;
constexpr uint16_t kSetBossTimeReply = 14311;
constexpr uint16_t kBossOut = 14312;         // push
// Two pushes stand side by side here, so 14313 is not the reply to 14312.
constexpr uint16_t kBossBorn = 14313;        // push
constexpr uint16_t kGetRank = 14314;
constexpr uint16_t kGetRankReply = 14315;
constexpr uint16_t kMemberAttack = 14317;    // push
constexpr uint16_t kBossDead = 14318;        // push
constexpr uint16_t kBossTimeSet = 14319;     // push
constexpr uint16_t kBossStateChange = 14320;  // push
}  // namespace UnionBossMsg

namespace UnionScienceMsg {
// kInfo is also a name in the shop and storage blocks, with other values.
constexpr uint16_t kInfo = 14201;
constexpr uint16_t kInfoReply = 14202;
constexpr uint16_t kUpLevel = 14204;
constexpr uint16_t kUpLevelReply = 14205;
}  // namespace UnionScienceMsg

namespace UnionShopMsg {
// This block holds no request for 10702, so it is the one reply here without a partner.
constexpr uint16_t kBuyNumReply = 10702;  // the common shop's bought counts
constexpr uint16_t kInfo = 10706;
constexpr uint16_t kInfoReply = 10707;
constexpr uint16_t kBuy = 10708;
constexpr uint16_t kBuyReply = 10709;
constexpr uint16_t kRefresh = 10714;
constexpr uint16_t kRefreshReply = 10715;
constexpr uint16_t kAutoRefresh = 10716;  // push
// A shop id and not a message number. It has the same uint16_t type, so the compiler accepts it
// where a message number is expected.
constexpr uint16_t kShopID = 9001;        // the guild shop among the common shop's shops
}  // namespace UnionShopMsg

namespace UnionStorageMsg {
// The storage block lies inside the guild's own range, between 13255 and 13264, and keeps the
// plus-one pairs up to push 13263.
constexpr uint16_t kInfo = 13257;
constexpr uint16_t kInfoReply = 13258;
constexpr uint16_t kReq = 13259;
constexpr uint16_t kReqReply = 13260;
constexpr uint16_t kAssign = 13261;
constexpr uint16_t kAssignReply = 13262;
constexpr uint16_t kUpdate = 13263;  // push
}  // namespace UnionStorageMsg
