// Message numbers of the item, gem, rune and daily-reward protocols.
#pragma once

#include <cstdint>

namespace ItemMsg {
// Requests; each reply is the request number plus one unless noted.
constexpr uint16_t kBag = 10601;  // answered with 14028 pieces
// RuneMsg has a kEquip too (16904), so the namespace must be named where both are used; this one
// pairs with 10605.
constexpr uint16_t kEquip = 10604;
constexpr uint16_t kSell = 10607;
constexpr uint16_t kDownEquip = 10609;
constexpr uint16_t kUpEquip = 10611;
constexpr uint16_t kUse = 10617;
constexpr uint16_t kReinforce = 10620;
constexpr uint16_t kMaxReinforce = 10622;
constexpr uint16_t kUpRank = 10625;
constexpr uint16_t kCompound = 10631;
constexpr uint16_t kEat = 10633;
constexpr uint16_t kTreaUpRank = 10635;
// The gap between kTreaUpRankReply (10636) and this number is not all free: 10639 and 10640 belong
// to TreasureMsg.
constexpr uint16_t kCompoundAll = 10641;
// These two pairs lie outside the 106xx run but keep the plus-one rule: 15308 gives 15309, and
// 15310 gives 15311.
constexpr uint16_t kReinforcementsUp = 15308;
constexpr uint16_t kReinforcementsDown = 15310;
constexpr uint16_t kDailyGetList = 11001;
constexpr uint16_t kDailyDraw = 11005;

// Replies and pushes the item manager reads.
constexpr uint16_t kBagReply = 10602;
// 10601 plus one is kBagReply, so code that derives a reply number by adding one would miss these
// pieces.
constexpr uint16_t kBagPiece = 14028;
constexpr uint16_t kEquipReply = 10605;
constexpr uint16_t kSellReply = 10608;
constexpr uint16_t kDownEquipReply = 10610;
constexpr uint16_t kUpEquipReply = 10612;
// 10612 is itself a reply, so neither this number nor kUpdate pairs with a request by the plus-one
// rule.
constexpr uint16_t kNew = 10613;
constexpr uint16_t kUpdate = 10614;
constexpr uint16_t kUseReply = 10618;
// One past kUseReply, so it is no request's plus-one reply and needs handling of its own.
constexpr uint16_t kDeleteNotify = 10619;
constexpr uint16_t kReinforceReply = 10621;
constexpr uint16_t kMaxReinforceReply = 10623;
constexpr uint16_t kUpdateRank = 10624;
constexpr uint16_t kUpRankReply = 10626;
// Two past kUpRank: the plus-one reply to 10625 is kUpRankReply, and this is a separate message.
constexpr uint16_t kUpRank2 = 10627;
constexpr uint16_t kCompoundReply = 10632;
constexpr uint16_t kEatReply = 10634;
constexpr uint16_t kTreaUpRankReply = 10636;
constexpr uint16_t kCompoundAllReply = 10642;
constexpr uint16_t kReinforcementsUpReply = 15309;
constexpr uint16_t kReinforcementsDownReply = 15311;
constexpr uint16_t kRoleLevelUp = 10107;
constexpr uint16_t kDailyGetListReply = 11002;
// Pairs with no request above; the next number, 11005, is already the kDailyDraw request.
constexpr uint16_t kDailyFamily = 11004;
constexpr uint16_t kDailyDrawReply = 11006;
}  // namespace ItemMsg

namespace PreciousMsg {
// The plus-one rule holds for all the gem pairs, for example 16206 with 16207, but the numbers
// skip from 16202 to 16206.
constexpr uint16_t kInfo = 16201;
constexpr uint16_t kInfoReply = 16202;
constexpr uint16_t kPunch = 16206;
constexpr uint16_t kPunchReply = 16207;
constexpr uint16_t kRefresh = 16208;
constexpr uint16_t kRefreshReply = 16209;
constexpr uint16_t kDown = 16210;
constexpr uint16_t kDownReply = 16211;
constexpr uint16_t kCompose = 16212;
constexpr uint16_t kComposeReply = 16213;
constexpr uint16_t kInlaid = 16214;
constexpr uint16_t kInlaidReply = 16215;
constexpr uint16_t kDownOnekey = 16216;
constexpr uint16_t kDownOnekeyReply = 16217;
constexpr uint16_t kComposeOnekey = 16218;
constexpr uint16_t kComposeOnekeyReply = 16219;  // read by the gem screen itself
}  // namespace PreciousMsg

namespace RuneMsg {
// The rune pairs follow the plus-one rule as well, with 16903 left out between the first two
// pairs.
constexpr uint16_t kStone = 16901;
constexpr uint16_t kStoneReply = 16902;
constexpr uint16_t kEquip = 16904;
constexpr uint16_t kEquipReply = 16905;
constexpr uint16_t kInfo = 16906;
constexpr uint16_t kInfoReply = 16907;
constexpr uint16_t kConfig = 16908;
constexpr uint16_t kConfigReply = 16909;
}  // namespace RuneMsg

namespace TreasureMsg {
// Built and read by the treasure reset screen itself.
constexpr uint16_t kReset = 10639;
constexpr uint16_t kResetReply = 10640;
}  // namespace TreasureMsg
