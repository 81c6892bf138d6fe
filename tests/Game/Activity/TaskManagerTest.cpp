// The daily tasks and the experience pool: the tables, the records, counting on the client, the
// claim, the activity points and the pool's messages.
#include <gtest/gtest.h>

#include <string>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// Runs the task manager on tables and records the test supplies, then checks the counts, claims,
// activity points and experience pool it keeps. with() writes the mission table and gives the
// records before it hands back the manager; other tests write the XML themselves or push frames to
// the manager directly. A progress of -1 marks a claimed task. The manager is a singleton, so a
// test that changes a table must destroy it first or the old rows stay in use.
class TaskTest : public ActivityFixture {
protected:
    QZ_TaskManager* with(const std::vector<testsupport::TaskRow>& rows,
                         const std::vector<std::pair<uint16_t, int16_t>>& records) {
        // The tables are loaded when the manager is created, so the old instance has to go for the
        // new rows to be read.
        QZ_TaskManager::destroyInstance();
        testsupport::writeMissionTable(rows);
        testsupport::giveTasks(records);
        return QZ_TaskManager::getInstance();
    }
    static int16_t progress(QZ_TaskManager* t, unsigned i) {
        // i is the position among the given records, not the task id.
        return static_cast<QZ_TaskData*>(t->getTaskArray()->objectAtIndex(i))->getMissionCompleteTimes();
    }
};

TEST_F(TaskTest, EveryUnclaimedTaskOfTheKindCounts_HeldAt32767) {
    // Rows are id, kind and target; records are id and progress. Kind 1 covers tasks 1, 2, 3 and
    // 5.
    QZ_TaskManager* t = with({{1, 1, 5}, {2, 1, 5}, {3, 1, 5}, {4, 2, 5}, {5, 1, 5}}, {{1, 0}, {2, 4}, {3, -1}, {4, 0}, {5, 32760}, {9, 0}});
    t->addTime(1, 1);
    EXPECT_EQ(progress(t, 0), 1);
    EXPECT_EQ(progress(t, 1), 5);
    EXPECT_EQ(progress(t, 2), -1);  // claimed
    EXPECT_EQ(progress(t, 3), 0);   // another kind
    t->addTime(1, 10);
    EXPECT_EQ(progress(t, 1), 15);  // past the target
    // 32760 + 1 + 10 would be 32771, more than an int16_t holds, so the count stops at the top
    // instead of wrapping to a negative value.
    EXPECT_EQ(progress(t, 4), 32767);
    EXPECT_TRUE(m_log.contains("QZ_TaskManager::addTime type=1 amount=10"));
    // Counted are unclaimed tasks that reached their target; task 4 is still at 0 of 5.
    EXPECT_EQ(t->getTaskNum(), 3);  // 1, 2 and 5 (3 is claimed; 9 has no template)
}

TEST_F(TaskTest, TheTablesTakeTheirAttributesInOrder) {
    // 263 is 256 + 7, so only 7 is left of the type. The bare mission element at the end must be
    // logged, not stop the load.
    testsupport::writeResource("xml/mission.xml",
                               "<root><mission missionsid=\"7\" missionstype=\"263\" missionstimes=\"3\" missionsactive=\"9\" "
                               "missionsname=\"n\" missionsicon=\"i\" missionsdec=\"d\"><missionsrewards><reward type=\"1\" "
                               "tempid=\"21100\" num=\"500\"/></missionsrewards></mission><mission/></root>");
    // Ids are listed as 3, 1, 2 to show that the load sorts them.
    testsupport::writeResource("xml/mission_active.xml",
                               "<root><active activesid=\"3\" activestimes=\"60\" activesname=\"c\"/>"
                               "<active activesid=\"1\" activestimes=\"10\"/><active activesid=\"2\" activestimes=\"30\"/>"
                               "<active/></root>");
    QZ_TaskManager::destroyInstance();
    QZ_TaskManager* t = QZ_TaskManager::getInstance();
    QZ_TaskTemplete* row = t->getTempleteByMessionsID(7);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getMissionType(), 7);  // low 8 bits
    EXPECT_EQ(row->getMissionTimes(), 3);
    EXPECT_EQ(row->getMissionActive(), 9);
    EXPECT_EQ(row->getMissionName(), "n");
    EXPECT_EQ(row->getRewardArray()->count(), 1u);
    EXPECT_TRUE(m_log.contains("Error: task empty item in templete."));
    EXPECT_TRUE(m_log.contains("Error: active empty item in templete."));
    EXPECT_EQ(t->getTempleteByMessionsID(8), nullptr);
    EXPECT_TRUE(m_log.contains("ID:8 item not exist."));
    EXPECT_EQ(t->getActiveTemplateByIndex(0)->getActiveId(), 1);  // ascending ids
    // An index past the end gives the last row, whereas a negative one gives null.
    EXPECT_EQ(t->getActiveTemplateByIndex(999)->getActiveId(), 3);
    EXPECT_EQ(t->getActiveTemplateByIndex(-1), nullptr);
    EXPECT_EQ(t->getActiveTemplateById(2)->getActiveTimes(), 30);
    EXPECT_EQ(t->getActiveTemplateById(9), nullptr);
    testsupport::writeResource("xml/mission_active.xml", "<root/>");
    QZ_TaskManager::destroyInstance();
    // With no rows there is no last one to fall back on, so even a large index gives null.
    EXPECT_EQ(QZ_TaskManager::getInstance()->getActiveTemplateByIndex(999), nullptr);
}

TEST_F(TaskTest, AClaimTakesEveryMatchAndAlwaysCountsAchievement114) {
    QZ_AchievementManager::destroyInstance();
    testsupport::writeAchievementTable({{1, 114, 100, ""}});
    testsupport::giveAchievements({{1, 0}});
    // Two records share id 1, and the record with id 2 has no row in the table.
    QZ_TaskManager* t = with({{1, 1, 5}}, {{1, 5}, {1, 2}, {2, 0}});
    t->cs_task_reward(1);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(13603)->body), "00 01");
    push(WireFrame(13604).u16(1));
    // No record has this id, yet the reply still counts for the achievement.
    push(WireFrame(13604).u16(404));
    EXPECT_EQ(progress(t, 0), -1);
    EXPECT_EQ(progress(t, 1), -1);
    EXPECT_EQ(progress(t, 2), 0);
    auto* a = static_cast<QZ_AchievementData*>(QZ_AchievementManager::getInstance()->getAchievementArray()->objectAtIndex(0));
    // One count per reply: the first matched two records and the second none, which makes 2.
    EXPECT_EQ(a->getAchievementCompleteTimes(), 2);
}

TEST_F(TaskTest, APushReplacesTheActivityState) {
    QZ_TaskManager* t = QZ_TaskManager::getInstance();
    EXPECT_EQ(t->getActiveInfo(), nullptr);
    push(WireFrame(13606).u16(25).u16(2));
    QZ_ActiveData* first = t->getActiveInfo();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getActiveCompleteTimes(), 25);
    EXPECT_EQ(first->getActiveId(), 2);
    // Keeps the old object alive so that the new one cannot reuse its address and make the
    // comparison below fail by chance.
    first->retain();
    push(WireFrame(13606).u16(40));  // cut: the next chest stays
    EXPECT_NE(t->getActiveInfo(), first);
    EXPECT_EQ(t->getActiveInfo()->getActiveCompleteTimes(), 40);
    EXPECT_EQ(t->getActiveInfo()->getActiveId(), 2);
    first->release();
}

TEST_F(TaskTest, ThePoolsMessages) {
    QZ_TaskManager* t = QZ_TaskManager::getInstance();
    // The value before any pool message has arrived.
    EXPECT_EQ(t->getExpPoolIsOpen(), 2);
    // In order: open state, stored, maximum, activity needed, available, and whether it can be
    // fetched.
    push(WireFrame(17302).u8(0).u32(1000).u32(5000).u16(60).u32(800).u8(1));
    EXPECT_EQ(t->getExpPoolIsOpen(), 0);
    EXPECT_EQ(t->getStoreExp(), 1000u);
    EXPECT_EQ(t->getMaxExp(), 5000u);
    EXPECT_EQ(t->getNeedActive(), 60u);
    EXPECT_EQ(t->getAvailableExp(), 800u);
    EXPECT_EQ(t->getCanGetExp(), 1);
    push(WireFrame(17302).u8(1).u32(7));  // cut: the rest keeps its values
    EXPECT_EQ(t->getStoreExp(), 7u);
    EXPECT_EQ(t->getMaxExp(), 5000u);
    // This message carries just the maximum and the fetch flag.
    push(WireFrame(17305).u32(9000).u8(0));
    EXPECT_EQ(t->getMaxExp(), 9000u);
    EXPECT_EQ(t->getCanGetExp(), 0);
    clearPrompts();
    // A result of 0 stays silent; 1 raises the toast.
    push(WireFrame(17304).u8(0));
    EXPECT_EQ(prompts(), "");
    push(WireFrame(17304).u8(1));
    EXPECT_EQ(prompts(), "toast(T60000261)");
    t->cs_exppool_fetch();
    t->cs_exppool_info();
    t->cs_task_info();
    // The sum is three when each of the calls above sends its message once.
    EXPECT_EQ(wire().sentCount(17303) + wire().sentCount(17301) + wire().sentCount(13601), 3u);
}

}  // namespace
}  // namespace activitytest
