// Layouts, texts and limits of the wanted-task screens.
#pragma once

namespace WantedUi {
constexpr const char* kMainLayout = "ccbfiles/gui_wanted_main.ccbi";
constexpr const char* kStartableLayout = "ccbfiles/obj_wanted_main1.ccbi";
constexpr const char* kRunningLayout = "ccbfiles/obj_wanted_main2.ccbi";
constexpr const char* kIntroLayout = "ccbfiles/obj_wanted_main3.ccbi";
constexpr const char* kIconLayout = "ccbfiles/obj_wanted_ger.ccbi";
constexpr const char* kRewardLayout = "ccbfiles/gui_wanted_reward.ccbi";
constexpr const char* kChooserLayout = "ccbfiles/gui_enhance_preciouslist.ccbi";
constexpr const char* kChooserRowLayout = "ccbfiles/obj_general_unit.ccbi";

constexpr const char* kMinutes = "60000272";
constexpr const char* kStartableCount = "60000281";
constexpr const char* kRunningCount = "60000282";
constexpr const char* kChooserTitle = "60000273";
constexpr const char* kNoGold = "90000049";

// WantedText::showStars takes an array of exactly five sprites, so an array sized with this
// constant no longer fits that parameter once the value changes.
constexpr int kStars = 5;
constexpr int kPlaces = 5;          // general places of a task
constexpr int kRowRewards = 3;
// A count of this kind bounds WantedText::showRewards: with 8 places and 10 rewards the last two
// are not drawn.
constexpr int kScreenRewards = 8;
constexpr int kRefreshLimit = 3;
constexpr int kChooserUnitType = 10;
constexpr float kCountDownSeconds = 1.0f;
}  // namespace WantedUi
