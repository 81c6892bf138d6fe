// Message numbers, layouts and values of the treasure scramble's screens.
#pragma once

#include <cstdint>

namespace TreasureIds {
// Replies and a push only; the requests behind them have no constant here.
constexpr uint16_t kRoleBuyReply = 10106, kPlunderTimesPush = 10117;
constexpr uint16_t kCollectReply = 10911, kTargetsReply = 10913, kFightReply = 10916;
// For this pair and the next, the reply is the request plus one: 10920 is answered by 10921.
constexpr uint16_t kTargetsByCompose = 10920, kTargetsByComposeReply = 10921;
constexpr uint16_t kRaids = 10923, kRaidsReply = 10924;

constexpr const char* kRobScreenLayout = "ccbfiles/gui_main_pvprp_2.ccbi";
constexpr const char* kPageLayout = "ccbfiles/gui_treasure_unit.ccbi";
constexpr const char* kUnitLayout = "ccbfiles/obj_treasure_unit.ccbi";
constexpr const char* kTargetListLayout = "ccbfiles/gui_main_pvp_list.ccbi";
constexpr const char* kTargetRowLayout = "ccbfiles/obj_role_unit2.ccbi";
constexpr const char* kRobResultLayout = "ccbfiles/gui_result_pvp2.ccbi";
constexpr const char* kRaidsLayout = "ccbfiles/gui_main_onceduobao.ccbi";
constexpr const char* kRaidRowLayout = "ccbfiles/obj_onceduobao_unit.ccbi";

constexpr const char* kPlundKindKey = "plundKind";  // 1 single rob, 2 one-key rob
// The two values stored under kPlundKindKey; they must stay distinct.
constexpr int kSingleRob = 1, kOneKeyRob = 2;
constexpr uint8_t kMailTablePlunder = 5;
// Not the number of materials in a recipe, which the manager takes from
// sComposeInformation::kMaterials.
constexpr int kUnits = 8;
// Unsigned, so an int compared with it is converted first: -1 would count as far above 800.
constexpr unsigned kTreasureBagLimit = 800;
constexpr float kWaitSeconds = 15.0f;
constexpr int kUnreadShown = 99;
constexpr int kNoPurchaseVipAbove = 19;
constexpr int kShareCollect = 10005;
constexpr int kRaidsZOrder = 5;
}  // namespace TreasureIds
