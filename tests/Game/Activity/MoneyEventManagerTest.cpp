// The money-event manager: the list merge, an event's units with their rewards and costs, draws
// and pushes, the energy windows and their claim, the emperor sign-in and the button's pictures.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "engine/SettingsStore.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// The tests feed the manager replies built field by field and check what its getters, sent
// requests and prompts show afterwards. A list reply comes first in the event tests, since the
// details, draws and pushes that follow look an event up by its id. Each later reply changes the
// stored objects in place, so pointers taken once are read again after further replies. The energy
// windows, the emperor sign-in and the button's pictures have their own replies and need no list.
// The manager is a singleton, and one test destroys it to watch a fresh start.
class MoneyEventTest : public ActivityFixture {
protected:
    QZ_MoneyEevntManager* events() { return QZ_MoneyEevntManager::getInstance(); }
    // The manager is fetched before the push so that it exists when the reply arrives; a test may
    // therefore deliver as its very first step.
    void deliver(const WireFrame& f) {
        events();
        push(f);
    }
    // A list reply of (id, name) entries.
    void list(const std::vector<std::pair<uint16_t, std::string>>& entries) {
        // The reply is a 16-bit count, then for each entry the id, an icon string and the name.
        // The icon is the same for all, as no test here looks at it.
        WireFrame f(11902);
        f.u16(static_cast<uint16_t>(entries.size()));
        for (const auto& e : entries) f.u16(e.first).str("icon").str(e.second);
        deliver(f);
    }
    // Writes the ids in array order with a blank after each, so an expected string ends in a blank
    // and an empty list gives "". This checks order and membership in one comparison.
    static std::string ids(engine::Array* a) {
        std::string out;
        for (engine::Ref* r : *a) out += std::to_string(static_cast<QZ_MoneyEevntData*>(r)->getActivityID()) + " ";
        return out;
    }
};

TEST_F(MoneyEventTest, TheListMergeKeepsStayingEventsAndReplacesTheSpecials) {
    // The name decides the list: "spec_B" goes to the specials, while a plain name and even an
    // empty one stay with the ordinary events.
    list({{1, "A"}, {2, "spec_B"}, {4, ""}});
    EXPECT_EQ(ids(events()->getEventList()), "1 4 ");
    EXPECT_EQ(ids(events()->getSpecialList()), "2 ");
    EXPECT_TRUE(events()->gethasChange());
    QZ_MoneyEevntData* four = events()->getEventDataByActivityID(4);
    // The unit is added by hand to mark this object; a merge that rebuilt event 4 from the reply
    // would lose it.
    four->getUnitList()->addObject(QZ_MoneyEevntUnit::create());
    // Event 2 is gone from this reply, yet the change flag is false: it follows the ordinary
    // events 1 and 4, not the specials, which are emptied and refilled from each list.
    list({{1, "A"}, {4, ""}});
    EXPECT_FALSE(events()->gethasChange()) << "the same events";
    EXPECT_EQ(ids(events()->getSpecialList()), "");
    EXPECT_EQ(events()->getEventDataByActivityID(4), four);
    EXPECT_EQ(four->getUnitList()->count(), 1u) << "kept with its units";
    // The reply names 3 before 4, but the result is "4 3 ": event 1 is dropped, the staying 4
    // keeps its place, and the new 3 is appended.
    list({{3, "C"}, {4, ""}});
    EXPECT_EQ(ids(events()->getEventList()), "4 3 ");
    EXPECT_TRUE(events()->gethasChange());
    EXPECT_EQ(events()->getEventDataByActivityID(1), nullptr);
    EXPECT_EQ(events()->getEventDataByActivityID(3)->getName(), "C");
}

TEST_F(MoneyEventTest, AnEventsUnitsRewardsAndCosts) {
    list({{7, "A"}});
    // One event with one unit. The unit has its id, text, three draw counters, five 32-bit
    // amounts, then three counted lists: items, gers and costs. A cost starts with a kind byte
    // that sets its size: kind 2 is followed by one 32-bit amount, kinds 6 and 7 by a 16-bit id
    // and a 16-bit number. The event's times and type value come only after all units.
    deliver(WireFrame(11911)
                .u16(7).u8(1).str("desc").u16(1)
                .u16(3).str("unit").u16(0xFFFF).u16(1).u16(2).u32(10).u32(20).u32(30).u32(40).u32(50)
                .u16(1).u16(30001).u8(2).u8(3).u16(4)
                .u16(1).u16(5).u16(6).u16(1001)
                .u16(3).u8(2).u32(99).u8(6).u16(30002).u16(7).u8(7).u16(1002).u16(1)
                .u32(100).u32(200).u32(300).u8(1).u8(0));
    QZ_MoneyEevntData* e = events()->getEventDataByActivityID(7);
    EXPECT_EQ(e->getType(), 1);
    EXPECT_EQ(e->getDescription(), "desc");
    EXPECT_EQ(e->getStartTime(), 100);
    // The second closing value is 200, but the stop time reads -1, so an endless event does not
    // show the number sent.
    EXPECT_EQ(e->getStopTime(), -1) << "endless";
    EXPECT_EQ(e->getTypeValue(), 300u);
    QZ_MoneyEevntUnit* u = e->getUnitByID(3);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->getText(), "unit");
    // The 16-bit 0xFFFF comes out as -1 and not as 65535.
    EXPECT_EQ(u->getMaxDrawTimes(), -1);
    EXPECT_EQ(u->getAlreadyDrawTimes(), 1);
    EXPECT_EQ(u->getCanDrawTimes(), 2);
    // The five amounts 10, 20, 30, 40 and 50 add up to 150.
    EXPECT_EQ(u->getCoin() + u->getRoleExp() + u->getGerExp() + u->getGold() + u->getReputation(), 150u);
    p_item_view* item = u->getItemList();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->itemTypeID, 30001);
    EXPECT_EQ(item->itemLevel, 2);
    EXPECT_EQ(item->itemRank, 3);
    EXPECT_EQ(item->itemNum, 4);
    // Items and gers share one linked list, items first. The ger's fields come in another order,
    // rank 5, level 6, then id 1001, and no number is sent for it, which leaves itemNum at -1.
    p_item_view* ger = item->next;
    ASSERT_NE(ger, nullptr);
    EXPECT_EQ(ger->itemTypeID, 1001);
    EXPECT_EQ(ger->itemRank, 5);
    EXPECT_EQ(ger->itemLevel, 6);
    EXPECT_EQ(ger->itemNum, -1);
    ASSERT_EQ(u->getCostList()->count(), 3u);
    auto cost = [&](unsigned i) { return static_cast<QZ_EventReward*>(u->getCostList()->objectAtIndex(i)); };
    // Kind 2 sends only an amount, so the item type 21101 is supplied by the reader.
    EXPECT_EQ(cost(0)->getItemType(), 21101);
    EXPECT_EQ(cost(0)->getNum(), 99);
    EXPECT_EQ(cost(1)->getItemType(), 30002);
    EXPECT_EQ(cost(1)->getNum(), 7);
    EXPECT_EQ(cost(2)->getIsGer(), 1);
}

// A cost of an unknown kind: its size is unknown, so its empty entry is the last thing read.
TEST_F(MoneyEventTest, AnUnknownCostKindEndsTheReading) {
    list({{7, "A"}});
    QZ_MoneyEevntData* e = events()->getEventDataByActivityID(7);
    // A start time set beforehand tells "not read" (still 5) from "read as zero" and from the 100
    // in the frame.
    e->setStartTime(5);
    // Two units are announced. The first has two costs, and the first of these has the kind 9. Its
    // 77, the second cost, the whole second unit and the closing times all stand behind that byte
    // and must stay unread.
    deliver(WireFrame(11911)
                .u16(7).u8(1).str("").u16(2)
                .u16(1).str("").u16(1).u16(0).u16(1).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0)
                .u16(2).u8(9).u32(77).u8(1).u32(5)
                .u16(2).str("").u16(1).u16(0).u16(1).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0).u16(0)
                .u32(100).u32(200).u32(300).u8(0).u8(0));
    ASSERT_EQ(e->getUnitList()->count(), 1u);
    QZ_MoneyEevntUnit* u = e->getUnitByID(1);
    // The unit being read is kept with the one empty cost, though the frame announced two costs.
    ASSERT_EQ(u->getCostList()->count(), 1u);
    auto* empty = static_cast<QZ_EventReward*>(u->getCostList()->objectAtIndex(0));
    EXPECT_EQ(empty->getItemType() + empty->getIsGer() + empty->getNum(), 0);
    EXPECT_EQ(e->getStartTime(), 5) << "the times after the units were not read";
}

TEST_F(MoneyEventTest, AnInfoOfAnUnknownEventOrACutOneReadsAsZeros) {
    // No list has come yet, so there is no event 9 to fill; the reply must pass without harm.
    deliver(WireFrame(11911).u16(9).u8(1));
    list({{7, "spec_A"}});
    // The frame ends after the first closing value. The start time 50 is taken, and the missing
    // stop time reads as 0. The event is a special one, so the lookup by id covers that list too.
    deliver(WireFrame(11911).u16(7).u8(4).str("d").u16(0).u32(50));
    QZ_MoneyEevntData* e = events()->getEventDataByActivityID(7);
    EXPECT_EQ(e->getType(), 4);
    EXPECT_EQ(e->getStartTime(), 50);
    EXPECT_EQ(e->getStopTime(), 0);
}

TEST_F(MoneyEventTest, DrawsAndPushes) {
    list({{7, "A"}});
    deliver(WireFrame(11911).u16(7).u8(2).str("").u16(1)
                .u16(3).str("").u16(5).u16(0).u16(5).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0).u16(0)
                .u32(0).u32(0).u32(0).u8(0).u8(0));
    QZ_MoneyEevntUnit* u = events()->getEventDataByActivityID(7)->getUnitByID(3);
    events()->cs_activity_draw(7, 3);
    // The request body is the event id and the unit id, 16 bits each, high byte first.
    EXPECT_EQ(testsupport::toHex(wire().lastSent(11920)->body), "00 07 00 03");
    // After the success byte come the event, the unit, the draws made and the draws left; both
    // counters are overwritten with the server's numbers and not counted locally.
    deliver(WireFrame(11921).u8(1).u16(7).u16(3).u16(2).u16(3));
    EXPECT_EQ(u->getAlreadyDrawTimes(), 2);
    EXPECT_EQ(u->getCanDrawTimes(), 3);
    // This push carries the draws left alone: event 7, unit 3, now 1.
    deliver(WireFrame(11940).u16(7).u16(3).u16(1));
    EXPECT_EQ(u->getCanDrawTimes(), 1);
    deliver(WireFrame(11940).u16(7).u16(4).u16(9));  // another unit: nothing
    deliver(WireFrame(11941).u16(7).u32(125));
    EXPECT_EQ(events()->getEventDataByActivityID(7)->getTypeValue(), 125u);
    // The prompts so far are dropped because the next check compares the whole text.
    clearPrompts();
    // A failed draw is the result byte alone, with no ids behind it; it only clears the messages
    // and shows a toast.
    deliver(WireFrame(11921).u8(0));
    EXPECT_EQ(prompts(), "removeALLMessage\ntoast(T30000762)");
}

// Windows 1 to 3 at 12 to 14, 18 to 20 and 21 to 23 h (ids 1, 2, 3).
TEST_F(MoneyEventTest, TheEnergyClaimTakesTheWindowOfNow) {
    const uint32_t day = 1700006400;  // a midnight of the server's clock
    // Turns an hour of that day into a server time; 18.5 gives day + 66600, half past six in the
    // evening.
    auto hours = [day](double h) { return static_cast<uint32_t>(day + h * 3600); };
    WireFrame f(11944);
    // Five entries are announced: the three windows and two with ids that have no slot.
    f.u16(5);
    for (int i = 0; i < 3; ++i) {
        double from = (i == 0 ? 12 : i == 1 ? 18 : 21);
        f.u8(static_cast<uint8_t>(i + 1)).u32(hours(from)).u32(hours(from + 2)).u8(60).u8(0).u8(2);
    }
    // Ids 9 and 8 are skipped, so index 3 stays null. They are still read in full, as the entry
    // for 8 stands behind that for 9.
    f.u8(9).u32(1).u32(2).u8(1).u8(1).u8(1).u8(8).u32(1).u32(2).u8(1).u8(1).u8(1);
    deliver(f);
    EXPECT_EQ(events()->getEventEnergyByIndex(2)->getID(), 3);
    EXPECT_EQ(events()->getEventEnergyByIndex(0)->getMultiple(), 2);
    EXPECT_EQ(events()->getEventEnergyByIndex(3), nullptr);
    // 13 h lies in the window from 12 to 14, so the claim sends that window's id, 1.
    serverTime(hours(13));
    events()->cs_role_get_energy();
    ASSERT_EQ(wire().sentCount(10126), 1u);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(10126)->body), "01");
    EXPECT_TRUE(m_log.contains("getenergy 1"));
    serverTime(hours(15));
    // Between 14 and 18 h nothing is sent, yet the call returns true: the result does not tell
    // whether a request went out.
    EXPECT_TRUE(events()->cs_role_get_energy());
    EXPECT_EQ(wire().sentCount(10126), 1u) << "no window open";
    // The claim's reply names no window, so the clock decides which one is marked. At 18.5 h it is
    // index 1, whose state becomes 2, while index 0 stays at 0 although the earlier request was
    // for it.
    serverTime(hours(18.5));
    deliver(WireFrame(10127).u8(1));
    EXPECT_EQ(events()->getEventEnergyByIndex(1)->getIsGet(), 2);
    EXPECT_EQ(events()->getEventEnergyByIndex(0)->getIsGet(), 0);
    deliver(WireFrame(10127).u8(2));
    EXPECT_EQ(events()->getEventEnergyByIndex(2)->getIsGet(), 0);
}

TEST_F(MoneyEventTest, TheEnergyHintsStartUnseen) {
    engine::SettingsStore::getInstance()->setBoolForKey("isClickEnergy2_1", true);
    QZ_MoneyEevntManager::destroyInstance();
    events();
    // The default passed here is true, so false proves that a value was stored; a missing key
    // would give true.
    EXPECT_FALSE(engine::SettingsStore::getInstance()->getBoolForKey("isClickEnergy2_1", true));
    // The window objects exist before any reply, with -1 as their id.
    EXPECT_EQ(events()->getEventEnergyByIndex(0)->getID(), -1);
}

TEST_F(MoneyEventTest, TheEmperorSignIn) {
    deliver(WireFrame(11946).u8(1).u8(255).u8(0).u8(1).str("曹操"));
    QZ_MoneySignEmperor* s = events()->getSignEmperor();
    EXPECT_EQ(s->getIsSign(), 1);
    EXPECT_EQ(s->getEmperorName(), "曹操");
    EXPECT_EQ(s->getIsHasEmperor(), 1);
    // The day is again 255, the largest value of its byte, to prepare the wrap checked below.
    deliver(WireFrame(11946).u8(0).u8(255).u8(0).u8(0).str(""));
    EXPECT_EQ(s->getIsHasEmperor(), 0);
    // The task manager is dropped so that the next one starts from the mission table and task
    // written here.
    QZ_TaskManager::destroyInstance();
    testsupport::writeMissionTable({{1, 13, 1}});
    testsupport::giveTasks({{1, 0}});
    events()->cs_activity_sign_up();
    EXPECT_TRUE(prompted("wait(15)"));
    deliver(WireFrame(11950).u8(1).u16(0));
    EXPECT_EQ(s->getIsSign(), 1);
    // 255 + 1 wraps to 0. The successful sign-up also raises the task's progress from 0 to 1.
    EXPECT_EQ(s->getSignDay(), 0) << "modulo 256";
    EXPECT_EQ(static_cast<QZ_TaskData*>(QZ_TaskManager::getInstance()->getTaskArray()->objectAtIndex(0))
                  ->getMissionCompleteTimes(), 1);
    deliver(WireFrame(11948).u8(1).u16(0));
    EXPECT_EQ(s->getisGetBox(), 1);
    clearPrompts();
    // Codes 2, 3 and 4 are failures. The box replies run first, so the first three toasts belong
    // to 11948 and the last three to 11950.
    for (uint8_t r : {2, 3, 4}) deliver(WireFrame(11948).u8(r));
    for (uint8_t r : {2, 3, 4}) deliver(WireFrame(11950).u8(r));
    EXPECT_EQ(prompts(),
              "removeALLMessage\ntoast(T10000555)\nremoveALLMessage\ntoast(T10000556)\nremoveALLMessage\n"
              "toast(T30000340)\nremoveALLMessage\ntoast(T10000557)\nremoveALLMessage\ntoast(T10000558)\n"
              "removeALLMessage\ntoast(T10000030)");
    EXPECT_TRUE(events()->cs_activity_sign_emperor_info());
    EXPECT_NE(s->getLastRequestTime(), 0);
}

TEST_F(MoneyEventTest, TheSpecialButtonsPictures) {
    deliver(WireFrame(11970).str("pic_1.plist/a.png").str("b.png"));
    EXPECT_EQ(events()->getSpecialIcon().first, "pic_1.plist/a.png");
    EXPECT_EQ(events()->getSpecialIcon().second, "b.png");
    events()->cs_activity_special_activity_icon();
    events()->cs_activity_get_list();
    events()->cs_activity_energy();
    events()->cs_activity_sign_get_reward();
    events()->cs_activity_info(7);
    // Each call sends its request once; 11969 asks for the pictures delivered above.
    for (uint16_t n : {11969, 11901, 11943, 11947, 11910}) EXPECT_EQ(wire().sentCount(n), 1u) << n;
    EXPECT_EQ(testsupport::toHex(wire().lastSent(11910)->body), "00 07");
}

}  // namespace
}  // namespace activitytest
