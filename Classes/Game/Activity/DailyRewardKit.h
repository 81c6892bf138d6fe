// What the daily reward screens share: a kind's state with its fallback, the table look-ups and the
// login table's wrap, reward texts and icons, the title bonus and the claim marks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class RewardTemplete;
class RewardTempleteValue;
namespace engine {
class Array;
class MenuItem;
class Node;
}  // namespace engine

namespace DailyRewardKit {

// Claim states as the screens read them.
constexpr uint8_t kClaimable = 0;
constexpr uint8_t kClaimed = 1;
constexpr uint8_t kNothing = 2;
// The login table shows positions below 30 once; the rows from 30 on repeat past its end.
constexpr size_t kLoginOnce = 30;

struct KindState {
    uint8_t value = 0;
    uint8_t isGet = kNothing;
};
// The kind's entry of the daily list; without one the first row of the table and "nothing".
KindState stateOf(uint8_t kind, const std::vector<RewardTemplete*>& table);
// The first row whose id is the value; otherwise the table's last row (orLast) or first row; none
// for an empty table.
RewardTemplete* rowById(const std::vector<RewardTemplete*>& table, int id, bool orLast);
// The login row at a position, past the end wrapped into the cycle of the rows from 30 on. A table
// of 30 rows or fewer has no cycle: no row past its end.
RewardTemplete* loginRowAt(size_t position);
// "%s:%d": the item's or general's name and the number times the multiplier.
std::string rewardText(const RewardTempleteValue* value, int64_t multiplier = 1);
// The reward's icon (an item's or a general's), none for another type.
engine::Node* rewardIcon(const RewardTempleteValue* value);
// Shows up to `count` rewards of the row, each icon (icons may be none) and its text (rewardText
// unless another format is given) shown; the rest hidden, their icons emptied.
using RewardFormat = std::string (*)(const RewardTempleteValue* value, int64_t multiplier);
void showSlots(const RewardTemplete* row, engine::Node* const icons[], engine::Node* const texts[], int count,
               int64_t multiplier = 1, RewardFormat format = nullptr);
// New reward values of the row's rewards with their numbers multiplied (autoreleased list).
engine::Array* multipliedRewards(const RewardTemplete* row, int64_t multiplier);
// The title rewards' multiplier: a reborn role's title bonus ÷ 100 (1 without a bonus record).
int64_t titleMultiplier();
// Both marks hidden, then state 0 the claim mark and the button on, 1 the claimed mark and the
// button off, 2 the claim mark and the button off.
void showClaimState(uint8_t state, engine::Node* get, engine::Node* already, engine::MenuItem* button);

}  // namespace DailyRewardKit
