// Layouts, tags, message numbers and texts of the activity entry screen, the all-events hub, the
// activity buttons and the coin, energy and emperor pages.
#pragma once

#include <cstdint>

namespace ActivityHubIds {
constexpr const char* kHubLayout = "ccbfiles/gui_main_event_0.ccbi";
constexpr const char* kEntryLayout = "ccbfiles/gui_main_eventnew.ccbi";
// Group cells: "obj_main_eventnew01" .. "04".
constexpr const char* kGroupLayoutFormat = "ccbfiles/obj_main_eventnew0%d.ccbi";
constexpr const char* kDefaultButtonLayout = "ccbfiles/obj_event_btn.ccbi";
constexpr const char* kFrameButtonLayout = "ccbfiles/obj_event_btn_8.ccbi";
constexpr const char* kButtonSheet = "btn_2.plist";
constexpr const char* kCoinButton = "ccbfiles/obj_event_btn_4.ccbi";
constexpr const char* kCallButton = "ccbfiles/obj_event_btn_2.ccbi";
constexpr const char* kTreasureButton = "ccbfiles/obj_event_btn_6.ccbi";
constexpr const char* kOldUserButton = "ccbfiles/obj_event_btn_11.ccbi";
constexpr const char* kPrayButton = "ccbfiles/obj_event_btn_12.ccbi";
constexpr const char* kCoinLayout = "ccbfiles/obj_event_bm1.ccbi";
constexpr const char* kEnergyLayout = "ccbfiles/obj_event_en1.ccbi";
constexpr const char* kEmperorLayout = "ccbfiles/obj_event_king1.ccbi";
constexpr const char* kStampLayout = "ccbfiles/obj_king_ev1.ccbi";
constexpr const char* kEmperorStampLayout = "ccbfiles/obj_king_ev2.ccbi";
constexpr const char* kBoxLayout = "ccbfiles/obj_kingup_box.ccbi";

constexpr int kHubZOrder = 7;
constexpr int kEntryOnlyType = 70;  // the recruitment: opened by the entry screen, not by the hub
constexpr int kButtonTag = 106;   // the button in a navigation cell
constexpr int kPopupTag = 10086;  // a page's popup added to the hub
constexpr int kMoveActionTag = 2;
constexpr float kMoveSeconds = 0.2f;
constexpr float kSnapFlick = 0.2f;  // of a page: a still moving release beyond turns the page
constexpr float kSnapRest = 0.5f;   // of a page: a release at rest beyond turns the page
constexpr float kInfoWait = 60.0f;
constexpr float kEnergyWait = 20.0f;
constexpr float kEnergyFirstTick = 10.0f;
constexpr int kStaleEnergyGap = 5;  // seconds of server time between two asks for today's windows
constexpr int kStamps = 5;
constexpr int kBoxWaitDays = 4;
constexpr int kTenCoinVip = 6;
constexpr int kCoinAchievement = 113;
constexpr int kEnergyAchievement = 103;
constexpr int kEnergyTask = 16;
constexpr uint16_t kMonthCardInfo = 13301;
}  // namespace ActivityHubIds

namespace ActivityHubMsg {
constexpr uint16_t kBuyResult = 10106;
constexpr uint16_t kBuyCoinValue = 10129;
constexpr uint16_t kUpdateCoin = 10109;
constexpr uint16_t kUpdateReputation = 10110;
constexpr uint16_t kUpdateGold = 10111;
constexpr uint16_t kUpdateGoldBonus = 10112;
constexpr uint16_t kCoinTimes = 10132;
constexpr uint16_t kTreasureInfo = 13003;
constexpr uint16_t kTreasureDraw = 13007;
constexpr uint16_t kTreasureFree = 13010;
constexpr uint16_t kOldUserInfo = 14002;
constexpr uint16_t kOldUserReward = 14006;
constexpr uint16_t kPrayInfo = 14402;
constexpr uint16_t kMonthCardReply = 13302;
}  // namespace ActivityHubMsg

namespace ActivityHubText {
constexpr const char* kCoinBought = "10000411";  // %s the coins of one purchase
constexpr const char* kTenCoinBought = "招财成功，获得了银两%d。";
constexpr const char* kEnergyTaken = "10000401";  // %d the energy
constexpr const char* kEnergyClosed = "10000402";
constexpr const char* kEnergyDone = "10000403";
constexpr const char* kNoon = "中午:%d～%d点";
constexpr const char* kAfternoon = "下午:%d～%d点";
constexpr const char* kNight = "夜宵:%d～%d点";
constexpr const char* kEmperorSigned = "10000413";  // %s the rewards
constexpr const char* kEmperorTitle = "10000415";
constexpr const char* kSignedText = "10000414";
constexpr const char* kSignedTitle = "10000416";
constexpr const char* kOk = "10000014";
}  // namespace ActivityHubText
