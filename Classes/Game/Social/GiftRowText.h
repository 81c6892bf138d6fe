// Texts shared by the red-packet rows.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Sprite;
}

namespace GiftRowText {
// The online status of a player who logged out at `logout` (0: online) at server time `now`:
// "10000174" online or just now, else minutes ("10000177") up to 3599 s, days ("10000175") from
// 86400 s, hours ("10000176") between. A logout time ahead of the server's counts as 0 s ago.
std::string status(uint32_t logout, uint32_t now);
// Shows the title's male or female face on the sprite; nothing without the title.
void showFace(engine::Sprite* sprite, uint8_t titleId, bool male);
}  // namespace GiftRowText
