// The texts the wanted-task screens share.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Array;
class LabelTTF;
class Node;
class Sprite;
}  // namespace engine

namespace WantedText {
// "B%" and, when the bonus is not 0, "+D%": base B (percent), bonus D = rate (1/10000) x 100 / 10000
// cut to a whole number, lowered so that B + D stays at most 100, never below 0.
std::string success(int base, uint32_t rate);
// score x 100 x plus / 10000 as "%d%%", in 64 bits.
std::string percentPlus(uint32_t score, uint32_t plus);
// "%02d:%02d:%02d" of the seconds (0 for a negative count).
std::string clock(int64_t seconds);
// Shows the first n of the five stars, hides the rest.
void showStars(engine::Sprite* const (&stars)[5], int n);
// Empties the places and hides the labels, then puts the first rewards (RewardTempleteValue) of
// the list as item icons and "name*number" (number times factor) labels, as many as there are places.
void showRewards(engine::Array* rewards, engine::Node* const* places, engine::LabelTTF* const* labels, int count,
                 uint32_t factor = 1, int first = 0);
}  // namespace WantedText
