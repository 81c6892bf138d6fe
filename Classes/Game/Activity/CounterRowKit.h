// What the achievement and task rows share: the first reward's label, the icon, the progress
// text and the go buttons' level checks and routes.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Array;
class LabelTTF;
class Node;
}  // namespace engine
class QZ_LayerMain;
class QZ_SceneMain;
class RewardTempleteValue;

namespace CounterRowKit {

// The first reward of a template's list, or none.
RewardTempleteValue* firstReward(engine::Array* rewards);
// The reward in the label in its quality colour (section "quality.xml"): an item (type 1) as
// "%d" of its number, or "%s*%d" with its name when itemName is set; any other type as a
// general, "%s*%d". A missing item or general template leaves the label as it is.
void showReward(engine::LabelTTF* label, const RewardTempleteValue* reward, bool itemName);
// An item node of the picture (quality 0) put into the holder.
void showIcon(engine::Node* holder, const std::string& picture);
// "%d/%d", or "%d万/%d万" of both numbers in ten thousands when the target is above 100000.
std::string progressText(int32_t done, int32_t target, bool tenThousands);
// "%s\n%s" of the description and the text "50000081".
std::string description(const std::string& des);

// The running scene's main scene (its child 101), or none.
QZ_SceneMain* mainScene();
// The main scene's main layer, or none.
QZ_LayerMain* mainLayer();
// True (and the lite message of the key formatted with the limit shown) when the role's level is
// below the limit.
bool levelBlocked(int limit, const char* key);
// The router with its third argument false; nothing without a main scene.
void enter(int group, int screen);

}  // namespace CounterRowKit
