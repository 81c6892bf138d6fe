// Message numbers and layout names of the dragon treasure screens.
#pragma once

#include <cstdint>

namespace DragonTreasureIds {

// The replies go up in steps of two; the odd numbers between them have no name here.
constexpr uint16_t kOpenReply = 14702;
constexpr uint16_t kSearchReply = 14704;
constexpr uint16_t kNextAreaReply = 14706;
constexpr uint16_t kAreaRewardsReply = 14708;

constexpr int kAreas = 5;
constexpr int kPageRewards = 4;
constexpr int kRowRewards = 8;
// Far above kAreas, so it does not coincide with an area counted up to 5.
constexpr uint32_t kProbeArea = 100;

constexpr const char* kPageLayout = "ccbfiles/obj_event_dragonexplpre.ccbi";
constexpr const char* kRewardListLayout = "ccbfiles/gui_dragonexplore_drop.ccbi";
constexpr const char* kRewardRowLayout = "ccbfiles/obj_dragonexplore_drop.ccbi";
// A data table, so it lies under "xml/" and not with the layouts.
constexpr const char* kHelpTable = "xml/worldking.xml";

}  // namespace DragonTreasureIds
