// Texts the arena's screens share.
#pragma once

#include <cstdint>
#include <string>

class QZ_RewardData;
namespace engine {
class LabelTTF;
class Sprite;
}

namespace ArenaText {

// The reward's items as "name*count", joined by one space; empty without a reward.
std::string rewardLine(const QZ_RewardData* reward);

// Shows the title's face (male for sex 1, else female) of the face sheet on the sprite; a title
// without template or a missing frame leaves the sprite as laid out.
void showTitleFace(engine::Sprite* icon, uint8_t title, uint8_t sex);

// Leaves a fight's result: the lobby music ("background_music.xml" entry 0) again, looping, and
// the fight scene popped.
void leaveFight();

// Sets the label's text when the label is bound.
void setText(engine::LabelTTF* label, const std::string& text);

}  // namespace ArenaText
