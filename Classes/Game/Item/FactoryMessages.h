// Message numbers of the armament factory and of the smelter and workshop.
#pragma once

#include <cstdint>

namespace FactoryMsg {
constexpr uint16_t kInfo = 15001;
constexpr uint16_t kInfoReply = 15002;
constexpr uint16_t kBegin = 15004;
constexpr uint16_t kBeginReply = 15005;
constexpr uint16_t kReward = 15006;
constexpr uint16_t kRewardReply = 15007;
constexpr uint16_t kExpedite = 15008;
constexpr uint16_t kExpediteReply = 15009;
constexpr uint16_t kInterrupt = 15010;
constexpr uint16_t kInterruptReply = 15011;

// Production id ranges of the three tabs; ids below the first are not kept.
constexpr uint32_t kFirstGerID = 10001;
constexpr uint32_t kLastGerID = 20000;
constexpr uint32_t kLastItemID = 30000;
// The VIP threshold while an info request is out.
constexpr uint16_t kVipThresholdPending = 100;
}  // namespace FactoryMsg

namespace SmeltMsg {
constexpr uint16_t kSmelterInfo = 17701;
constexpr uint16_t kSmelterInfoReply = 17702;
constexpr uint16_t kMoneyInfo = 17705;
constexpr uint16_t kMoneyInfoReply = 17706;
constexpr uint16_t kSmelterUpLvl = 17707;
constexpr uint16_t kSmelterUpLvlReply = 17708;
constexpr uint16_t kSmelt = 17709;
constexpr uint16_t kSmeltReply = 17710;
constexpr uint16_t kStoreInfo = 17711;
constexpr uint16_t kStoreInfoReply = 17712;
constexpr uint16_t kStoreUp = 17715;
constexpr uint16_t kStoreUpReply = 17716;
constexpr uint16_t kStoreUpCancel = 17719;
constexpr uint16_t kStoreUpCancelReply = 17720;
constexpr uint16_t kSmelterUpCancel = 17724;
constexpr uint16_t kSmelterUpCancelReply = 17725;
constexpr uint16_t kSmelterUpAccelerate = 17726;
constexpr uint16_t kSmelterUpAccelerateReply = 17727;
constexpr uint16_t kEnergyPush = 17730;
constexpr uint16_t kStoreUpAccelerate = 17731;
constexpr uint16_t kStoreUpAccelerateReply = 17732;
constexpr uint16_t kStoreMake = 17736;
constexpr uint16_t kStoreMakeReply = 17737;
constexpr uint16_t kStoreMakeCancel = 17738;
constexpr uint16_t kStoreMakeCancelReply = 17739;
constexpr uint16_t kStoreDraw = 17742;
constexpr uint16_t kStoreDrawReply = 17743;

constexpr float kWaitSeconds = 20.0f;
}  // namespace SmeltMsg
