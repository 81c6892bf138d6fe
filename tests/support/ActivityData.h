// The tutorial, achievement and task tables for tests, and replies handed straight to a manager,
// so tests set these managers' state the way the game does: from their tables and messages.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/WireFrame.h"

class ItemManager;
class QZ_ReplyManager;
class QZ_TutorialManager;

namespace testsupport {

// Writes a file under the resource root of the engine's file utilities.
void writeResource(const std::string& relative, const std::string& content);

// Rows of "xml/tutorial/tutorial.xml".
struct TutorialStep {
    TutorialStep(int id_, int tag_, int prev_ = 0, int show_ = 0, std::string text_ = "", int type_ = 0)
        : id(id_), tag(tag_), prev(prev_), show(show_), text(std::move(text_)), type(type_) {}
    int id;
    int tag;
    int prev;
    int show;
    std::string text;
    int type;
};
void writeTutorialTable(const std::vector<TutorialStep>& steps);
// A new tutorial manager over that table with a fresh new-player guide (state 0), whose step id
// has started and shows its layer (as the window base leaves it).
QZ_TutorialManager* openTutorialStep(const std::vector<TutorialStep>& steps, int id);

// Rows of "xml/achievement.xml" (id, type, target, name).
struct AchievementRow {
    uint32_t id;
    int type;
    int target;
    std::string name;
};
void writeAchievementTable(const std::vector<AchievementRow>& rows);
// The records of a 14902 reply (id, progress, flag).
struct AchievementRecord {
    AchievementRecord(uint32_t id_, int32_t progress_, uint8_t flag_ = 0) : id(id_), progress(progress_), flag(flag_) {}
    uint32_t id;
    int32_t progress;
    uint8_t flag;
};
void giveAchievements(const std::vector<AchievementRecord>& records);

// Rows of "xml/mission.xml" (id, kind, target) and a 13602 reply's records (id, progress).
struct TaskRow {
    uint16_t id;
    int kind;
    int target;
};
void writeMissionTable(const std::vector<TaskRow>& rows);
void giveTasks(const std::vector<std::pair<uint16_t, int16_t>>& records);

// Rows of "xml/shop/goods.xml" (id, buy limit (-1 unlimited), price, money type, and one reward of
// that type and value, none for value 0), read by a fresh shop manager.
struct GoodsRow {
    uint16_t id;
    int32_t limit;
    int32_t price = 0;
    int coinType = 0;
    int rewardType = 0;
    uint32_t rewardValue = 0;
};
void giveShopGoods(const std::vector<GoodsRow>& rows);

// Hands a reply frame to the manager's handler at once, as the registry would.
void deliver(QZ_ReplyManager* manager, const WireFrame& frame);
void deliver(ItemManager* items, const WireFrame& frame);

// The player's wanted missions through a 17602 reply (score 0, no rewards, no needed generals,
// refreshes used 0); writeWantedMission appends one mission record to a frame.
struct WantedMission {
    uint16_t taskId;
    uint64_t beginTime;
    uint32_t finishTime;
    std::vector<uint64_t> working;
};
void writeWantedMission(WireFrame& frame, const WantedMission& m);
void giveWantedMissions(const std::vector<WantedMission>& missions);

}  // namespace testsupport
