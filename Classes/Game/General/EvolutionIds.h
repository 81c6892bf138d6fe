// Layouts, texts and numbers of the evolution screen.
#pragma once

#include <cstdint>

namespace evolution_ids {

constexpr const char* kScreenLayout = "ccbfiles/gui_main_evolution.ccbi";
constexpr const char* kUnitLayout = "ccbfiles/obj_evolution_icon.ccbi";
constexpr const char* kSureLayout = "ccbfiles/gui_evolution_warning.ccbi";

constexpr uint16_t kSubstitute = 21168;  // stands in for any missing material
constexpr float kCellSide = 48.0f;       // the strip cell until a unit's size replaces it
constexpr float kSlideSeconds = 0.2f;
constexpr float kRefreshDelay = 0.55f;
constexpr float kWaitSeconds = 10.0f;
constexpr float kCardScale = 0.7f;
constexpr int kCardZOrder = 100;
constexpr int kPopupZOrder = 4;
constexpr int kChooserMode = 9;   // the general chooser's evolution mode
constexpr int kEquipChooser = 19;  // the equipment chooser's evolution kind

}  // namespace evolution_ids
