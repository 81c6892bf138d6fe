// Messages, layout, texts and times of the general equipment page.
#pragma once

#include <cstdint>

namespace equip_page_ids {

// --- messages
constexpr uint16_t kStarInfoReply = 13802;
constexpr uint16_t kStarOpenOneReply = 13807;
constexpr uint16_t kStarActiveReply = 13811;
constexpr uint16_t kRefreshPower = 10440;
constexpr uint8_t kStarMode = 1;
constexpr uint8_t kDone = 1;

// --- layout
constexpr const char* kLayout = "ccbfiles/gui_general_equipment.ccbi";

// --- texts
constexpr const char* kStarRankText = "50000052";
constexpr const char* kLevelLimitText = "10000218";  // one integer: the level needed
constexpr const char* kEmptyEquipText[3] = {"10000310", "10000311", "10000312"};
constexpr const char* kEmptyTreasureText = "10000315";
constexpr const char* kHighRankPrefix = "10000313";
constexpr const char* kMidRankPrefix = "10000314";
constexpr const char* kPendingTitle = "10000316";
constexpr const char* kPendingText = "10000317";
constexpr const char* kPendingConfirm = "10000318";
constexpr const char* kPendingChangeLast = "10000319";
constexpr const char* kPendingResetLast = "10000320";
constexpr const char* kBonusFormat = "(+%.1f%%)";
constexpr const char* kOtherBonusFormat = "(+%0.1f%%)";
constexpr const char* kBoxValueFormat = "+%.1f%%";
constexpr const char* kPowerChangeFormat = "+%0.1f%%";
constexpr const char* kNoAttackBoxText = "(+0.0%)";
constexpr const char* kNoHpBoxText = "+0.0%";
constexpr const char* kSpecialNameText = "10000321";  // one string: the asked general's name
constexpr const char* kLetterTitleFormat = "称号：%s";
constexpr const char* kLieuLetterFormat = "%s：%s";
constexpr const char* kLieuLetterText = "70000033";

// --- sizes, tags, levels and times
constexpr int kZOrder = 7;
constexpr int kHeadTag = 50;
constexpr int kDetailZOrder = 4;
constexpr int kStars = 8;
constexpr float kMoveSeconds = 0.1f;
constexpr float kStarWaitSeconds = 15.0f;
constexpr int kTreasureLevels[3] = {20, 30, 40};
constexpr int kWindowMembersHead = 2;  // the third line-up head binds its layout's tutorial marker
constexpr int kTutorialPickThird[2] = {15, 42};
constexpr int kTutorialChoose = 41;
constexpr int kLetterStar = 4;
constexpr int kAidBonusReborn = 4;  // rebirths from which assistant generals show the lieutenants' bonus

}  // namespace equip_page_ids
