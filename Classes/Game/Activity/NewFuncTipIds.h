// Numbers and texts of the new-feature tips.
#pragma once

#include <cstdint>

namespace NewFuncTipIds {
constexpr const char* kLayoutFormat = "ccbfiles/gui_tutorial_lv%02d.ccbi";

// The king's hall answers the tip itself.
constexpr uint16_t kKingEnterReply = 12102;
constexpr uint16_t kKingClosedReply = 12103;
// Replies a go waits for after the tip is gone.
constexpr uint16_t kCityInfoReply = 15206;
constexpr uint16_t kTalentInfoReply = 15402;
constexpr uint16_t kBuybackInfoReply = 15502;
constexpr uint16_t kExtremeInfoReply = 16802;
constexpr uint16_t kWantedInfoReply = 17602;

constexpr float kCityWaitSeconds = 20.0f;
constexpr float kExploreWaitSeconds = 20.0f;
constexpr float kTalentWaitSeconds = 5.0f;

constexpr const char* kKingClosedText = "10000219";
constexpr const char* kShipBlockedText = "10000246";
constexpr const char* kExtremeOpenText = "60000220";
constexpr const char* kCityResultTexts[] = {nullptr, "30000791", "30000792", "30000793"};
constexpr uint8_t kRedCliffBlocking = 3;
}  // namespace NewFuncTipIds
