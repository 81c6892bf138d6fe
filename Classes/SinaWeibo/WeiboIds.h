// Message numbers and settings keys of the microblog binding and sharing.
#pragma once

#include <cstdint>

namespace weibo_ids {

// Binding reward: request (no fields) and reply (u8 result).
constexpr uint16_t kBindRequest = 11810;
constexpr uint16_t kBindReply = 11811;
// Share reward: request (u16 share kind) and reply (u8 result; when 1: u16 count, reward blocks).
constexpr uint16_t kShareRequest = 11812;
constexpr uint16_t kShareReply = 11813;

// The bound service: 0 none, 1 Sina, 2 Tencent.
constexpr const char* kLastWeiboType = "LastWeiboType";
// The account name of the last login.
constexpr const char* kLastLogin = "LastLogin";

constexpr int kSina = 1;
constexpr int kTencent = 2;

// The share texts of "xml/role_weibo.xml": entry 0 invitations, 1 the level-up and the fight
// result, 2 a new general.
constexpr int kShareInvite = 0;
constexpr int kShareLevelUp = 1;
constexpr int kShareNewGeneral = 2;

}  // namespace weibo_ids
