// Rows of the achievements, the daily tasks and the experience pool, on the shipped tables.
#include <cstdint>

#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_LayerAchievement.h"
#include "Game/Activity/QZ_LayerExpPool.h"
#include "Game/Activity/QZ_LayerTask.h"
#include "Game/Activity/QZ_NodeAchievementUnit.h"
#include "Game/Activity/QZ_NodeTaskUnit.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "ScreenTable.h"
#include "engine/Array.h"
#include "support/ActivityData.h"

namespace screentest {
namespace {

using testsupport::WireFrame;

// 1001 complete (10 of 10), 3001 under way (2 of 10).
QZ_AchievementManager* achievements() {
    // The pairs are an id and a progress. Their order matters to the rows, which fetch by
    // position: index 0 has to be the complete entry and index 1 the one under way.
    testsupport::giveAchievements({{1001, 10}, {3001, 2}});
    return QZ_AchievementManager::getInstance();
}

// The row gets its data before it is placed and added. The index is a position in the manager's
// array, not an achievement id, so 0 stands for 1001 and 1 for 3001. The two table rows built here
// expect opposite buttons: the reward one sends and the go one is hidden for index 0, and the
// reverse holds for index 1.
engine::Node* achievementRow(Ctx& c, unsigned index) {
    QZ_NodeAchievementUnit* row = QZ_NodeAchievementUnit::create();
    row->setAchievementData(static_cast<QZ_AchievementData*>(achievements()->getAchievementArray()->objectAtIndex(index)));
    row->setPosition(engine::Point(160, 240));
    return c.add(row);
}

// Task 1 under way (2 of 5), task 2 claimable; 30 points with chest 2 next; the pool open with
// 500 of 1000 stored and 50 to take.
QZ_TaskManager* tasks() {
    // The task list goes in first, then two frames to the same manager: the points with their
    // chest, and the pool. A frame is a run of values without names, so the widths and the order
    // written here have to match what the manager reads.
    testsupport::giveTasks({{1, 2}, {2, 1}});
    QZ_TaskManager* t = QZ_TaskManager::getInstance();
    testsupport::deliver(t, WireFrame(13606).u16(30).u16(2));
    testsupport::deliver(t, WireFrame(17302).u8(0).u32(500).u32(1000).u16(10).u32(50).u8(1));
    return t;
}

// Runs the whole tasks() fixture again on each call, so a row does not depend on what an earlier
// one left. Index 0 is task 1 and index 1 is task 2.
engine::Node* taskRow(Ctx& c, unsigned index) {
    QZ_NodeTaskUnit* row = QZ_NodeTaskUnit::create();
    row->setTaskData(static_cast<QZ_TaskData*>(tasks()->getTaskArray()->objectAtIndex(index)));
    row->setPosition(engine::Point(160, 240));
    return c.add(row);
}

}  // namespace

QZ_SCREEN_ROWS(counters) = {
    {"QZ_LayerAchievement", "", [](Ctx& c) {
         // Called for its effect on the manager, with the result dropped. It comes before create()
         // so that the layer is built over the two entries.
         achievements();
         return c.push(QZ_LayerAchievement::create()); },
        "OnClickUnfinished: ran\n"
        "OnClickFinished: -QZ_NodeAchievementUnit, -QZ_NodeAchievementUnit, removeALLMessage\n"
        "onCloseClick: -QZ_LayerAchievement\n"},
    {"QZ_NodeAchievementUnit", "complete", [](Ctx& c) { return achievementRow(c, 0); },
        "onGetRewardClick: send 14903, removeALLMessage, wait(15)\n"
        "onGoAchievementClick: hidden\n"},
    {"QZ_NodeAchievementUnit", "under way", [](Ctx& c) { return achievementRow(c, 1); },
        "onGetRewardClick: hidden\n"
        "onGoAchievementClick: ran\n"},
    {"QZ_LayerTask", "", [](Ctx& c) {
         // Chest 2 is the next one in the fixture, and of the five chests it is the only one
         // expected to send 13603.
         tasks();
         return c.push(QZ_LayerTask::create()); },
        "onTreasureBox1Clicked: ran\n"
        "onTreasureBox2Clicked: send 13603, removeALLMessage, mask(30)\n"
        "onTreasureBox3Clicked: +QZ_LayerRewardOne\n"
        "onTreasureBox4Clicked: ran\n"
        "onTreasureBox5Clicked: ran\n"
        "onExpPoolClick: send 17301\n"
        "onCloseClick: -QZ_LayerTask\n"},
    {"QZ_NodeTaskUnit", "under way", [](Ctx& c) { return taskRow(c, 0); },
        "onGetRewardClick: hidden\n"
        "onGoTaskClick: ran\n"},
    {"QZ_NodeTaskUnit", "claimable", [](Ctx& c) { return taskRow(c, 1); },
        "onGetRewardClick: send 13603, removeALLMessage, wait(15)\n"
        "onGoTaskClick: hidden\n"},
    {"QZ_LayerExpPool", "", [](Ctx& c) {
         tasks();
         return c.push(QZ_LayerExpPool::create()); },
        "onGetClick: send 17303\n"
        "onCloseClick: -QZ_LayerExpPool\n"},
};

}  // namespace screentest
