// Message numbers, table names and constants of the side modes divining (139xx) and the horse run
// (171xx).
#pragma once

#include <cstdint>

namespace SideModeIds {

// --- divining
constexpr uint16_t kAugurInfo = 13901;      // u8 mode: 2 after the tip was shown, else 1
constexpr uint16_t kAugurInfoReply = 13902;
constexpr uint16_t kAugurStart = 13903;     // no fields
constexpr uint16_t kAugurStartReply = 13904;
constexpr uint16_t kAugurAlter = 13905;     // no fields
constexpr uint16_t kAugurAlterReply = 13906;
constexpr uint16_t kAugurCollect = 13907;   // no fields
constexpr uint16_t kAugurCollectReply = 13908;
constexpr uint16_t kAugurRaids = 13909;     // no fields
constexpr uint16_t kAugurRaidsReply = 13910;
constexpr int kDiviningTaskType = 24;       // the daily task a divination counts for
constexpr uint16_t kCollectTaskAmount = 1;
constexpr uint16_t kRaidsTaskAmount = 5;
constexpr const char* kDiviningHelpTable = "xml/divine_help_content.xml";

// --- horse run
constexpr uint16_t kKillGerInfo = 17101;      //, no fields
constexpr uint16_t kKillGerInfoReply = 17102;
constexpr uint16_t kKillGerRun = 17103;          // no fields
constexpr uint16_t kKillGerRunReply = 17104;
constexpr uint16_t kKillGerDraw = 17105;         // u16 score, u8 boxes, u8 plays left
constexpr uint16_t kKillGerDrawReply = 17106;
constexpr const char* kHorseRunTable = "xml/horse_run.xml";
constexpr const char* kHorseRunLayout = "ccbfiles/gui_main_killger_01.ccbi";
constexpr const char* kHorseRunObstacleLayout = "ccbfiles/obj_killger_ger.ccbi";
constexpr const char* kHorseRunResultLayout = "ccbfiles/gui_main_killger_reward.ccbi";
constexpr const char* kHorseRunSheet = "pic_32.plist";
constexpr const char* kHorseRunTimeline = "Default Timeline";
constexpr int kHorseRunNodeTag = 1561;
constexpr int kStageLength = 200;                // distance units per stage

}  // namespace SideModeIds
