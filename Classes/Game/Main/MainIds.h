// Tags, z-orders and message numbers of the main scene, the main layer and the home.
#pragma once

#include <cstdint>

namespace MainIds {

// Children of the running scene.
constexpr int kTagMainScene = 101;
constexpr int kTagCommandBar = 107;
constexpr int kTagChat = 110;
constexpr int kTagSweepResult = 8889;
constexpr int kZCommandBar = 1;
constexpr int kZChat = 2;
// Children of the main scene.
constexpr int kTagCampaign = 102;
constexpr int kZWarningHeader = 10080;
constexpr int kZCommander = 20;
// A prompt raised above the warning header.
constexpr int kZRaisedPrompt = 10106;
// Children of the main layer's containers.
constexpr int kTagSevenConsume = 711;
constexpr int kTagMineInviteTip = 1001;

// The main scene's messages.
constexpr uint16_t kInviteCodeRequest = 11820;
constexpr uint16_t kInviteCodeReply = 11821;
constexpr uint16_t kDailyDrawReply = 11006;
constexpr uint16_t kBossStatePush = 12501;

}  // namespace MainIds
