// Texts the arena's screens share.
#pragma once

#include <string>

class QZ_RewardData;

namespace ArenaText {

// The reward's items as "name*count", joined by one space; empty without a reward.
std::string rewardLine(const QZ_RewardData* reward);

}  // namespace ArenaText
