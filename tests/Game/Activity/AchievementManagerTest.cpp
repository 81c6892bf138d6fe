// The achievements: the table, the information reply's synthesis of finished records, counting
// on the client (amount widths, the flag stop, deferred fight and rank ids), the delayed
// addition, the toast queue and the display order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace activitytest {
namespace {

using testsupport::AchievementRecord;
using testsupport::AchievementRow;

// Builds a manager from a given table and given records, and turns its lists into short strings,
// so that one comparison covers membership, order and progress together.
class AchievementTest : public ActivityFixture {
protected:
    // The old manager goes first and the table is written before the records arrive, so the
    // records meet the new table. A test may call this twice; the pointer from the earlier call is
    // then dead.
    QZ_AchievementManager* with(const std::vector<AchievementRow>& rows, const std::vector<AchievementRecord>& records) {
        QZ_AchievementManager::destroyInstance();
        testsupport::writeAchievementTable(rows);
        testsupport::giveAchievements(records);
        return QZ_AchievementManager::getInstance();
    }
    // i is the position in the list, not an achievement id, and it has to be within the list.
    static int32_t progress(engine::Array* list, unsigned i) {
        return static_cast<QZ_AchievementData*>(list->objectAtIndex(i))->getAchievementCompleteTimes();
    }
    // Gives "id:progress" pairs in list order, such as "1:10 2:20"; a progress of -1 marks a
    // record whose reward was taken.
    static std::string ids(engine::Array* list) {
        std::string out;
        for (engine::Ref* r : *list) {
            auto* d = static_cast<QZ_AchievementData*>(r);
            out += (out.empty() ? "" : " ") + std::to_string(d->getAchievementsId()) + ":" +
                   std::to_string(d->getAchievementCompleteTimes());
        }
        return out;
    }
    // Joins the recorded message calls that begin with "achievement(" in the order they were made,
    // so other messages do not disturb the comparison.
    std::string toasts() const {
        std::string out;
        for (const std::string& call : QZ_Message::sharedQZ_Message()->calls())
            if (call.rfind("achievement(", 0) == 0) out += call;
        return out;
    }
};

TEST_F(AchievementTest, TheTableTakesItsAttributesAndRewardsInOrder) {
    // The empty second row must only be logged and must not end the load, and the third repeats id
    // 5 with another type to show which of the two is kept.
    testsupport::writeResource(
        "xml/achievement.xml",
        "<root><achievement achievementsid=\"5\" achievementstype=\"101\" achievementstimes=\"10\" "
        "achievementsname=\"n\" achievementsicon=\"i\" achievementsdec=\"d\"><achievementsrewards>"
        "<reward type=\"257\" tempid=\"30001\" num=\"3\"/><reward type=\"2\" tempid=\"1001\" num=\"1\"/>"
        "</achievementsrewards></achievement><achievement/>"
        "<achievement achievementsid=\"5\" achievementstype=\"102\"/></root>");
    QZ_AchievementTemplete* t = QZ_AchievementManager::getInstance()->getTempleteByAchievementID(5);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getAchievementType(), 101);  // the first row of an id wins
    EXPECT_EQ(t->getAchievementTimes(), 10);
    EXPECT_EQ(t->getAchievementName(), "n");
    EXPECT_EQ(t->getAchievementIcon(), "i");
    EXPECT_EQ(t->getAchievementDes(), "d");
    ASSERT_EQ(t->getRewardArray()->count(), 2u);
    auto* first = static_cast<RewardTempleteValue*>(t->getRewardArray()->objectAtIndex(0));
    EXPECT_EQ(first->getType(), 1);  // the low 8 bits of 257
    EXPECT_EQ(first->getValueID(), 30001);
    EXPECT_EQ(first->getNumber(), 3u);
    EXPECT_TRUE(m_log.contains("Error: Achievement empty item in templete."));
    EXPECT_EQ(QZ_AchievementManager::getInstance()->getTempleteByAchievementID(6), nullptr);
    EXPECT_TRUE(m_log.contains("ID:6 item not exist."));
}

TEST_F(AchievementTest, RecordsWithoutATemplateAreDropped_TheWaitEnds) {
    // Clears earlier prompts, so that the removeALLMessage found below comes from this reply. The
    // wait has to end even though record 99 has no template.
    clearPrompts();
    QZ_AchievementManager* a = with({{1, 101, 10, ""}}, {{1, 3}, {99, 4}});
    EXPECT_EQ(ids(a->getAchievementArray()), "1:3");
    EXPECT_TRUE(prompted("removeALLMessage"));
}

// Templates 1 to 3 of type 101 (targets 10, 20, 30): a taken record 3 gives the finished 1 and 2
// at their targets and itself; an unclaimed 3 stays current.
TEST_F(AchievementTest, FinishedRecordsAreSynthesisedFromTheChain) {
    std::vector<AchievementRow> chain = {{1, 101, 10, ""}, {2, 101, 20, ""}, {3, 101, 30, ""}, {4, 102, 5, ""}};
    // Record 4 has a type of its own with no earlier target, so it adds nothing to the finished
    // list.
    QZ_AchievementManager* a = with(chain, {{3, -1}, {4, 2}});
    EXPECT_EQ(ids(a->getFinishedAchievementArray()), "1:10 2:20 3:-1");
    EXPECT_EQ(ids(a->getAchievementArray()), "4:2");
    a = with(chain, {{3, 5}});
    EXPECT_EQ(ids(a->getFinishedAchievementArray()), "1:10 2:20");
    EXPECT_EQ(ids(a->getAchievementArray()), "3:5");
}

TEST_F(AchievementTest, OnlyTheLowThirtyTwoBitsCount_AndASumIsHeldBelowTheTakenMark) {
    QZ_AchievementManager* a = with({{1, 127, 2000000000, ""}, {2, 116, 2147483647, ""}}, {{1, 7}, {2, 100}});
    // The low 32 bits of 1 << 32 are 0, so progress stays 7. The next amount is one more, so its
    // low bits are 1 and progress becomes 8.
    a->addTime(127, 1ll << 32);
    EXPECT_EQ(progress(a->getAchievementArray(), 0), 7);
    a->addTime(127, (1ll << 32) + 1);
    EXPECT_EQ(progress(a->getAchievementArray(), 0), 8);
    // 100 + 2147483648 does not fit in an int32_t and would wrap to a negative number, the range
    // in which -1 means taken. The sum is held at 2147483647 instead.
    a->addTime(116, 1ll << 31);
    EXPECT_EQ(progress(a->getAchievementArray(), 1), 2147483647);
}

TEST_F(AchievementTest, NothingCountsForNoAmountANegativeOneOrTypesFrom150) {
    // Type 150 has both a template and a record here, so it is the limit on types and not a
    // missing row that keeps it from counting.
    QZ_AchievementManager* a = with({{1, 101, 10, ""}, {2, 150, 10, ""}}, {{1, 3}, {2, 3}});
    a->addTime(101, 0);
    a->addTime(101, -3);
    a->addTime(150, 1);
    EXPECT_EQ(ids(a->getAchievementArray()), "1:3 2:3");
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 101 -3"));
}

TEST_F(AchievementTest, TheFirstRecordOfTheTypeDecides) {
    // Record 1 stands at 10 of 10 and still ends the search, so the 5 is not passed on to record
    // 2. In the second setup it is open, and 2 + 5 gives 7.
    QZ_AchievementManager* a = with({{1, 115, 10, ""}, {2, 115, 20, ""}}, {{1, 10}, {2, 0}});
    a->addTime(115, 5);
    EXPECT_EQ(ids(a->getAchievementArray()), "1:10 2:0") << "the first is complete: the second is not touched";
    a = with({{1, 115, 10, ""}, {2, 115, 20, ""}}, {{1, 2}, {2, 0}});
    a->addTime(115, 5);
    EXPECT_EQ(ids(a->getAchievementArray()), "1:7 2:0");
}

// The flag stop of types 112 and 133 to 136 looks at every unclaimed record on the way.
TEST_F(AchievementTest, AFlagOneRecordStopsType112WhenItIsNotTaken) {
    std::vector<AchievementRow> rows = {{1, 115, 10, ""}, {2, 112, 10, ""}};
    // The third value of a record is its flag. Record 1 is of another type but flagged and
    // unclaimed, and it comes before record 2, so the search stops there.
    QZ_AchievementManager* a = with(rows, {{1, 3, 1}, {2, 0}});
    a->addTime(112, 1);
    EXPECT_EQ(progress(a->getAchievementArray(), 1), 0);
    // The same flag on a taken record (-1) does not stop the search, and record 2 counts.
    a = with(rows, {{1, -1, 1}, {2, 0}});
    a->addTime(112, 1);
    EXPECT_EQ(progress(a->getAchievementArray(), 1), 1);
    a->addTime(115, 1);  // other types ignore the flag
    // A taken record stays at -1; adding 1 to it would give 0 and make it look like an unclaimed
    // one.
    EXPECT_EQ(progress(a->getAchievementArray(), 0), -1);
}

TEST_F(AchievementTest, AFightTypeDefersItsToastUntilTheResultAsks) {
    QZ_AchievementManager* a = with({{11, 101, 10, "fight"}}, {{11, 9}});
    // 9 + 1 reaches the target 10, but a fight type only leaves its id in the slot read with 104.
    // ShowAchieveCompleteMessage later shows the toast and empties that slot.
    a->addTime(101, 1);
    EXPECT_EQ(a->getCurrentFinishedAchievementId(104), 11u);
    EXPECT_EQ(toasts(), "");
    a->ShowAchieveCompleteMessage(a->getCurrentFinishedAchievementId(104));
    EXPECT_EQ(a->getCurrentFinishedAchievementId(104), 0u);
    EXPECT_EQ(toasts(), "achievement(11)");
}

TEST_F(AchievementTest, AShortCountClearsTheDeferredFightId) {
    QZ_AchievementManager* a = with({{11, 101, 10, ""}, {12, 105, 10, ""}}, {{11, 9}, {12, 0}});
    a->addTime(101, 1);
    // Type 101 has just filled the slot with 11. Type 105 reaches only 1 of 10, and this
    // unfinished count sets the slot back to 0.
    a->addTime(105, 1);
    EXPECT_EQ(a->getCurrentFinishedAchievementId(104), 0u);
}

TEST_F(AchievementTest, TheRankTypeCountsDownAndDefersItsOwnId) {
    QZ_AchievementManager* a = with({{7, 106, 100, ""}}, {{7, 500}});
    // For type 106 the target is an upper limit: 500 - 450 = 50 is within 100, so the achievement
    // is reached. Its id goes to a slot of its own, read with 106, and the fight slot stays 0.
    a->addTime(106, 450);
    EXPECT_EQ(progress(a->getAchievementArray(), 0), 50);
    EXPECT_EQ(a->getCurrentFinishedAchievementId(106), 7u);
    EXPECT_EQ(a->getCurrentFinishedAchievementId(104), 0u);
    EXPECT_EQ(toasts(), "");
    a->ShowAchieveCompleteMessage(7);
    EXPECT_EQ(a->getCurrentFinishedAchievementId(106), 0u);
    EXPECT_EQ(toasts(), "achievement(7)");
    // Once the rank is within its target further amounts are ignored; otherwise progress would
    // fall to 40.
    a->addTime(106, 10);  // reached already
    EXPECT_EQ(progress(a->getAchievementArray(), 0), 50);
}

TEST_F(AchievementTest, ToastsComeOneAfterAnother) {
    QZ_AchievementManager* a =
        with({{1, 115, 1, ""}, {2, 127, 1, ""}, {3, 129, 1, ""}}, {{1, 0}, {2, 0}, {3, 0}});
    a->addTime(115, 1);
    a->addTime(127, 1);
    a->addTime(129, 1);
    EXPECT_EQ(toasts(), "achievement(1)");
    // The toast on show stays in the queue until it ends, so all three are still counted.
    EXPECT_EQ(a->getToastQueue().size(), 3u);
    // 2.1 seconds outlast one toast but not two, so each run moves the queue on by exactly one.
    frames().runFor(2.1);
    EXPECT_EQ(toasts(), "achievement(1)achievement(2)");
    frames().runFor(2.1);
    EXPECT_EQ(toasts(), "achievement(1)achievement(2)achievement(3)");
    frames().runFor(2.1);
    EXPECT_TRUE(a->isToastIdle());
    EXPECT_TRUE(a->getToastQueue().empty());
}

// A toast taken away with its scene never calls back; the queue goes on with the next one.
TEST_F(AchievementTest, AToastGoneWithItsSceneDoesNotBlockTheQueue) {
    QZ_AchievementManager* a = with({{1, 115, 1, ""}, {2, 127, 1, ""}}, {{1, 0}, {2, 0}});
    a->addTime(115, 1);
    // Takes the running toast away before it can report its end. The next addition must then start
    // its own toast at once and not wait for the lost one.
    scene()->removeAllChildren();
    step();
    a->addTime(127, 1);
    EXPECT_EQ(toasts(), "achievement(1)achievement(2)");
}

TEST_F(AchievementTest, EachDelayedAdditionCountsItsOwnRecord) {
    QZ_AchievementManager* a = with({{1, 113, 100, ""}}, {{1, 0}});
    AchieveAddTime ten{113, 10}, one{113, 1};
    a->addTime1(&ten);
    // The second addition starts half a second after the first. At 1.6 seconds the first has
    // counted and the second, 1.1 seconds old, has not; at 2.2 both have, giving 10 + 1 = 11. A
    // single shared timer or record would lose one amount or count it twice.
    frames().runFor(0.5);
    a->addTime1(&one);
    EXPECT_EQ(progress(a->getAchievementArray(), 0), 0);
    frames().runFor(1.1);
    EXPECT_EQ(progress(a->getAchievementArray(), 0), 10);
    frames().runFor(0.6);
    EXPECT_EQ(progress(a->getAchievementArray(), 0), 11);
    a->addTime1(nullptr);
    // Both earlier additions are done and the null one was not queued, so nothing is left pending.
    EXPECT_EQ(a->getPendingAdditions(), 0u);
}

TEST_F(AchievementTest, ADelayedAdditionAfterTheManagerWentCountsNothing) {
    QZ_AchievementManager* a = with({{1, 113, 100, ""}}, {{1, 0}});
    AchieveAddTime ten{113, 10};
    a->addTime1(&ten);
    QZ_AchievementManager::destroyInstance();  // the player left the game
    frames().runFor(2.0);
    // The addition comes due after the manager is gone. It must not create a new one through
    // getInstance, which this check would reveal.
    EXPECT_FALSE(QZ_AchievementManager::exists());
}

TEST_F(AchievementTest, AClaimMovesTheRecordToTheFinishedAtItsTargetAndCountsATask) {
    // The task manager is dropped before the mission table is written, so that it loads this table
    // and the claim can be seen in its task.
    QZ_TaskManager::destroyInstance();
    testsupport::writeMissionTable({{1, 26, 3}});
    testsupport::giveTasks({{1, 0}});
    QZ_AchievementManager* a = with({{1, 115, 10, ""}, {2, 127, 5, ""}}, {{1, 10}, {2, 1}});
    a->cs_achievement_reward(1);
    // The claim sends the achievement id as four bytes, highest first.
    EXPECT_EQ(testsupport::toHex(wire().lastSent(14903)->body), "00 00 00 01");
    push(testsupport::WireFrame(14904).u32(1));
    push(testsupport::WireFrame(14904).u32(77));  // refused: nothing
    // The record moves only when reply 14904 names it. The 77 matches no record, so it changes
    // neither list and adds nothing to the task, which ends at 1 and not 2.
    EXPECT_EQ(ids(a->getAchievementArray()), "2:1");
    EXPECT_EQ(ids(a->getFinishedAchievementArray()), "1:10");
    auto* task = static_cast<QZ_TaskData*>(QZ_TaskManager::getInstance()->getTaskArray()->objectAtIndex(0));
    EXPECT_EQ(task->getMissionCompleteTimes(), 1);
}

// A 5/10, B 20/20, C (type 106) 500/100, D 3/4, E 7/5: the complete by target, the unreached rank,
// the rest by ratio.
TEST_F(AchievementTest, TheDisplayOrder) {
    // Records 5 and 2 are complete and go by target, 5 before 20. The open ones follow by ratio,
    // 3/4 = 0.75 before 5/10 = 0.5. The rank needs its own place between them: its plain ratio
    // 500/100 = 5 would put it first although it is not reached.
    QZ_AchievementManager* a =
        with({{1, 101, 10, ""}, {2, 102, 20, ""}, {3, 106, 100, ""}, {4, 103, 4, ""}, {5, 104, 5, ""}},
             {{1, 5}, {2, 20}, {3, 500}, {4, 3}, {5, 7}});
    a->SortAchievementArray();
    EXPECT_EQ(ids(a->getAchievementArray()), "5:7 2:20 3:500 4:3 1:5");
}

TEST_F(AchievementTest, Requests) {
    QZ_AchievementManager* a = QZ_AchievementManager::getInstance();
    EXPECT_TRUE(a->cs_achievement_info());
    EXPECT_EQ(wire().sentCount(14901), 1u);
    // The request also notes which reply it waits for, 14902.
    EXPECT_EQ(wire().lastSent(14901)->expected, 14902);
}

}  // namespace
}  // namespace activitytest
