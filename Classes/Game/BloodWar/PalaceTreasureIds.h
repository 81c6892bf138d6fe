// Message numbers, files and texts of the palace treasure.
#pragma once

#include <cstdint>

namespace PalaceTreasureIds {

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

constexpr float kWaitSeconds = 20.0f;
constexpr float kReinforceWaitSeconds = 2.0f;
constexpr int32_t kFightType = 25;

constexpr const char* kChapterTable = "xml/palace/entrance_position.xml";
constexpr const char* kTalentTable = "xml/palace/palace_talent.xml";
constexpr const char* kRewardTable = "xml/palace/palace_reward.xml";
constexpr const char* kBuffTable = "xml/palace/palace_buff.xml";
constexpr const char* kChapterFilePrefix = "xml/palace/palace_chapter_";

constexpr const char* kFightReadFailed = "皇宫宝藏战斗消息读取失败";

}  // namespace PalaceTreasureIds
