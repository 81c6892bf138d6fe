// What the kingdom war's screens share: hit points as percents, count-downs, the gold check before
// a paid action, the war map above a node and the sprite sheet of the map's buttons.
#pragma once

#include <cstdint>
#include <string>

class QZ_LayerQZWarMap;
namespace engine {
class ControlButton;
class MenuItemSprite;
class Node;
class SpriteFrame;
}

namespace QZWarKit {

constexpr const char* kCitySheet = "pic_citymap3.plist";

// hp x 100 / max in double; 0 when the maximum is 0.
double hpPercent(uint64_t hp, uint64_t maxHp);
// "%02d:%02d:%02d" of the seconds left to the end, counted signed; 0 once past.
std::string timeLeft(uint32_t end);
// Seconds from the server time to the end, signed.
int64_t secondsTo(uint32_t end);
// The role's gold and bonus gold reach the price; otherwise the charge box ("30000154",
// "30000541" with the VIP limit) is shown and false returned.
bool goldCovers(int64_t price);
// The marks of a city or camp on the map: the particle sprite, the own-city mark, the mark of a
// neighbour of the own city and the fight mark (never in state 2).
void showMapMarks(int32_t city, engine::Node* particle, engine::Node* own, engine::Node* nearby,
                  engine::Node* fight);
// The first war map among the node and its parents, or none.
QZ_LayerQZWarMap* mapAbove(engine::Node* node);
// Sets the button's images from frames of the city sheet: the normal one, and the other for the
// highlighted and disabled states; the preferred size when both sides are above 0. False (and the
// images kept) when a frame is missing.
bool setButtonFrames(engine::ControlButton* button, const std::string& normal, const std::string& other, int width,
                     int height);

// Empties the holder and puts a general card (type, level 0, quality) at its centre.
void putCard(engine::Node* holder, uint16_t gerType, uint8_t quality);
// The display frame of a sprite image, retained (the caller releases it); none for other nodes.
engine::SpriteFrame* keptFrame(engine::Node* image);
// Shows the frame in the item's normal image (nothing without either).
void showFrame(engine::MenuItemSprite* item, engine::SpriteFrame* frame);

}  // namespace QZWarKit
