// Message numbers, files and texts of the palace treasure.
#pragma once

#include <cstdint>

namespace PalaceTreasureIds {

// A request and its reply sit side by side, the reply being the request plus one, as in 20301 and
// 20302. The Push numbers stand alone, with no request next to them.
constexpr uint16_t kBaseInfo = 20301, kBaseInfoReply = 20302;
constexpr uint16_t kChapterInfo = 20304, kChapterInfoReply = 20305;
constexpr uint16_t kChooseLevel = 20306, kChooseLevelReply = 20307;
constexpr uint16_t kBattle = 20308, kBattleReply = 20309;
constexpr uint16_t kChapterRewardPush = 20310;
constexpr uint16_t kWinRewardInfo = 20311, kWinRewardInfoReply = 20312;
constexpr uint16_t kWinReward = 20313, kWinRewardReply = 20314;
constexpr uint16_t kLevelRewardPush = 20316;
constexpr uint16_t kProficientInfo = 20317, kProficientInfoReply = 20318;
constexpr uint16_t kReinforce = 20319, kReinforceReply = 20320;
constexpr uint16_t kGerInfoPush = 20322;
constexpr uint16_t kChallengeInfo = 20324, kChallengeInfoReply = 20325;

// Both waits are in seconds; reinforcing has its own, a tenth of the general one.
constexpr float kWaitSeconds = 20.0f;
constexpr float kReinforceWaitSeconds = 2.0f;
constexpr int32_t kFightType = 25;

constexpr const char* kChapterTable = "xml/palace/entrance_position.xml";
constexpr const char* kTalentTable = "xml/palace/palace_talent.xml";
constexpr const char* kRewardTable = "xml/palace/palace_reward.xml";
constexpr const char* kBuffTable = "xml/palace/palace_buff.xml";
// Just the start of a path: the rest of the name and the extension must be appended before it can
// be loaded, unlike the whole paths above.
constexpr const char* kChapterFilePrefix = "xml/palace/palace_chapter_";

constexpr const char* kBeginLayout = "ccbfiles/gui_palace_begin.ccbi";
constexpr const char* kLevelSelectLayout = "ccbfiles/gui_palace_caution1.ccbi";
constexpr const char* kChapterSuccessLayout = "ccbfiles/gui_palace_caution2.ccbi";
constexpr const char* kChapterFailedLayout = "ccbfiles/gui_palace_caution3.ccbi";
constexpr const char* kBattleSuccessLayout = "ccbfiles/gui_palace_caution4.ccbi";
constexpr const char* kMainLayout = "ccbfiles/gui_palace_main.ccbi";
constexpr const char* kMapLayout = "ccbfiles/obj_palace_map.ccbi";
constexpr const char* kGerIconLayout = "ccbfiles/obj_palace_ger_icon.ccbi";
constexpr const char* kBattleLayout = "ccbfiles/gui_palace_battle.ccbi";
constexpr const char* kDungeonLayout = "ccbfiles/obj_dungeon_unit.ccbi";
constexpr const char* kEnhanceLayout = "ccbfiles/gui_palace_enhance.ccbi";
constexpr const char* kEnhanceCellLayout = "ccbfiles/obj_palace_enhance.ccbi";
constexpr const char* kRewardLayout = "ccbfiles/gui_palace_reward.ccbi";
constexpr const char* kRewardRowLayout = "ccbfiles/obj_palace_rewardunit.ccbi";

// PalaceTreasureView::fillHolders() takes an array of exactly six and loops up to this count, so
// raising the number alone could index past that array.
constexpr int kHolders = 6;         // general holders of the entrance and the main screen
constexpr int kMapPositions = 10;   // chapter buttons (tags 1 to 10) and pass marks of the map
// Equal to the tag of the last map button; the two stay apart as long as they hang under different
// parents.
constexpr int kScrollTag = 10;      // the scroll view in its holder
constexpr int kEnhanceColumns = 3;
constexpr float kEnhanceGap = 20;
constexpr int kBoxes = 3;
// Matches the four item and count pairs of PTRewardTemplate; a fifth would need fields there and
// columns in readRewards().
constexpr int kBoxItems = 4;
constexpr float kBoxItemSide = 55;
constexpr uint8_t kBoxReady = 2, kBoxClaimed = 3;
constexpr uint8_t kFightLost = 2;
constexpr uint8_t kOneAttemptLeft = 3;  // next dungeon state that shows one attempt
constexpr float kDropScale = 0.4f;
constexpr int kRouterMain = 1, kRouterMainLayer = 0;
constexpr int kRouterGenerals = 4, kRouterEquipment = 52;

// Names the palace treasure, so it differs from the text that BloodWarWire::readFight() shows.
constexpr const char* kFightReadFailed = "皇宫宝藏战斗消息读取失败";

}  // namespace PalaceTreasureIds
