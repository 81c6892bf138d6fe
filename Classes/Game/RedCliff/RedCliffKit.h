// Small helpers the red cliff battle's screens share: bars, count-downs and the guild's ship
// templates by index.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Array;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine
class ShipTemplete;

namespace RedCliffKit {
// A bar-type progress bar made of the sprite, filling from the left, in the sprite's place (same
// parent, position and scales); the sprite leaves its parent. Retained (the caller releases it);
// none without a sprite.
engine::ProgressTimer* replaceByBar(engine::Sprite* sprite);
// Seconds from the server time to the low 32 bits of a stored time, as a signed 32-bit difference.
int32_t secondsUntil(uint64_t time);
// "%02d:%02d:%02d" of hours (not capped), minutes and seconds.
std::string clockText(int64_t seconds);
// The guild's ship template at the list index, or null; the index of the first template of that
// type, or -1.
ShipTemplete* templateAt(int index);
int templateIndexOf(int shipType);
// "m_pSprite<Left|Middle|Right>Island<Neutral|Wei|Shu>": the owner flag member of island i, owner o.
std::string islandFlagMember(int island, int owner);
// Hides the nine flags [left, middle, right][neutral, Wei, Shu], then shows each island's owner
// flag as the data manager has it.
void showIslandOwners(engine::Sprite* const (&flags)[3][3]);
// "%s*%d" per reward entry (the item name of its value id, its number), blank-separated, for one
// to three entries; any other count (none too) gives "".
std::string rewardText(engine::Array* rewards);
}  // namespace RedCliffKit
