// The face of a mining partner or guard: found among the friends or the guild members.
#pragma once

#include <cstdint>

namespace engine {
class Sprite;
}

namespace MinePortrait {
// Where to look: the friends (1), the guild members (2), or the friends first, then the guild (0).
constexpr uint8_t kAny = 0;
constexpr uint8_t kFriends = 1;
constexpr uint8_t kGuild = 2;

// Shows the title's male or female face frame of "pic_2.plist" on the sprite when the role is
// found and its title has a row; otherwise the sprite keeps its picture. False when not shown.
bool show(engine::Sprite* icon, uint32_t roleId, uint8_t where);
}  // namespace MinePortrait
