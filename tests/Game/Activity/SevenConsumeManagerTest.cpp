// The seven-day event's data: the open reply with its task lists and sales, the shown stock, the
// buy and task-reward replies, the look-ups and the reward conversion.
#include <gtest/gtest.h>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_SevenConsumeManager.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Node.h"
#include "support/ReplyCuts.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// A reward block as the replies carry it, with nothing inside: five amounts of 0, then a count of
// 0 items and a count of 0 generals. The two counts have to be written even when empty, or the
// fields after the block would be read from the wrong place.
void emptyBlock(WireFrame& f) { f.u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0); }

class SevenConsumeTest : public ActivityFixture {
protected:
    void TearDown() override {
        // The manager is a singleton and its shown stock cannot rise, so one left alive would
        // carry its days and its lowest stock into the next test.
        QZ_SevenConsumeManager::destroyInstance();
        ActivityFixture::TearDown();
    }
    static QZ_SevenConsumeManager* seven() { return QZ_SevenConsumeManager::getInstance(); }
    void deliver(const WireFrame& f) {
        // Makes sure a manager exists before the reply arrives. Tests that destroy the instance
        // halfway rely on this to get a new one from their next open or deliver.
        seven();
        push(f);
    }
    // An open reply on day 2 with that many seconds left: one day of tasks (id = 10 + position,
    // type as given, target 5, progress 5) and a sale 77 at 30 of 50.
    void open(int32_t secondsLeft, std::initializer_list<uint8_t> types = {1}) {
        WireFrame f(14802);
        // The leading 0 means open; the getter reports it the other way round, as 1. The day
        // number counts from 1, so 2 becomes index 1.
        f.u8(0).u32(2).u32(static_cast<uint32_t>(secondsLeft)).u16(1).u32(1).u16(static_cast<uint16_t>(types.size()));
        int id = 10;
        for (uint8_t t : types) {
            f.u32(static_cast<uint32_t>(id++)).u8(t).u32(5).u32(0).u32(5).u8(0);
            emptyBlock(f);
        }
        f.u16(1).u32(77).u8(2).u32(30).u32(50);
        // The sale's own reward block. Its fourth amount is gold, so the 9 comes back as one
        // reward with type id 21101 and the zero amounts give no entry.
        f.u32(0).u32(0).u32(0).u32(9).u32(0).u16(0).u16(0);
        f.u32(4);
        deliver(f);
    }
    // Joins the task types into one string, so a single comparison checks which tasks landed in a
    // list and in what order.
    static std::string types(const std::vector<RandomTaskData>& list) {
        std::string out;
        for (const RandomTaskData& t : list) out += std::to_string(t.taskType);
        return out;
    }
    // Uses at(), which throws when no day was stored, so a lost day fails the test instead of
    // reading past the end.
    int32_t stock() { return seven()->days().at(0).stock; }
};

TEST_F(SevenConsumeTest, TasksAreSortedIntoThreeListsByTheirTypes) {
    serverTime(1234);
    // Types 1 and 2 go to the first list, 3 to the second, and 4 and 9 to the third. Each list
    // keeps the order of the reply: the 1 and the 2 stand at opposite ends of it and still give
    // "12".
    open(100, {1, 3, 4, 3, 9, 2});
    EXPECT_EQ(seven()->getIsOpen(), 1);
    EXPECT_EQ(seven()->getCurDayIndex(), 1);
    EXPECT_EQ(seven()->getTimeCountDown(), 100);
    // The start time is the server time at which the reply came in, which lets a countdown be
    // worked out from it later.
    EXPECT_EQ(seven()->getTimeStart(), 1234);
    ASSERT_EQ(seven()->days().size(), 1u);
    const SevenConsumeData& d = seven()->days()[0];
    EXPECT_EQ(types(d.taskList1), "12");
    EXPECT_EQ(types(d.taskList2), "33");
    EXPECT_EQ(types(d.taskList3), "49");
    EXPECT_EQ(d.saleID, 77);
    EXPECT_EQ(d.currentPrice, 30) << "the current price comes before the full price";
    EXPECT_EQ(d.fullPrice, 50);
    EXPECT_EQ(d.boughtCount, 4);
    ASSERT_EQ(d.rewards.size(), 1u);
    EXPECT_EQ(d.rewards[0].typeID, 21101);
}

TEST_F(SevenConsumeTest, TheShownStockFallsWithTheTimeLeftAndNeverRises) {
    // 604800 seconds are seven days. The three points checked lie on one line, 2000 + 7000 * left
    // / 604800: 9000 for the full week, 5500 for half of it and 2000 at the end.
    open(604800);
    EXPECT_EQ(stock(), 9000);
    QZ_SevenConsumeManager::destroyInstance();
    open(0);
    EXPECT_EQ(stock(), 2000);
    // A new manager is needed here: the old one already shows 2000 and would not go up to the 5500
    // expected next.
    QZ_SevenConsumeManager::destroyInstance();
    open(302400);
    EXPECT_EQ(stock(), 5500);
    open(604800);
    EXPECT_EQ(stock(), 5500) << "never rises";
    // The negative time travels as a large unsigned number and has to be read back as signed. The
    // line then gives 2000 - 7000 = -5000, which is raised to the lowest stock of 1.
    open(-604800);
    EXPECT_EQ(stock(), 1);
    EXPECT_EQ(seven()->getvecFakeItemCount().at(0), 1);
}

TEST_F(SevenConsumeTest, BuyingRaisesTheCountAndLowersTheStockDownToOne) {
    open(-604800);
    // A buy reply holds a result, where 0 is success, the day number from 1 and the sale id. The
    // bought count goes from the 4 of the open reply to 5 even though the stock is already at its
    // lowest.
    deliver(WireFrame(14807).u8(0).u32(1).u32(77));
    EXPECT_EQ(seven()->days()[0].boughtCount, 5);
    EXPECT_EQ(stock(), 1) << "a stock of 1 stays 1";
    QZ_SevenConsumeManager::destroyInstance();
    open(0);
    deliver(WireFrame(14807).u8(0).u32(1).u32(77));
    EXPECT_EQ(stock(), 1999);
    // The stock is also kept in a list by day index, and a purchase has to lower both together.
    EXPECT_EQ(seven()->getvecFakeItemCount().at(0), 1999);
    // Three replies that must be ignored: a failed result, day 2 when one day is stored, and sale
    // 78 when the day sells 77.
    deliver(WireFrame(14807).u8(1).u32(1).u32(77));
    deliver(WireFrame(14807).u8(0).u32(2).u32(77));
    deliver(WireFrame(14807).u8(0).u32(1).u32(78));
    EXPECT_EQ(stock(), 1999) << "a failure or an unknown day or sale changes nothing";
}

TEST_F(SevenConsumeTest, ARewardMarksTheTaskReceivedAtItsTarget) {
    // The tasks get the ids 10 and 11, so the reward reply below is for the second one, of type 5.
    open(100, {1, 5});
    deliver(WireFrame(14809).u8(0).u32(1).u32(11));
    // The reply names day 1 and the look-up takes index 0; both mean the same day.
    RandomTaskData* t = seven()->getTaskDataByID(0, 11);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->received);
    EXPECT_EQ(t->progress, 5);
    EXPECT_TRUE(t->isDone());
    EXPECT_EQ(seven()->getTaskDataByID(1, 11), nullptr) << "a day index equal to the number of days";
    EXPECT_EQ(seven()->getTaskDataByID(-1, 11), nullptr);
    EXPECT_NE(seven()->getSellDataByID(0, 77), nullptr);
    EXPECT_EQ(seven()->getSellDataByID(0, 76), nullptr);
}

TEST_F(SevenConsumeTest, AClosedReplyKeepsTheDays) {
    open(100);
    // This body ends after the seconds and has no day list, so the day from the first reply has to
    // survive it.
    deliver(WireFrame(14802).u8(1).u32(7).u32(0));
    EXPECT_EQ(seven()->getIsOpen(), 0);
    EXPECT_EQ(seven()->getCurDayIndex(), 6);
    EXPECT_EQ(seven()->days().size(), 1u);
    deliver(WireFrame(14802).u8(0).u32(3));
    EXPECT_EQ(seven()->getCurDayIndex(), 2);
    EXPECT_EQ(seven()->getTimeCountDown(), 0) << "a field the reply did not hold keeps its value";
}

TEST_F(SevenConsumeTest, RequestsCarryTheDayNumber) {
    // The methods take a day index and send the day number: index 2 goes out as 3, followed by the
    // sale id 77, which is 4D in hex.
    seven()->cs_sevenConsume_buy(2, 77);
    ASSERT_NE(wire().lastSent(14806), nullptr);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(14806)->body), "00 00 00 03 00 00 00 4D");
    seven()->cs_sevenConsume_reward(0, 5);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(14808)->body), "00 00 00 01 00 00 00 05");
}

TEST_F(SevenConsumeTest, ConversionListsCurrenciesGeneralsThenItems) {
    QZ_RewardData block;
    block.coin = 5;
    block.gold = 7;
    block.items.push_back({100, 0, 0, 2});
    // The general's type id is the third field. A general has no count of its own, so the
    // conversion gives it the number 1.
    block.gers.push_back({0, 0, 300});
    // The output starts with an old entry to show that the conversion clears it first: currency,
    // currency, general and item make 4 values, and a kept entry would make 5.
    std::vector<RewardValue> values{{1, 1, 1}};
    QZ_SevenConsumeManager::convert_rewardData_to_rewardValue(&block, values);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0].typeID, 21100);
    EXPECT_EQ(values[1].typeID, 21101);
    EXPECT_EQ(values[2].typeID, 300);
    EXPECT_EQ(values[2].type, 2);
    EXPECT_EQ(values[2].number, 1u);
    EXPECT_EQ(values[3].typeID, 100);
    EXPECT_EQ(values[3].number, 2u);
    // A null block is allowed and leaves the list empty rather than untouched.
    QZ_SevenConsumeManager::convert_rewardData_to_rewardValue(nullptr, values);
    EXPECT_TRUE(values.empty());
    QZ_LayerRewardMore* popup = QZ_SevenConsumeManager::createLayerRewardMore({{1, 21100, 5}});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTag(), 10317);
    EXPECT_EQ(popup->getParent(), nullptr) << "not shown";
    EXPECT_FALSE(QZ_SevenConsumeManager::isRewardLayerShow());
    // The main scene (tag 101) holds a screen that holds the popup: two layers below.
    engine::Node* main = engine::Node::create();
    engine::Node* screen = engine::Node::create();
    scene()->addChild(main, 0, 101);
    main->addChild(screen);
    main->addChild(popup);
    EXPECT_FALSE(QZ_SevenConsumeManager::isRewardLayerShow()) << "right under the main scene is one layer too high";
    // A node has one parent at a time, so the popup has to leave the main scene before the screen
    // can take it.
    popup->removeFromParentAndCleanup(true);
    screen->addChild(popup);
    EXPECT_TRUE(QZ_SevenConsumeManager::isRewardLayerShow());
}

TEST_F(SevenConsumeTest, ACutHeaderAppliesOnlyTheFieldsItHeld) {
    using S = QZ_SevenConsumeManager;
    // Fetches the instance at each use instead of holding a pointer, so the accessors below work
    // on whichever manager is alive at that moment.
    auto s = [] { return QZ_SevenConsumeManager::getInstance(); };
    // Each field gives a writer, a setter for the value held beforehand, a reader, and the text
    // expected without and with the field. For the day, index 2 is set first: a body cut before it
    // must leave 2, and one that holds the 7 must give 6. The fields stand in the order of the
    // reply.
    testsupport::ReplyCutCase c{
        "14802 header",
        {testsupport::CutField{"closed", [](WireFrame& f) { f.u8(1); }, [s] { s()->setIsOpen(1); },
                               [s] { return testsupport::show(s()->getIsOpen()); }, "1", "0"},
         testsupport::CutField{"day", [](WireFrame& f) { f.u32(7); }, [s] { s()->setCurDayIndex(2); },
                               [s] { return testsupport::show(s()->getCurDayIndex()); }, "2", "6"},
         testsupport::accessor<uint32_t>("seconds", 100, 5, s, &S::getTimeCountDown, &S::setTimeCountDown)},
        [this](const std::vector<uint8_t>& body) { deliver(WireFrame(14802).raw(body)); }};
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

}  // namespace
}  // namespace activitytest
