// Message numbers of the friend lists.
#pragma once

#include <cstdint>

namespace FriendIds {
constexpr uint16_t kList = 11701;
constexpr uint16_t kListReply = 11702;
constexpr uint16_t kAddList = 11706;
constexpr uint16_t kAddListReply = 11707;
constexpr uint16_t kAdd = 11708;
constexpr uint16_t kAddReply = 11709;
constexpr uint16_t kExplore = 11720;
constexpr uint16_t kExploreReply = 11721;
constexpr uint16_t kDelete = 11730;
constexpr uint16_t kDeleteReply = 11731;
constexpr uint16_t kNew = 11740;

constexpr uint8_t kFriends = 1;
constexpr uint8_t kEnemies = 2;
// Achievement counter raised by a new friend.
constexpr int kNewFriendAchievement = 117;
// u32 id, u8 sex, u8 level, u8 reborn and title, u16 name, u64 power, u32 logout, u16 guild.
constexpr uint32_t kEntryMinBytes = 23;
}  // namespace FriendIds
