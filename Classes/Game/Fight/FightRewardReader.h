// The reward block of campaign fights and sweep rounds, read from a reply.
#pragma once

#include <cstdint>

class ReplyReader;
struct p_reward;

namespace FightRewardReader {

// Smallest block on the wire: coins, experience, three empty counts and the gold.
constexpr uint32_t kMinBlockBytes = 4 + 4 + 2 + 4 + 2 + 2;

// One block into the record (whose lists must be empty): u32 coins, u32 role experience, u16
// count of {u8 line-up position, u32 experience, u8 level-up flag}, u32 gold, u16 count of {u16
// item type, u8 level, u8 rank, u16 count}, u16 count of {u16 rank, u16 level, u16 general type}.
// Items and then generals (count -1) go into the one list in wire order. Counts are bounded by the
// bytes left; a cut block keeps what it read, and a list cut by its count ends the reading. False
// when the block was cut.
bool read(ReplyReader& reader, p_reward* reward);

}  // namespace FightRewardReader
