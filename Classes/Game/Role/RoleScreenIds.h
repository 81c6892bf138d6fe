// Tags, z-orders and message numbers of the role's screens (level-up, role detail, rebirth).
#pragma once

#include <cstdint>

namespace role_screen {

// The main scene is the running scene's child with this tag; its current screen is its child
// 102, and the main screen's view refreshed after a level-up is that screen's child 108.
constexpr int kMainSceneTag = 101;
constexpr int kCurrentScreenTag = 102;
constexpr int kMainViewTag = 108;

// Where the callers put the popups on the running scene.
constexpr int kLevelUpZOrder = 4;
constexpr int kRoleDetailZOrder = 3;
constexpr int kRoleDetailTag = 114;

// The talent info reply: the role detail opens the head-picture screen on it.
constexpr uint16_t kTalentInfoReply = 15402;

// Levels up to this one take the lighter level-up layout and close at once.
constexpr int kLevelUpLightMaxLevel = 9;
// The registration screen's kind when the level-up asks a guest to register.
constexpr int kRegistKind = 105;

}  // namespace role_screen
