// Message numbers, layouts and texts of the money events (module 119) and their pages.
#pragma once

#include <cstdint>

namespace MoneyEventMsg {
constexpr uint16_t kList = 11901;  // cs_activity_get_list
constexpr uint16_t kListReply = 11902;
constexpr uint16_t kInfo = 11910;  // cs_activity_info
constexpr uint16_t kInfoReply = 11911;
constexpr uint16_t kDraw = 11920;  // cs_activity_draw
constexpr uint16_t kDrawReply = 11921;
constexpr uint16_t kDrawTimesPush = 11940;
constexpr uint16_t kTypeValuePush = 11941;
constexpr uint16_t kEnergy = 11943;  // cs_activity_energy
constexpr uint16_t kEnergyReply = 11944;
constexpr uint16_t kGetEnergy = 10126;  // cs_role_get_energy
constexpr uint16_t kGetEnergyReply = 10127;
constexpr uint16_t kSignInfo = 11945;  // cs_activity_sign_emperor_info
constexpr uint16_t kSignInfoReply = 11946;
constexpr uint16_t kSignReward = 11947;  // cs_activity_sign_get_reward
constexpr uint16_t kSignRewardReply = 11948;
constexpr uint16_t kSignUp = 11949;  // cs_activity_sign_up
constexpr uint16_t kSignUpReply = 11950;
constexpr uint16_t kSpecialIcon = 11969;  // cs_activity_special_activity_icon
constexpr uint16_t kSpecialIconReply = 11970;
}  // namespace MoneyEventMsg

namespace MoneyEventIds {
// A name beginning so lists the event with the special activities.
constexpr const char* kSpecialPrefix = "spec_";
constexpr int kEnergyWindows = 3;
// The energy window's state once taken.
constexpr uint8_t kEnergyTaken = 2;
// The task kind a successful emperor sign-in counts.
constexpr int kTaskEmperorSign = 13;
constexpr float kSignUpWait = 15.0f;
constexpr float kDrawWait = 600.0f;
// Remaining draws counted for an unlimited unit.
constexpr int kUnlimitedDraws = 100000;
// The share kind of a single-reward popup of an exchange unit.
constexpr uint16_t kDrawShareType = 10002;

constexpr const char* kPageLayout = "ccbfiles/obj_event_1.ccbi";
constexpr const char* kDescriptionLayout = "ccbfiles/obj_event_unit_0.ccbi";
// Units: type 5 "obj_event_unit_1_2", 6 "obj_event_unit_7", others "obj_event_unit_<type>".
constexpr const char* kUnitLayoutFormat = "ccbfiles/obj_event_unit_%d.ccbi";
constexpr const char* kExchangeListLayout = "ccbfiles/obj_event_unit_1_2.ccbi";
constexpr const char* kProgressListLayout = "ccbfiles/obj_event_unit_7.ccbi";
// The unit the page measures its cells with.
constexpr int kMeasuredUnitType = 2;
}  // namespace MoneyEventIds

namespace MoneyEventText {
constexpr const char* kDrawFailed = "30000762";
constexpr const char* kEndless = "70000031";
constexpr const char* kCountDown = "10000412";  // days, hours, minutes, seconds
constexpr const char* kProgress4 = "10000424";
constexpr const char* kProgress2 = "10000425";
constexpr const char* kProgress6 = "10000426";
constexpr const char* kUnlimited = "10000446";
constexpr const char* kAllDrawn = "10000445";
}  // namespace MoneyEventText
