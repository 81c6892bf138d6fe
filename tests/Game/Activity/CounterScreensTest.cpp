// The achievement, task and experience-pool screens: the claim and its successor's toast, the
// progress texts, the go's level check, the claimable-first order, the chests and the pool's
// fill level and take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "Game/Activity/CStatusButton.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_LayerAchievement.h"
#include "Game/Activity/QZ_LayerExpPool.h"
#include "Game/Activity/QZ_LayerTask.h"
#include "Game/Activity/QZ_NodeAchievementUnit.h"
#include "Game/Activity/QZ_NodeTaskUnit.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_LayerRoleLevelUp.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_Message.h"
#include "Common/TableView.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Scene.h"
#include "support/NodeLookup.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;
using testsupport::findMember;
using testsupport::findNode;

// The achievement and chest tables both splice in these elements, so the attribute spelling the
// loaders look for is kept in one place.
std::string reward(int type, int id, int number) {
    return "<reward type=\"" + std::to_string(type) + "\" tempid=\"" + std::to_string(id) + "\" num=\"" +
           std::to_string(number) + "\"/>";
}

// A test writes its tables and hands over its records before it opens a screen, then feeds replies
// through push() and reads the outcome from the sent requests, the recorded messages and the node
// tree.
class CounterScreensTest : public ActivityFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, as the texts and the item row below use its helpers.
        ActivityFixture::SetUp();
        // The texts are short markers with a number slot where one is needed, so a single
        // assertion such as toast(L20) checks both which text was looked up and which value went
        // into it.
        loadTexts("50000082=L%d\n50000083=B%d\n80000097=P%d\n50000081=go\n60000262=Tclosed\n60000263=Ttook%d\n"
                  "10000556=T10000556\n");
        itemRow(30001, "Jade", 2);
    }
    void TearDown() override {
        // Both managers are shared instances and would carry their tables and records into the
        // next test, so they go before the base fixture is taken down.
        QZ_AchievementManager::destroyInstance();
        QZ_TaskManager::destroyInstance();
        ActivityFixture::TearDown();
    }
    // Achievements 7 (one reward) and 8, 9 (two rewards) of type 101, 20 of type 105 (target
    // 150000), 21 of type 103 (target 100000).
    void achievementTable() {
        // The old instance is dropped before the table is written, so the one made next starts
        // with the new rows in place.
        QZ_AchievementManager::destroyInstance();
        std::string one = "<achievementsrewards>" + reward(1, 30001, 2) + "</achievementsrewards>";
        // The number of rewards decides how a claim behaves: the claim tests rely on one reward
        // bringing up a popup and two bringing up none.
        std::string two = "<achievementsrewards>" + reward(1, 30001, 1) + reward(1, 21100, 9) + "</achievementsrewards>";
        auto row = [](int id, int type, int target, const std::string& rewards) {
            return "<achievement achievementsid=\"" + std::to_string(id) + "\" achievementstype=\"" + std::to_string(type) +
                   "\" achievementstimes=\"" + std::to_string(target) + "\" achievementsname=\"a" + std::to_string(id) +
                   "\">" + rewards + "</achievement>";
        };
        testsupport::writeResource("xml/achievement.xml", "<root>" + row(7, 101, 10, one) + row(8, 101, 20, two) +
                                                              row(9, 101, 30, two) + row(20, 105, 150000, one) +
                                                              row(21, 103, 100000, one) + "</root>");
    }
    void achievements(const std::vector<testsupport::AchievementRecord>& records) {
        testsupport::giveAchievements(records);
    }
    // Five chests 30, 60 .. 150 with ids 1 to 5 (two rewards each but the first), or the first `count`.
    void chestTable(int count = 5) {
        std::string xml = "<root>";
        for (int i = 1; i <= count; ++i) {
            std::string rewards = reward(1, 30001, i) + (i > 1 ? reward(1, 21100, 100) : "");
            xml += "<active activesid=\"" + std::to_string(i) + "\" activestimes=\"" + std::to_string(30 * i) +
                   "\" activesname=\"c\"><activesrewards>" + rewards + "</activesrewards></active>";
        }
        testsupport::writeResource("xml/mission_active.xml", xml + "</root>");
    }
    void taskTables(int chests = 5) {
        // An instance left from earlier would hold other tables. It goes first, both files are
        // written, and the new instance is made last.
        QZ_TaskManager::destroyInstance();
        // The third number is the target: with a progress of 1, tasks 13 and 14 are complete,
        // while 12 with its target of 5 is not.
        testsupport::writeMissionTable({{11, 1, 5}, {12, 3, 5}, {13, 7, 1}, {14, 8, 1}, {15, 9, 2}});  // ids apart from the chests'
        chestTable(chests);
        QZ_TaskManager::getInstance();  // registered before the screens, as from the loading
    }
    // A missing member and one that is not a label both read as "(none)", which keeps them apart
    // from a label that exists but is empty.
    static std::string text(engine::Node* root, const std::string& member) {
        auto* label = dynamic_cast<engine::LabelTTF*>(findMember(root, member));
        return label ? label->getString() : "(none)";
    }
    // Joins the achievement toasts in call order without a separator, so a second toast for 8
    // would read achievement(8)achievement(8) and fail the comparison. Calls that do not begin
    // with the prefix are skipped.
    std::string toasts() const {
        std::string out;
        for (const std::string& call : QZ_Message::sharedQZ_Message()->calls())
            if (call.rfind("achievement(", 0) == 0) out += call;
        return out;
    }
    // Writes the ids in array order with a space after each one, so the expected strings end in a
    // space too.
    static std::string taskIds(engine::Array* records) {
        std::string out;
        for (engine::Ref* r : *records) out += std::to_string(static_cast<QZ_TaskData*>(r)->getMissionId()) + " ";
        return out;
    }
};

// ---------------------------------------------------------------- achievements

TEST_F(CounterScreensTest, AClaimWithOneRewardPushesItsPopupAndToastsTheCompleteSuccessorOnce) {
    achievementTable();
    // 7 stands at 10 of 10, so it is complete and can be claimed.
    achievements({{7, 10}});
    QZ_LayerAchievement* screen = open(QZ_LayerAchievement::create());
    // Messages from opening the screen are dropped, so the toasts read below come from the claim.
    QZ_Message::sharedQZ_Message()->clearCalls();
    // The claim reply carries just the id. It marks 7 as in flight and asks for the records again;
    // the claim is settled when those arrive.
    push(WireFrame(14904).u32(7));
    EXPECT_EQ(QZ_LayerAchievement::getClaimInFlight(), 7u);
    ASSERT_NE(wire().lastSent(14901), nullptr) << "the records are asked again";
    // One record: 8 with a progress of 20 against its target of 20, which makes it the complete
    // successor of 7. Its arrival clears the claim in flight and files 7 as the last one claimed.
    push(WireFrame(14902).u16(1).u32(8).u32(20).u8(0));
    EXPECT_EQ(QZ_LayerAchievement::getClaimInFlight(), 0u);
    EXPECT_EQ(screen->getLastClaimedId(), 7u);
    EXPECT_EQ(screen->getLastClaimedType(), 101);
    // Three frames are enough for the popup but, as the empty toast string shows, still short of
    // the toast's delay.
    step(3);
    EXPECT_NE(findNode<QZ_LayerRewardOne>(scene()), nullptr);
    EXPECT_EQ(toasts(), "") << "not before 0.1 s";
    // Runs past the 0.1 s delay, so the toast is out by now.
    frames().runFor(0.15);
    EXPECT_EQ(toasts(), "achievement(8)");
    // Switching between the two lists and back must not raise the toast a second time, and the
    // extra 0.3 s would let a delayed one come through.
    screen->OnClickFinished(nullptr);
    screen->OnClickUnfinished(nullptr);
    frames().runFor(0.3);
    EXPECT_EQ(toasts(), "achievement(8)") << "one toast";
}

TEST_F(CounterScreensTest, AClaimWithTwoRewardsPushesNoPopupAndLeavesTheToastUnarmed) {
    achievementTable();
    achievements({{7, 10}});
    QZ_LayerAchievement* screen = open(QZ_LayerAchievement::create());
    // The claim of 7, with its one reward, arms the toast, and the toast for 8 then uses it up.
    push(WireFrame(14904).u32(7));
    push(WireFrame(14902).u16(1).u32(8).u32(20).u8(0));
    // The first toast must be out before the messages are cleared, or it would be counted against
    // the second claim.
    frames().runFor(0.3);
    QZ_Message::sharedQZ_Message()->clearCalls();
    EXPECT_FALSE(screen->isToastArmed());
    // 8 has two rewards, so its claim neither shows the single-reward popup nor arms the toast
    // again.
    push(WireFrame(14904).u32(8));
    // 9 arrives at 30 of 30. It is a complete successor just as 8 was, so the missing toast is
    // down to the unarmed flag and not to the record.
    push(WireFrame(14902).u16(1).u32(9).u32(30).u8(0));
    frames().runFor(0.3);
    EXPECT_EQ(screen->getLastClaimedId(), 8u);
    EXPECT_EQ(toasts(), "") << "9 is complete, but the flag was spent on 8";
    // The popup of 7 is left open, so the expected count is one and not zero.
    int popups = 0;
    for (engine::Ref* r : *scene()->getChildren())
        if (findNode<QZ_LayerRewardOne>(static_cast<engine::Node*>(r))) ++popups;
    EXPECT_EQ(popups, 1) << "only 7's popup";
}

TEST_F(CounterScreensTest, AClaimOfAnIdWithoutATemplateIsRefused) {
    achievementTable();
    achievements({{7, 10}});
    open(QZ_LayerAchievement::create());
    // Requests sent while the screen opened are dropped, so a 14901 found below could come from
    // nothing but the claim.
    wire().clearSent();
    // The table has no row 99. The claim is turned down with a toast, and the records are not
    // asked for again.
    push(WireFrame(14904).u32(99));
    EXPECT_EQ(wire().lastSent(14901), nullptr);
    EXPECT_TRUE(prompted("toast(未达到领取条件)"));
}

TEST_F(CounterScreensTest, LargeTargetsCountInTenThousands) {
    achievementTable();
    // For 20, 123456 / 10000 gives 12 with the rest cut off, and 150000 / 10000 gives 15. The
    // 100000 of 21 is still written out in full. A progress of -1 stands for already claimed: 7
    // counts as complete and shows its target on both sides, 10/10.
    struct Case {
        uint32_t id;
        int32_t progress;
        const char* times;
        bool complete;
    } cases[] = {{20, 123456, "12万/15万", false}, {21, 100000, "100000/100000", true}, {7, -1, "10/10", true}};
    for (const Case& c : cases) {
        // The list holds a single record in each round, so index 0 below is the case under test.
        achievements({{c.id, c.progress}});
        QZ_NodeAchievementUnit* row = QZ_NodeAchievementUnit::create();
        scene()->addChild(row);
        row->setAchievementData(static_cast<QZ_AchievementData*>(
            QZ_AchievementManager::getInstance()->getAchievementArray()->objectAtIndex(0)));
        EXPECT_EQ(text(row, "m_pAchievementTimes"), c.times) << c.id;
        // The finish node and the go node exclude each other: a complete row shows the first, an
        // incomplete one the second.
        EXPECT_EQ(findMember(row, "m_pNodeFinish")->isVisible(), c.complete) << c.id;
        EXPECT_EQ(findMember(row, "m_pNodeGo")->isVisible(), !c.complete) << c.id;
        EXPECT_EQ(text(row, "m_pAchievementDes"), "\ngo");
    }
}

TEST_F(CounterScreensTest, ARowWithoutATemplateLeavesItsCell) {
    achievementTable();
    achievements({{7, 10}});
    engine::Node* cell = engine::Node::create();
    scene()->addChild(cell);
    QZ_NodeAchievementUnit* row = QZ_NodeAchievementUnit::create();
    cell->addChild(row);
    // The record is made by hand because its id, 99, has no row in the table. The row answers by
    // taking itself out of its parent, so a caller must not count on it still being in the cell
    // after setAchievementData().
    QZ_AchievementData* record = QZ_AchievementData::create();
    record->setAchievementsId(99);
    row->setAchievementData(record);
    EXPECT_EQ(row->getParent(), nullptr);
}

TEST_F(CounterScreensTest, GoingToThePvpBelowItsLevelShowsTheLevel) {
    achievementTable();
    // 20 is the row whose go leads to the PvP screen; at 5 of 150000 it is incomplete, so the go
    // applies.
    achievements({{20, 5}});
    engine::Director::getInstance()->replaceScene(QZ_SceneMain::scene());
    // The new scene is running only after a frame, and both the go and the row's parent below need
    // it.
    step();
    ASSERT_NE(QZ_SceneMain::getRunning(), nullptr);
    // Level 10 against a limit of 20: too low, so the go ends in the toast L20 and no layer is
    // entered.
    role()->setLevel(10);
    role()->setRolePvpLimit(20);
    QZ_NodeAchievementUnit* row = QZ_NodeAchievementUnit::create();
    engine::Director::getInstance()->getRunningScene()->addChild(row);
    row->setAchievementData(static_cast<QZ_AchievementData*>(
        QZ_AchievementManager::getInstance()->getAchievementArray()->objectAtIndex(0)));
    QZ_Message::sharedQZ_Message()->clearCalls();
    row->onGoAchievementClick(nullptr);
    EXPECT_FALSE(prompted("toast(L20)")) << "the go runs a frame later";
    step(2);
    EXPECT_TRUE(prompted("toast(L20)"));
    EXPECT_FALSE(m_log.contains("QZ_SceneMain::enterLayer 3 31"));
    // A level equal to the limit is enough, so the same click on the same row now enters the
    // layer.
    role()->setLevel(20);
    row->onGoAchievementClick(nullptr);
    step(2);
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 3 31"));
}

// ---------------------------------------------------------------- tasks

TEST_F(CounterScreensTest, ClaimableTasksMoveForwardInOnePass_ClaimedOnesAreLeftOut) {
    taskTables();
    // 13 and 14 have reached their target of 1 and move to the front; 11 and 12 are unfinished and
    // follow. Both pairs keep their own order. 15 is marked claimed by its -1 and drops out.
    testsupport::giveTasks({{11, 0}, {12, 1}, {13, 1}, {14, 1}, {15, -1}});
    QZ_LayerTask* screen = open(QZ_LayerTask::create());
    EXPECT_EQ(taskIds(screen->getRecords()), "13 14 11 12 ");
    EXPECT_EQ(screen->getZOrder(), 7);
}

TEST_F(CounterScreensTest, TheChestsOpenUpToTheNextOneReached) {
    taskTables();
    testsupport::giveTasks({{11, 0}});
    // The first number is the activity reached, the second the id of the next chest to claim. With
    // 60 and 2, chest 1 is already claimed, chest 2 (60) is open and waiting, and chest 3 (90) is
    // still closed. The frame comes before the screen, so the manager must have stored it.
    push(WireFrame(13606).u16(60).u16(2));
    QZ_LayerTask* screen = open(QZ_LayerTask::create());
    // The index counts from 0 while the chest ids count from 1, so opened(1) asks about chest 2.
    auto opened = [&](int i) { return screen->getChest(i)->getOnNode()->isVisible(); };
    auto marked = [&](int i) { return screen->getClaimedMark(i)->isVisible(); };
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
    EXPECT_TRUE(opened(0));
    EXPECT_TRUE(opened(1));
    EXPECT_FALSE(opened(2));
    EXPECT_EQ(text(screen, "m_pProgress"), "60");
    EXPECT_EQ(screen->getThresholdLabel(4)->getString(), "150");
    wire().clearSent();
    // An open chest that is not yet claimed sends its id, 2, to the server.
    screen->onBox2Click(nullptr);
    ASSERT_NE(wire().lastSent(13603), nullptr);
    EXPECT_EQ(wire().lastSent(13603)->fields().u16(), 2u);
    wire().clearSent();
    screen->onBox1Click(nullptr);
    EXPECT_EQ(wire().lastSent(13603), nullptr) << "chest 1 is claimed";
    // Chest 3 is not reached, so the same kind of click previews its rewards and sends nothing.
    screen->onBox3Click(nullptr);
    step();
    EXPECT_EQ(wire().lastSent(13603), nullptr);
    EXPECT_NE(findNode<QZ_LayerRewardMore>(scene()), nullptr) << "a closed chest shows its rewards";

    // 200 lies above the highest threshold of 150, and 6 is one past the last chest id, so all
    // five are both open and claimed.
    push(WireFrame(13606).u16(200).u16(6));
    // The screen was built from the earlier values, so the test has it redrawn before reading the
    // nodes again.
    screen->onResetWnd();
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(opened(i)) << i;
        EXPECT_TRUE(marked(i)) << i;
    }
}

TEST_F(CounterScreensTest, ThresholdLabelsPastTheChestTableStayEmpty) {
    // The screen has five threshold labels but the table just three chests. The two labels left
    // over must stay empty and not read past the table.
    taskTables(3);
    QZ_LayerTask* screen = open(QZ_LayerTask::create());
    EXPECT_EQ(screen->getThresholdLabel(2)->getString(), "90");
    EXPECT_EQ(screen->getThresholdLabel(3)->getString(), "");
    EXPECT_EQ(screen->getThresholdLabel(4)->getString(), "");
}

TEST_F(CounterScreensTest, TheClaimReplyShowsTheTaskOrChestRewards_OrRefusesAnUnknownId) {
    taskTables();
    testsupport::giveTasks({{11, 5}});
    open(QZ_LayerTask::create());
    // The reply holds one id that may belong to a task or a chest. 3 can only be a chest, as the
    // task ids run from 11 to 15; overlapping ids would make this case ambiguous.
    push(WireFrame(13604).u16(3));
    step();
    EXPECT_NE(findNode<QZ_LayerRewardMore>(scene()), nullptr) << "chest 3 gives two rewards";
    clearPrompts();
    // 77 is neither a task nor a chest, so the reply ends in text 10000556 without a reward to
    // show.
    push(WireFrame(13604).u16(77));
    EXPECT_TRUE(prompted("toast(T10000556)"));
}

TEST_F(CounterScreensTest, ThePoolReplyPushesThePoolWhileOpen_ClosedShowsItsText) {
    taskTables();
    QZ_LayerTask* screen = open(QZ_LayerTask::create());
    screen->onExpPoolClick(nullptr);
    ASSERT_NE(wire().lastSent(17301), nullptr);
    // The first byte is the pool's state. At 2 the reply becomes a toast and no pool is opened.
    push(WireFrame(17302).u8(2).u32(0).u32(0).u16(0).u32(0).u8(0));
    EXPECT_TRUE(prompted("toast(Tclosed)"));
    EXPECT_EQ(findNode<QZ_LayerExpPool>(scene()), nullptr);
    // State 0 with 10 of 100 stored opens the pool straight from the reply, without a further
    // frame.
    push(WireFrame(17302).u8(0).u32(10).u32(100).u16(5).u32(10).u8(1));
    EXPECT_NE(findNode<QZ_LayerExpPool>(scene()), nullptr);
    EXPECT_TRUE(findMember(screen, "m_pNodeExpPool")->isVisible());
}

// ---------------------------------------------------------------- the pool

TEST_F(CounterScreensTest, TheFillTagFollowsTheStoredShare) {
    // The tag falls as the share rises: 95% gives 1, 83% gives 2, 11% gives 9, and 10% or less
    // gives 10. 50000000 * 100 does not fit 32 bits; wrapped, it would come out as 11% and tag 9
    // instead of 2. A capacity of 0 gives 10 without dividing, and a share above 100% hands back
    // the third argument, here 4.
    struct Case {
        uint32_t stored, capacity;
        int tag;
    } cases[] = {{950, 1000, 1}, {0, 1000, 10}, {1000, 1000, 1}, {100, 1000, 10}, {110, 1000, 9},
                 {50000000, 60000000, 2}, {5, 0, 10}, {1500, 1000, 4}};
    for (const Case& c : cases) EXPECT_EQ(QZ_LayerExpPool::checkPercentTag(c.stored, c.capacity, 4), c.tag) << c.stored;
}

TEST_F(CounterScreensTest, TheTimelinesPlayFromTheStepUpToTheTag) {
    struct Case {
        uint32_t stored;
        int lastStep;  // the step after the last timeline played
    } cases[] = {{950, 2}, {0, 10}};
    // Nothing in the set-up creates the manager, and it has to exist before the push to take in
    // the reply.
    QZ_TaskManager::getInstance();
    for (const Case& c : cases) {
        // The stored share is 95% in the first round and 0% in the second, which are tags 1 and 10
        // of the test above.
        push(WireFrame(17302).u8(0).u32(c.stored).u32(1000).u16(5).u32(10).u8(1));
        QZ_LayerExpPool* pool = open(QZ_LayerExpPool::create());
        EXPECT_TRUE(pool->isAnimating());
        // Three seconds outlast the longer of the two runs, so the step read afterwards is the
        // final one.
        frames().runFor(3.0);
        EXPECT_FALSE(pool->isAnimating());
        EXPECT_EQ(pool->getStep(), c.lastStep) << c.stored;
    }
}

TEST_F(CounterScreensTest, ATakeWhileAnimatingIsIgnored_ALevelUpShowsThePopupWithTheOldValues) {
    QZ_TaskManager::getInstance();
    push(WireFrame(17302).u8(0).u32(0).u32(1000).u16(5).u32(10).u8(1));
    // Level 9 is the value the popup's check starts from, so it is set before the pool opens.
    role()->setLevel(9);
    QZ_LayerExpPool* pool = open(QZ_LayerExpPool::create());
    ASSERT_TRUE(pool->isAnimating());
    // The take is ignored while the fill animation plays; no request goes out, and the same click
    // works once it has ended.
    pool->onGetClick(nullptr);
    EXPECT_EQ(wire().lastSent(17303), nullptr);
    frames().runFor(3.0);
    pool->onGetClick(nullptr);
    ASSERT_NE(wire().lastSent(17303), nullptr);
    // The level rises between the request and its reply. The popup can appear only if the pool
    // kept the old level 9 to compare with the new 10.
    role()->setLevel(10);
    clearPrompts();
    push(WireFrame(17304).u8(0));
    EXPECT_TRUE(prompted("toast(Ttook10)"));
    QZ_LayerRoleLevelUp* up = findNode<QZ_LayerRoleLevelUp>(scene());
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->getZOrder(), 4);
}

TEST_F(CounterScreensTest, AShownPoolGreysItsValues) {
    QZ_TaskManager::getInstance();
    // State 1 opens the pool but replaces the needed activity with dashes and greys it, while the
    // stored share is still written as 10/1000.
    push(WireFrame(17302).u8(1).u32(10).u32(1000).u16(5).u32(10).u8(0));
    QZ_LayerExpPool* pool = open(QZ_LayerExpPool::create());
    auto* need = dynamic_cast<engine::LabelTTF*>(findMember(pool, "m_pLabelNeedActivity"));
    // The label is dereferenced below, so a missing one has to end the test here.
    ASSERT_NE(need, nullptr);
    EXPECT_EQ(need->getString(), "--");
    EXPECT_EQ(need->getColor().r, 166);
    EXPECT_EQ(text(pool, "m_pLabelExpPercent"), "10/1000");
}

}  // namespace
}  // namespace activitytest
