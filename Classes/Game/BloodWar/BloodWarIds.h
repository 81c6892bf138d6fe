// Message numbers, values, texts and layouts of the blood war.
#pragma once

#include <cstdint>

namespace BloodWarIds {
// --- requests and their replies
constexpr uint16_t kActivityStatus = 20201, kActivityStatusReply = 20202;
// A reply carries its request's number plus 1, 20203 and 20204 here, but the pairs leave gaps
// between them (20205 has no name), so a new number can't be found by counting lines.
constexpr uint16_t kBaseInfo = 20203, kBaseInfoReply = 20204;
constexpr uint16_t kSign = 20206, kSignReply = 20207;
constexpr uint16_t kRandomGers = 20211, kRandomGersReply = 20212;
constexpr uint16_t kChooseGer = 20213, kChooseGerReply = 20214;
constexpr uint16_t kRandomSkills = 20216, kRandomSkillsReply = 20217;
constexpr uint16_t kChooseSkill = 20218, kChooseSkillReply = 20219;
constexpr uint16_t kBuffList = 20220, kBuffListReply = 20221;
constexpr uint16_t kBuyBuff = 20223, kBuyBuffReply = 20224;
constexpr uint16_t kItemList = 20225, kItemListReply = 20226;
constexpr uint16_t kBuyItem = 20228, kBuyItemReply = 20229;
constexpr uint16_t kBindSkill = 20230, kBindSkillReply = 20231;
constexpr uint16_t kUnbindSkill = 20232, kUnbindSkillReply = 20233;
constexpr uint16_t kChangePosition = 20236, kChangePositionReply = 20237;
constexpr uint16_t kStartMatch = 20238, kStartMatchReply = 20239;
constexpr uint16_t kCancelMatch = 20240, kCancelMatchReply = 20241;
constexpr uint16_t kViewBattleList = 20244, kViewBattleListReply = 20245;
constexpr uint16_t kViewReplay = 20247, kViewReplayReply = 20248;
constexpr uint16_t kRandomReward = 20249, kRandomRewardReply = 20250;
constexpr uint16_t kWinReward = 20251, kWinRewardReply = 20252;
// --- pushes
constexpr uint16_t kFightInfoPush = 20242;
// The pushes from here to 20260 run without a gap, while kFightInfoPush, 20242, lies among the
// request numbers; a range check alone therefore can't tell a push from a reply.
constexpr uint16_t kEventStatusPush = 20253;
constexpr uint16_t kRandomGersPush = 20254;
constexpr uint16_t kChooseGersPush = 20255;
constexpr uint16_t kRandomSkillsPush = 20256;
constexpr uint16_t kChooseSkillsPush = 20257;
constexpr uint16_t kLineUpPush = 20258;
constexpr uint16_t kScoreCashPush = 20259;
constexpr uint16_t kRoleStatePush = 20260;

// --- values
constexpr float kWaitSeconds = 20.0f;
// BloodWarWire::readFight writes the fight type it is given into the record it keeps; the message
// does not supply it, so the reader's caller has to choose between live and replay.
constexpr int32_t kLiveFightType = 23;
constexpr int32_t kReplayFightType = 24;
// Equals the sum of the group sizes below, 1 + 3 + 6 = 10; a change of one calls for a look at the
// other.
constexpr int kMaxChooseGers = 10;
constexpr int kMaxChooseSkills = 5;
// Also the bound of kFightGroupSize: raised to 4 without a fourth size, the new group would
// silently have 0 generals; lowered to 2, the list no longer compiles.
constexpr int kSeriesFights = 3;
// Generals of fight 1, 2 and 3 of a series.
constexpr int kFightGroupSize[kSeriesFights] = {1, 3, 6};
constexpr int kReportsAsked = 10;
constexpr int kPvpGroup = 3, kBloodWarScreen = 50;
constexpr int kMainGroup = 1, kMainScreen = 0;
constexpr uint8_t kOpen = 1, kEnded = 2;

// Sub-screens of the main screen (the notification's number).
constexpr int kLayerEntrance = 0, kLayerPickGers = 1, kLayerPickSkills = 2, kLayerCompose = 3,
              kLayerCompose2 = 4, kLayerPrepare = 5, kLayerReady = 6, kLayerResult = 7;

// Notifications are matched by name, so sender and observer must both use this string; the number
// that goes with it is one of the kLayer values above.
constexpr const char* kNotifyOpenLayer = "NOTIFY_BW_OPEN_LAYER";
// The words themselves, not a language key: BloodWarWire::readFight hands them straight to the
// message box, without the lookup BloodWarView::toastKey does.
constexpr const char* kFightReadFailed = "战斗消息读取失败";

// --- tables
constexpr const char* kSkillTable = "xml/bloodwar/bloodwar_buff.xml";
constexpr const char* kGoodsTable = "xml/bloodwar/bloodwar_shop_goods.xml";
constexpr const char* kBuffTable = "xml/bloodwar/bloodwar_shop_buff.xml";
}  // namespace BloodWarIds

// --- layouts
namespace BloodWarIds {
// The same namespace opened again, so a name here must not repeat one from the block above.
constexpr const char* kMainLayout = "ccbfiles/gui_bloodwar_main.ccbi";
constexpr const char* kEntranceLayout = "ccbfiles/gui_bloodwar_entrance.ccbi";
constexpr const char* kGerIconLayout = "ccbfiles/obj_bloodwar_ger_icon.ccbi";
constexpr const char* kPickLayout = "ccbfiles/gui_bloodwar_pick.ccbi";
constexpr const char* kGerCardLayout = "ccbfiles/obj_bloodwar_ger_card.ccbi";
constexpr const char* kPrepareLayout = "ccbfiles/gui_bloodwar_prepare.ccbi";
constexpr const char* kReadyLayout = "ccbfiles/gui_bloodwar_ready.ccbi";
constexpr const char* kResultLayout = "ccbfiles/gui_bloodwar_result.ccbi";
constexpr const char* kReportLayout = "ccbfiles/gui_bloodwar_report.ccbi";
constexpr const char* kReportCellLayout = "ccbfiles/obj_bloodwar_report.ccbi";
constexpr const char* kRewardLayout = "ccbfiles/gui_bloodwar_reward.ccbi";
constexpr const char* kShopLayout = "ccbfiles/gui_bloodwar_shop.ccbi";
constexpr const char* kShopGoodsLayout = "ccbfiles/obj_bloodwar_shop_goods.ccbi";
constexpr const char* kComposeLayout = "ccbfiles/gui_bloodwar_compose.ccbi";
constexpr const char* kComposeRowLayout = "ccbfiles/obj_bloodwar_compose.ccbi";
// The digits in the file names don't follow the order of these two constants: the icon is icon2,
// the selectable one icon1.
constexpr const char* kSkillIconLayout = "ccbfiles/obj_bloodwar_skill_icon2.ccbi";
constexpr const char* kSkillSelectLayout = "ccbfiles/obj_bloodwar_skill_icon1.ccbi";
constexpr const char* kSkillInfoLayout = "ccbfiles/gui_bloodwar_skill_information.ccbi";
constexpr const char* kGerInfoLayout = "ccbfiles/gui_bloodwar_ger_information.ccbi";
// A sprite sheet's plist, unlike the ccbi layouts above.
constexpr const char* kTitleSheet = "pic_2.plist";
// BloodWarView::showPopup has its own literal 4, so a change here does not move the popups it
// adds.
constexpr int kPopupZOrder = 4;
// Far above the popups' 4, so the bar is drawn over them where both share a parent.
constexpr int kTopBarZOrder = 999;
}  // namespace BloodWarIds
