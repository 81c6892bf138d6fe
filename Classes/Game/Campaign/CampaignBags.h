// The bag check of the campaign's modes that drop items.
#pragma once

#include "engine/Selectors.h"

namespace engine {
class Ref;
}

namespace CampaignBags {

// The fullness that refuses a mode: 800 items in a bag.
constexpr unsigned kFull = 800;
// The main layer's sub-screens of the two bags.
constexpr int kTreasureBag = 4;
constexpr int kEquipmentBag = 3;

// True when a bag is full: the treasure bag first ("60000037"), then the equipment bag
// ("60000038"), in a one-button box ("60000022") whose button calls the target's handler of that
// bag, which opens it with openBag.
bool refuseWhenFull(engine::Ref* target, engine::SEL_MenuHandler openTreasures, engine::SEL_MenuHandler openEquipment);
// The main layer, then its bag sub-screen.
void openBag(int screen);

}  // namespace CampaignBags
