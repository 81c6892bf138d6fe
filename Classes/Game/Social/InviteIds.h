// Message numbers and limits of the invitations.
#pragma once

#include <cstdint>

namespace InviteIds {
constexpr uint16_t kInfoReply = 11802;
constexpr uint16_t kInputCode = 11820;
constexpr uint16_t kInputCodeReply = 11821;
constexpr uint16_t kList = 11830;
constexpr uint16_t kListReply = 11831;

// u32 id, u8 sex, u8 level, u8 title, u16 name, u8 paid.
constexpr uint32_t kEntryMinBytes = 10;
// The chat-app share label reopens this long after the last share.
constexpr int64_t kShareCooldownSeconds = 604800;
// Below this level the chat-app share node is hidden.
constexpr int kShareLevel = 10;
constexpr float kCodeWaitSeconds = 6000.0f;
constexpr float kListWaitSeconds = 15.0f;
constexpr int kCodeLength = 6;
}  // namespace InviteIds
